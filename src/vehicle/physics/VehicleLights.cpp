// The driver's light switches. The lamps read the outcome from the state record.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"

namespace Trevant::Core {

// The switches are read before the blinking is worked out, so a press shows in the same call. With
// useLights off, every light state stays as it was.
void Vehicle::LightInputs() {
    if (!Settings()->useLights)
        return;

    if (inputs.LightSwitchWasPressed)
        stats.isLightsOn = !stats.isLightsOn;
    SwitchHighBeam();
    if (inputs.InteriorLightSwitchWasPressed)
        stats.isInteriorLightsOn = !stats.isInteriorLightsOn;
    SwitchIndicators();
    BlinkIndicators();
}

void Vehicle::SwitchHighBeam() {
    bool& on = stats.isHighBeamHeadlightsOn;
    if (Settings()->inputSystem != InputSystem::InputsManager || !Settings()->switchHighBeamOnDoublePress) {
        // The inequality flips the beam on a press and keeps it otherwise.
        on = on != inputs.HighBeamLightSwitchWasPressed;
        return;
    }

    // The button flashes the beam; a double press latches it until the next press.
    bool& latched = switchHighBeamHeadlightsButtonDoublePressed;
    // Here the beam still holds the last call's state, so a press while it is lit releases the
    // latch, and this wins over a double press reported in the same call.
    if (on && inputs.HighBeamLightSwitchWasPressed)
        latched = false;
    else if (inputs.HighBeamLightSwitchWasDoublePressed)
        latched = true;
    on = latched || inputs.HighBeamLightButton;
}

// Each change restarts the timer at 0, so the lamps light at once rather than partway through a
// dark phase.
void Vehicle::SwitchIndicators() {
    const auto set = [this](bool left, bool right) {
        isSignalLeftLightsOn = left;
        isSignalRightLightsOn = right;
        sideSignalLightsTimer = 0;
    };
    // A switch selects its own pattern, unless exactly that is showing already.
    if (inputs.SideSignalLeftLightSwitchWasPressed)
        set(!isSignalLeftLightsOn || isSignalRightLightsOn, false);
    // With both sides on, a press of the right switch leaves the right alone on; a second press
    // turns it off.
    if (inputs.SideSignalRightLightSwitchWasPressed)
        set(false, !isSignalRightLightsOn || isSignalLeftLightsOn);
    if (inputs.HazardLightsSwitchWasPressed) {
        const bool hazard = !(isSignalLeftLightsOn && isSignalRightLightsOn);
        set(hazard, hazard);
    }
}

void Vehicle::BlinkIndicators() {
    const bool inFog = stats.inFogWeatherZone || (Manager() && Manager()->fogTime);
    // Forced blinking leaves the driver's switches untouched, so their choice returns when the
    // cause ends.
    const bool forced = (Settings()->useIndicatorLightsInFog && inFog) ||
                        (Settings()->useIndicatorLightsAtEngineStall && stats.isEngineStall);
    const bool left = forced || isSignalLeftLightsOn;
    const bool right = forced || isSignalRightLightsOn;

    if (left || right) {
        sideSignalLightsTimer += host::Time::DeltaTime();
        // Taking off 1 keeps the remainder, 1.02 becoming 0.02, so the rhythm does not drift with
        // the frame rate.
        if (sideSignalLightsTimer >= 1)
            sideSignalLightsTimer -= 1;
    }
    // Lit for the first half of each one-second cycle. The sound marks the change from dark to
    // lit, so it must be decided before the states below are overwritten.
    const bool lit = sideSignalLightsTimer < 0.5f;
    if (lit && ((left && !stats.isSignalLeftLightsOn) || (right && !stats.isSignalRightLightsOn)))
        sfx->IndicatorChange();
    stats.isSignalLeftLightsOn = left && lit;
    stats.isSignalRightLightsOn = right && lit;
}

} // namespace Trevant::Core
