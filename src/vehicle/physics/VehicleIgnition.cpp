// Starting, stopping and stalling the engine, and the fuel that it burns.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Utility.h"

#include "host/audio/AudioClip.h"

namespace Trevant::Core {

// The idle rules run before the early returns, so their timer is kept up even while the engine is
// starting. For an AI driver they are skipped altogether, and only the start switch counts.
void Vehicle::StartOrShutEngine() {
    const bool toggle = !isAIActive && IdleRulesToggleEngine();
    // A press during the start is dropped, so that a second StartEngine does not run alongside the
    // first.
    if (stats.isEngineStarting)
        return;
    if (stats.fuelTank <= 0)
        stats.isEngineRunning = false;
    if (!toggle && !inputs.EngineStartSwitchWasPressed)
        return;

    if (stats.isEngineRunning)
        ShutEngine();
    else
        StartRoutine(StartEngine());
}

/// Any key may wake the engine, and a long wait may put it to sleep.
bool Vehicle::IdleRulesToggleEngine() {
    const ToolkitSettings& settings = *Settings();
    // Only an unbroken wait counts: one input or any movement begins it anew.
    if (inputs.AnyInputWasPressed || !stats.isStationary)
        autoShutDownTimer = 0;

    if (!stats.isEngineRunning)
        return settings.engineStartMode == EngineStartMode::AnyKeyPress && inputs.AnyInputWasPressed;
    if (settings.engineStartMode == EngineStartMode::Always || !settings.autoEngineShutDown)
        return false;
    // The test comes before the addition, so the call that reaches the timeout still returns false
    // and the next one returns true.
    if (autoShutDownTimer >= settings.engineShutDownTimeout)
        return true;
    autoShutDownTimer += host::Time::DeltaTime();
    return false;
}

// A routine in three stages: starting but not running, then both, then running alone. The target
// speeds are refreshed after each change of the flags.
host::Routine Vehicle::StartEngine() {
    // Restarting after a stall also clears the driver's indicator switches.
    if (stats.isEngineStall)
        isSignalLeftLightsOn = isSignalRightLightsOn = false;
    stats.isEngineStall = false;
    stats.isEngineRunning = false;
    stats.isEngineStarting = true;
    sfx->EngineStart();
    RefreshTargetSpeeds();

    // With a clip of 2 s the engine runs after 1 s and the start ends after 2 s. Without a clip
    // each half lasts 0.5 s.
    const auto clip = Engine()->Audio().startingClip;
    const float halfStart = clip ? clip->Length() * 0.5f : 0.5f;
    co_await host::Seconds{halfStart};
    // With the fuel system on and an empty tank, the start plays to its end but the engine stays
    // off.
    stats.isEngineRunning = !Settings()->useFuelSystem || stats.fuelTank > 0;
    RefreshTargetSpeeds();

    co_await host::Seconds{halfStart};
    stats.isEngineStarting = false;
    RefreshTargetSpeeds();
}

void Vehicle::ShutEngine() {
    const Base::VehicleEngine& engine = *Engine();
    // Gears count from 0: with six of them, gear 5 is the last, and there the higher limit applies
    // because no upshift is left.
    const bool outOfGears = stats.isReversing || stats.currentGear + 1 >= Transmission()->GearsCount();
    const float limit = outOfGears ? engine.OverRevRPM() : engine.RedlineRPM();
    const float revs = Utility::Lerp(stats.rawWheelsRPM, stats.rawFuelRPM, inputs.Clutch);

    // The starter's share takes over from the idle speed, so that the engine runs down and does not just stop.
    stats.isEngineRunning = false;
    // With inputs.Clutch at 0 the wheels' revs and the limit above decide the share; at 1 the
    // fuel's revs and the red line do.
    stats.rawStarterRPM =
        engine.MinimumRPM() * Utility::Clamp01(1 - revs) / Utility::Lerp(limit, engine.RedlineRPM(), inputs.Clutch);
    RefreshTargetSpeeds();
}

// Unlike ShutEngine, this leaves rawStarterRPM alone and raises the stall flag, which
// BlinkIndicators reads and StartEngine clears.
void Vehicle::StallEngine() {
    if (!Settings()->useEngineStalling)
        return;
    stats.isEngineRunning = false;
    stats.isEngineStarting = false;
    stats.isEngineStall = true;
}

void Vehicle::Fuel() {
    if (!Settings()->useFuelSystem)
        return;

    // A combustion engine is thirstiest in town, and a motor on the open road.
    constexpr float citySpeed = 40;     // km/h
    constexpr float highwaySpeed = 110; // km/h
    const bool electric = IsElectric();
    const float speed = std::abs(stats.averageMotorWheelsSpeed);
    // Unclamped, so revs outside the range extrapolate: a combustion engine gives 0.5 at 3500 rpm
    // and 1.5 at 6500.
    const float byRevs = electric ? Utility::InverseLerpUnclamped(4000.0f, 10000.0f, stats.engineRPM)
                                  : Utility::InverseLerpUnclamped(2000.0f, 5000.0f, stats.engineRPM);
    const float bySpeed = electric ? Utility::InverseLerpUnclamped(citySpeed, highwaySpeed, speed)
                                   : Utility::InverseLerpUnclamped(highwaySpeed, citySpeed, speed);

    BehaviourModule& module = *Behaviour();
    const float rate = Utility::LerpUnclamped(module.FuelConsumptionCity(), module.FuelConsumptionHighway(),
                                              Utility::Average(byRevs, bySpeed * Utility::Clamp01(1 - inputs.Clutch)));
    float regeneration = 0;
    if (module.UseRegenerativeBrakes()) {
        const auto yield = [](BrakeModule& brakes) { return brakes.BrakeTorque() / brakes.Density(); };
        regeneration = Utility::Average(yield(*module.FrontBrakes()), yield(*module.RearBrakes())) *
                       std::abs(stats.averageMotorWheelsRPM) / 5000;
    }
    // The blend above can fall below zero, so the rate is floored before the throttle scales it.
    // The total may still be negative under regenerative braking, and then the tank fills.
    stats.fuelConsumption = Utility::Max(rate, 0.0f) * inputs.Fuel - regeneration * inputs.Brake;

    // An empty tank is left out, so braking cannot refill it from 0.
    if (stats.fuelTank > 0 && stats.fuelTank <= module.FuelCapacity())
        stats.fuelTank -= stats.fuelConsumption * speed * host::Time::FixedDeltaTime() / 100000;
    // The last step may overdraw the tank and regeneration may overfill it; both are cut back
    // here. At 0, StartOrShutEngine clears the running flag.
    stats.fuelTank = Utility::Min(Utility::Max(stats.fuelTank, 0.0f), module.FuelCapacity());
}

} // namespace Trevant::Core
