/*
 * Runs one vehicle's input pass and carries its result on to the rumble motors. Update reads the
 * devices first, derives the pressed flag from those fresh raw values, then lets UpdateJob process
 * the pedals, and only after that works out rumble. Rumble levels are set on the record and reach
 * the gamepad through one helper, which compares them with the levels last sent. The static
 * setters are a separate way in: they store an outside controller's values in the override fields,
 * and the pedal setters also write the raw edge flags.
 */
#include "vehicle/physics/records/InputsAccess.h"

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/records/RumbleJob.h"
#include "vehicle/physics/records/UpdateJob.h"

#include "inputs/InputsManager.h"

#include "utilities/Utility.h"

#include "host/system/Errors.h"

#include <fmt/core.h>

namespace Trevant::Core {

namespace {

constexpr float firstTravel = 0.22f; // of the throttle, over which it opens from closed at speed
// km/h of the motor wheels, from a crawl, where the throttle has no first travel, to where it has all of it. Over a
// wide band, a light pedal held from rest pulls the car on past town-crawling speeds before the drag that it leaves
// meets it; a barely touched one still brakes at town speeds, though less than a closed one.
constexpr float crawlingSpeed = 10;
constexpr float rollingSpeed = 40;

void SendRumble(InputsAccess& inputs) {
    // Compares with the levels last sent, so a steady rumble isn't sent again in every pass.
    const bool changed = !host::Approximately(inputs.gamepadLeftSideRumble, inputs.m_gamepadLeftSideRumble) ||
                         !host::Approximately(inputs.gamepadRightSideRumble, inputs.m_gamepadRightSideRumble);
    if (const auto& manager = Toolkit::Manager(); changed && manager) {
        ::Utilities::Inputs::InputsManager::GamepadVibration(
            inputs.gamepadLeftSideRumble, inputs.gamepadRightSideRumble, manager->PlayerGamepadIndex());
        // Recorded only once the gamepad has been told. Without a manager the old levels stay, so
        // the difference remains and a later call sends it.
        inputs.m_gamepadLeftSideRumble = inputs.gamepadLeftSideRumble;
        inputs.m_gamepadRightSideRumble = inputs.gamepadRightSideRumble;
    }
    if (!host::Approximately(inputs.mobileRumble, inputs.m_mobileRumble))
        inputs.m_mobileRumble = inputs.mobileRumble;
}

} // namespace

void InputsAccess::Update(Vehicle& vehicle) {
    const ToolkitSettings& settings = *Toolkit::Settings();
    if (vehicle.IsAlive())
        ReadPlayer(vehicle);
    // Has to follow ReadPlayer, whose edge flags it combines. A vehicle that isn't alive skips
    // that read, so here its flags are still those of an earlier pass.
    AnyInputWasPressed = AnyDrivingInputWasPressed(settings.AutomaticTransmission());
    if (!vehicle.IsAlive())
        return;

    // An AI driver counts as a manual transmission whatever the player's settings say.
    UpdateJob{.inputs = *this,
              .transmission = vehicle.transmissionAccess,
              .stats = vehicle.stats,
              .deltaTime = Utility::DeltaTime(),
              .manualTransmission = vehicle.isAIActive || settings.ManualTransmission()}
        .Execute();

    const auto& rig = Toolkit::Follower();
    // Both flags are false when the player drives by keyboard, and ReadPlayer clears them when the
    // player leaves the vehicle, so either case ends in StopRumble.
    const bool canRumble = usingGamepadInput || usingMobileInput;
    if (!canRumble || !rig || !rig->Cameras())
        return StopRumble();
    // The pointer passed on below is to this local, and is good only for the length of that call.
    const VehicleCameraAccess camera = host::At(*rig->Cameras(), rig->CurrentCameraIndex());
    UpdateRumble(vehicle, &camera, rig->IdleMaximumSpeed());
}

// Leaves the switches, NOS and the outside controller's override values as they are.
void InputsAccess::ResetInputs(Vehicle&) {
    SteeringWheel = FuelPedal = BrakePedal = ClutchPedal = Handbrake = 0;
    FuelPedalWasPressed = FuelPedalWasReleased = false;
    BrakePedalWasPressed = ClutchPedalWasPressed = HandbrakeWasPressed = false;
    RawFuel = Fuel = Brake = ClutchPedalOrHandbrake = 0;
    // 1 is fully open, so this is the released state here, unlike the zeros above.
    Clutch = 1;
}

void InputsAccess::UpdateRumble(Vehicle& vehicle, const VehicleCameraAccess* camera, float idleMaximumSpeed) {
    const ToolkitSettings& settings = *Toolkit::Settings();
    const GamepadRumbleType type = settings.gamepadRumbleType;
    // The mask counts only for the Independent type; with another type, a mask of Nothing doesn't
    // stop the rumble here.
    const bool isMaskedOut =
        type == GamepadRumbleType::Independent && settings.gamepadRumbleMask == GamepadRumbleMask::Nothing;
    // Also keeps a null camera from being dereferenced for the job below.
    if (type == GamepadRumbleType::Off || isMaskedOut || !camera)
        return StopRumble();

    RumbleJob{.inputs = *this,
              .camera = *camera,
              .behaviour = vehicle.behaviourAccess,
              .stats = vehicle.stats,
              .idleMaximumSpeed = idleMaximumSpeed,
              .gamepadRumbleType = type,
              .gamepadRumbleMask = settings.gamepadRumbleMask,
              .gamepadRumbleSpeedInterval = settings.gamepadRumbleSpeedInterval,
              .useGamepadLevelledRumble = settings.useGamepadLevelledRumble,
              .useSeparateGamepadRumbleSides = settings.useSeparateGamepadRumbleSides,
              .wheelsCount = static_cast<int>(vehicle.Wheels().size())}
        .Execute();
    SendRumble(*this);
}

void InputsAccess::StopRumble() {
    // Clears the levels by motor only; the levels by cause keep their last values.
    gamepadLeftSideRumble = gamepadRightSideRumble = mobileRumble = 0;
    SendRumble(*this);
}

bool InputsAccess::AnyDrivingInputWasPressed(bool automaticTransmission) const {
    // NOS is a held state, not an edge, so the result stays true for as long as it is held.
    // Steering, clutch and handbrake don't count.
    return FuelPedalWasPressed || (automaticTransmission && BrakePedalWasPressed) || GearShiftUpWasPressed ||
           GearShiftDownWasPressed || EngineStartSwitchWasPressed || NOS || LaunchControlSwitchWasPressed;
}

float InputsAccess::Opening(float throttle) const {
    // Must come before the travel is worked out: at a crawl the travel is 0, and a closed throttle
    // would otherwise come out as 1.
    if (throttle <= 0)
        return 0;
    // At 25 km/h the speed is halfway between the two limits, which eases to 0.5 and gives a
    // travel of 0.11. A throttle of 0.055 is then half open, while at 40 km/h, with the full 0.22,
    // it is only about 0.16 open.
    const float travel =
        firstTravel * host::SmoothStep(0, 1, host::InverseLerp(crawlingSpeed, rollingSpeed, wheelsSpeed));
    // The test also avoids a division by zero at or below the crawling speed.
    return travel > 0 ? host::SmoothStep(0, 1, throttle / travel) : 1;
}

std::string InputsAccess::ToString() const {
    // Steering and handbrake are the raw values, the other three the processed ones, so fuel reads
    // 0 while the limiter cuts even with the pedal down.
    return fmt::format("Steering Wheel: {:.2f} | Fuel: {:.2f} | Brake: {:.2f} | Clutch: {:.2f} | Handbrake: {:.2f}",
                       SteeringWheel, Fuel, Brake, Clutch, Handbrake);
}

void InputsAccess::SetOverrideInputs(Vehicle& vehicle, bool state) {
    // While this is set, ReadPlayer returns at once, so neither the devices nor the parking
    // handbrake write over the raw values. Clearing it leaves the stored override values in place.
    vehicle.inputs.overrideInputs = state;
}

bool InputsAccess::GetOverrideInputs(const Vehicle& vehicle) {
    return vehicle.inputs.overrideInputs;
}

void InputsAccess::SetSteeringWheel(Vehicle& vehicle, float value) {
    // The lower-case field is the controller's own value, apart from the raw SteeringWheel; it is
    // stored without clamping.
    vehicle.inputs.steeringWheel = value;
}

void InputsAccess::SetFuelPedal(Vehicle& vehicle, float value) {
    InputsAccess& inputs = vehicle.inputs;
    // Both edges compare the new value with the stored one, so they have to be taken before the
    // store below; after it, the two would be equal and no press would show. If the player drives
    // and overrideInputs is off, the next device read replaces these flags.
    inputs.FuelPedalWasPressed = Utility::IsDownFromLastState(value, inputs.overrideFuelPedal);
    inputs.FuelPedalWasReleased = Utility::IsUpFromLastState(value, inputs.overrideFuelPedal);
    inputs.overrideFuelPedal = value;
}

void InputsAccess::SetBrakePedal(Vehicle& vehicle, float value) {
    InputsAccess& inputs = vehicle.inputs;
    inputs.BrakePedalWasPressed = Utility::IsDownFromLastState(value, inputs.overrideBrakePedal);
    inputs.overrideBrakePedal = value;
}

void InputsAccess::SetClutchPedal(Vehicle& vehicle, float value) {
    InputsAccess& inputs = vehicle.inputs;
    inputs.ClutchPedalWasPressed = Utility::IsDownFromLastState(value, inputs.overrideClutchPedal);
    inputs.overrideClutchPedal = value;
}

void InputsAccess::SetHandbrake(Vehicle& vehicle, float value) {
    InputsAccess& inputs = vehicle.inputs;
    inputs.HandbrakeWasPressed = Utility::IsDownFromLastState(value, inputs.overrideHandbrake);
    inputs.overrideHandbrake = value;
}

void InputsAccess::SetStartOrEngineButtonSwitch(Vehicle& vehicle, bool downState) {
    // Unlike the pedals, switches get no edge detection here: the state is kept as the caller
    // gives it.
    vehicle.inputs.overrideEngineStartSwitchWasPressed = downState;
}

void InputsAccess::SetGearShiftUpSwitch(Vehicle& vehicle, bool downState) {
    vehicle.inputs.overrideGearShiftUpWasPressed = downState;
}

void InputsAccess::SetGearShiftDownSwitch(Vehicle& vehicle, bool downState) {
    vehicle.inputs.overrideGearShiftDownWasPressed = downState;
}

void InputsAccess::SetNOSButton(Vehicle& vehicle, bool pressState) {
    vehicle.inputs.overrideNOSButton = pressState;
}

void InputsAccess::SetLaunchControlSwitch(Vehicle& vehicle, bool downState) {
    vehicle.inputs.overrideLaunchControlSwitchWasPressed = downState;
}

void InputsAccess::SetResetButtonSwitch(Vehicle& vehicle, bool downState) {
    vehicle.inputs.overrideResetButtonWasPressed = downState;
}

void InputsAccess::SetDirection(Vehicle& vehicle, int direction) {
    // Kept apart from Direction, which the gearbox writes, and not checked against the range of -1
    // to 1.
    vehicle.inputs.overrideDirection = direction;
}

} // namespace Trevant::Core
