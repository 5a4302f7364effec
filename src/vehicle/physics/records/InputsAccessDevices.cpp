#include "vehicle/physics/records/InputsAccess.h"

#include "vehicle/core/PlayerControls.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/hud/VehicleUIController.h"
#include "vehicle/physics/Vehicle.h"

#include "inputs/Input.h"
#include "inputs/InputAxis.h"
#include "inputs/InputsManager.h"

namespace Trevant::Core {

using ::Utilities::Inputs::InputsManager;

namespace {

/// What a vehicle reads once the player has got out.
struct UntouchedControls {
    float Value(std::string_view) const { return 0; }
    bool Held(std::string_view) const { return false; }
    bool Down(std::string_view) const { return false; }
    bool Up(std::string_view) const { return false; }
};

constexpr float parkingSpeed = 1; // km/h
constexpr int keyboardOnly = -1;  // a gamepad that is not there, so that a query asks the keyboard alone

::Utilities::Inputs::GamepadBinding PadButton(std::string_view name) {
    return InputsManager::GetInput(name)->Main()->GamepadPositive();
}

template <class Controls>
void Read(const Controls& controls, const Vehicle& vehicle, InputsAccess& inputs) {
    const PlayerInputOptions& names = *Toolkit::Settings();

    inputs.SteeringWheel = controls.Value(names.steerInput);
    inputs.FuelPedal = controls.Value(names.fuelInput);
    inputs.FuelPedalWasPressed = controls.Down(names.fuelInput);
    inputs.FuelPedalWasReleased = controls.Up(names.fuelInput);
    inputs.BrakePedal = controls.Value(names.brakeInput);
    inputs.BrakePedalWasPressed = controls.Down(names.brakeInput);
    inputs.ClutchPedal = controls.Value(names.clutchInput);
    inputs.ClutchPedalWasPressed = controls.Down(names.clutchInput);
    inputs.Handbrake = controls.Value(names.handbrakeInput);
    inputs.HandbrakeWasPressed = controls.Down(names.handbrakeInput);

    inputs.EngineStartSwitchWasPressed = StartSwitchWorks(vehicle) && controls.Down(names.engineStartSwitchInput);
    inputs.GearShiftUpWasPressed = controls.Up(names.gearShiftUpButtonInput);
    inputs.GearShiftDownWasPressed = controls.Up(names.gearShiftDownButtonInput);
    inputs.NOS = controls.Held(names.NOSButtonInput);
    inputs.LaunchControlSwitchWasPressed = controls.Down(names.launchControlSwitchInput);
    inputs.ResetButtonWasPressed = controls.Down(names.resetButtonInput);

    inputs.LightSwitchWasPressed = controls.Down(names.lightSwitchInput);
    inputs.HighBeamLightButton = controls.Held(names.highBeamLightSwitchInput);
    inputs.HighBeamLightSwitchWasPressed = controls.Down(names.highBeamLightSwitchInput);
    inputs.InteriorLightSwitchWasPressed = controls.Down(names.interiorLightSwitchInput);
    inputs.SideSignalLeftLightSwitchWasPressed = controls.Down(names.sideSignalLeftLightSwitchInput);
    inputs.SideSignalRightLightSwitchWasPressed = controls.Down(names.sideSignalRightLightSwitchInput);
    inputs.HazardLightsSwitchWasPressed = controls.Down(names.hazardLightsSwitchInput);
    inputs.TrailerLinkSwitchWasPressed = controls.Down(names.trailerLinkSwitchInput);
}

// A stick feeds two pedals with the halves of one axis, and a thumb that slides from one half to the other neither
// lifts from the first nor lands on the second. So such a pedal goes by its value's change since the last frame.

bool WentDown(const UI::MobileInput& input) {
    return input.IsStick() ? Utility::IsDownFromLastState(input.Value(), input.LastValue()) : input.WasPressed();
}

bool WentUp(const UI::MobileInput& input) {
    return input.IsStick() ? Utility::IsUpFromLastState(input.Value(), input.LastValue()) : input.WasReleased();
}

/// Stores a pedal's value, and tells whether it went down. A pedal without a control has only its values to go by.
bool ReadPedal(const UI::MobileInput& input, float& pedal) {
    const float last = std::exchange(pedal, input.Value());
    return input.Source() ? WentDown(input) : Utility::IsDownFromLastState(pedal, last);
}

} // namespace

bool StartSwitchWorks(const Vehicle& vehicle) {
    return Toolkit::Settings()->engineStartMode != EngineStartMode::Always || vehicle.stats.isEngineStall;
}

void InputsAccess::ReadPlayer(Vehicle& vehicle) {
    if (overrideInputs || (vehicle.isAI && vehicle.ActiveAIBehaviourIndex() >= 0))
        return;

    const host::Ref<VehicleManager>& manager = Toolkit::Manager();
    if (manager && manager->PlayerVehicle() == &vehicle) {
        wasPlayerDriven = true;
        LeaveParked();
        if (Toolkit::Settings()->inputSystem == InputSystem::InputsManager)
            UpdateInputsManager(vehicle);
        else
            UpdateLegacyInputs(vehicle);
        UpdateMobileInputs(vehicle);
        return;
    }
    if (wasPlayerDriven) {
        wasPlayerDriven = false;
        Read(UntouchedControls{}, vehicle, *this);
        HighBeamLightSwitchWasDoublePressed = usingGamepadInput = usingMobileInput = false;
    }
    // A vehicle that nobody drives would roll away in neutral from the first knock, and creep on its springs and
    // tyres meanwhile: once it has come to rest, it stands on its handbrake, as a parked car does. One left while it
    // still moves rolls out first, rather than lock its rear wheels at speed. Whoever takes it next, the player or an
    // AI driver, writes the handbrake anew.
    isParked = isParked || vehicle.stats.currentSpeed < parkingSpeed;
    Handbrake = isParked ? 1 : 0;
}

void InputsAccess::LeaveParked() {
    if (std::exchange(isParked, false))
        Handbrake = 0;
}

void InputsAccess::UpdateInputsManager(Vehicle& vehicle) {
    const int gamepad = Toolkit::Manager()->PlayerGamepadIndex();
    Read(MappedControls{gamepad}, vehicle, *this);
    ReadSharedPadButton(vehicle, gamepad);
    ReadHighBeamDoublePress(vehicle, gamepad);

    usingGamepadInput = InputsManager::LastDefaultInputSource() == ::Utilities::Inputs::InputSource::Gamepad;
    if (usingGamepadInput)
        usingMobileInput = false;
}

void InputsAccess::ReadSharedPadButton(const Vehicle& vehicle, int gamepad) {
    // A pad has fewer buttons than there are switches, and one may work the engine's switch, launch control and the
    // cabin light. The first two never act at once, as one works only on an engine that has stalled and the other only
    // on one that runs, but the cabin light would go with either. So where it shares its pad button with them, the
    // light switches once the button is held, and the others at a tap, as the button comes up before then. Their keys,
    // one for each, act as they go down.
    using ::Utilities::Inputs::GamepadBinding;
    using Query = ::Utilities::Inputs::Query<bool>;
    const PlayerInputOptions& names = *Toolkit::Settings();
    const std::string_view light = names.interiorLightSwitchInput;
    const GamepadBinding button = PadButton(light);
    const bool engineShares = button != GamepadBinding::None && PadButton(names.engineStartSwitchInput) == button;
    const bool launchShares = button != GamepadBinding::None && PadButton(names.launchControlSwitchInput) == button;
    if (!engineShares && !launchShares)
        return;

    // The pad's part of an answer is what is left without the keyboard's.
    const auto pad = [&](const Query& query) { return query(light, gamepad) && !query(light, keyboardOnly); };
    if (pad(InputsManager::InputDown))
        padButtonHeld = false;
    const bool held = pad(InputsManager::InputHold) && !std::exchange(padButtonHeld, true);
    const bool tapped = pad(InputsManager::InputUp) && !std::exchange(padButtonHeld, false);

    InteriorLightSwitchWasPressed = InputsManager::InputDown(light, keyboardOnly) || held;
    if (engineShares)
        EngineStartSwitchWasPressed = StartSwitchWorks(vehicle) &&
                                      (InputsManager::InputDown(names.engineStartSwitchInput, keyboardOnly) || tapped);
    if (launchShares)
        LaunchControlSwitchWasPressed =
            InputsManager::InputDown(names.launchControlSwitchInput, keyboardOnly) || tapped;
}

void InputsAccess::ReadHighBeamDoublePress(const Vehicle& vehicle, int gamepad) {
    const PlayerInputOptions& names = *Toolkit::Settings();
    const std::string_view highBeam = names.highBeamLightSwitchInput;
    HighBeamLightSwitchWasDoublePressed = InputsManager::InputDoublePress(highBeam, gamepad);
    // Where the high beam shares its pad button with the headlamps' switch, two quick presses of it by day switch the
    // lamps on and off again, and would leave the high beam on alone: so from the pad they latch it only where the
    // lamps stay lit, by their switch or by the dark. Its key latches it as ever.
    const ::Utilities::Inputs::GamepadBinding button = PadButton(highBeam);
    if (button == ::Utilities::Inputs::GamepadBinding::None || PadButton(names.lightSwitchInput) != button)
        return;
    const StatsAccess& stats = vehicle.stats;
    const bool lit = stats.isLightsOn != LightSwitchWasPressed || stats.inDarknessWeatherZone ||
                     (Toolkit::Manager() && Toolkit::Manager()->nightMode);
    if (!lit)
        HighBeamLightSwitchWasDoublePressed = InputsManager::InputDoublePress(highBeam, keyboardOnly);
}

void InputsAccess::UpdateLegacyInputs(Vehicle& vehicle) {
    Read(LegacyControls{}, vehicle, *this);
    usingGamepadInput = false;
}

void InputsAccess::UpdateMobileInputs(Vehicle& vehicle) {
    UI::MobileInputPreset* layout = UI::VehicleUIController::TouchLayoutInCharge();
    if (!layout || !layout->AnyInputInUse())
        return;

    const UI::MobileInput& fuel = layout->FuelPedal();
    SteeringWheel = layout->SteeringWheelRight().Value() - layout->SteeringWheelLeft().Value();
    FuelPedalWasReleased = fuel.Source() ? WentUp(fuel) : Utility::IsUpFromLastState(fuel.Value(), FuelPedal);
    FuelPedalWasPressed = ReadPedal(fuel, FuelPedal);
    BrakePedalWasPressed = ReadPedal(layout->BrakePedal(), BrakePedal);
    ClutchPedalWasPressed = ReadPedal(layout->ClutchPedal(), ClutchPedal);
    HandbrakeWasPressed = ReadPedal(layout->Handbrake(), Handbrake);

    EngineStartSwitchWasPressed = StartSwitchWorks(vehicle) && layout->EngineStartSwitch().WasPressed();
    GearShiftUpWasPressed = layout->GearShiftUp().WasPressed();
    GearShiftDownWasPressed = layout->GearShiftDown().WasPressed();
    NOS = layout->NOS().IsPressed();
    LaunchControlSwitchWasPressed = layout->LaunchControlSwitch().WasPressed();
    ResetButtonWasPressed = layout->Reset().WasPressed();

    LightSwitchWasPressed = layout->LightSwitch().WasPressed();
    HighBeamLightButton = layout->HighBeamLightSwitch().IsPressed();
    HighBeamLightSwitchWasPressed = HighBeamLightSwitchWasDoublePressed = layout->HighBeamLightSwitch().WasPressed();
    InteriorLightSwitchWasPressed = layout->InteriorLightSwitch().WasPressed();
    SideSignalLeftLightSwitchWasPressed = layout->LeftSideSignalSwitch().WasPressed();
    SideSignalRightLightSwitchWasPressed = layout->RightSideSignalSwitch().WasPressed();
    HazardLightsSwitchWasPressed = layout->HazardLightsSwitch().WasPressed();
    TrailerLinkSwitchWasPressed = layout->TrailerLinkSwitch().WasPressed();

    usingGamepadInput = false;
    usingMobileInput = true;
}

} // namespace Trevant::Core
