#include "vehicle/physics/records/UpdateJob.h"

#include "vehicle/physics/records/StatsAccess.h"
#include "vehicle/physics/records/TransmissionAccess.h"

#include "utilities/Utility.h"

namespace Trevant::Core {

namespace {

constexpr float automaticClutchRate = 50; // 1/s
constexpr float throttleBite = 0.7f;      // of the throttle, that a moving-off automatic passes on at any wheel speed

} // namespace

void InputsAccess::UpdateJob::Execute() {
    if (inputs.overrideInputs)
        ApplyOverrides();
    ProcessPedals();
    ProcessClutch();
}

void InputsAccess::UpdateJob::ApplyOverrides() {
    inputs.SteeringWheel = inputs.steeringWheel;
    inputs.FuelPedal = inputs.overrideFuelPedal;
    inputs.BrakePedal = inputs.overrideBrakePedal;
    inputs.ClutchPedal = inputs.overrideClutchPedal;
    inputs.Handbrake = inputs.overrideHandbrake;
    inputs.Direction = inputs.overrideDirection;
    inputs.EngineStartSwitchWasPressed = inputs.overrideEngineStartSwitchWasPressed;
    inputs.GearShiftUpWasPressed = inputs.overrideGearShiftUpWasPressed;
    inputs.GearShiftDownWasPressed = inputs.overrideGearShiftDownWasPressed;
    inputs.LaunchControlSwitchWasPressed = inputs.overrideLaunchControlSwitchWasPressed;
    inputs.ResetButtonWasPressed = inputs.overrideResetButtonWasPressed;
    inputs.NOS = inputs.overrideNOSButton;
    inputs.AnyInputWasPressed = inputs.AnyDrivingInputWasPressed(!manualTransmission);
}

void InputsAccess::UpdateJob::ProcessPedals() {
    const bool swapped = !manualTransmission && stats.isReversing;
    const float throttle = Utility::Clamp01(swapped ? inputs.BrakePedal : inputs.FuelPedal);

    inputs.RawFuel = !stats.isEngineRunning ? 0 : stats.isNOSActive ? 1 : throttle;
    inputs.Fuel = stats.isRevLimiting ? 0 : inputs.RawFuel;
    inputs.Brake = Utility::Clamp01(swapped ? inputs.FuelPedal : inputs.BrakePedal);
}

void InputsAccess::UpdateJob::ProcessClutch() {
    inputs.wheelsSpeed = stats.averageMotorWheelsSpeedAbs;
    inputs.minimumSpeed = transmission.minSpeedTargets.at(stats.currentGear);

    const bool automaticGearbox = transmission.gearbox == GearboxType::Automatic;
    const bool movingOff = automaticGearbox && inputs.wheelsSpeed < inputs.minimumSpeed * transmission.efficiency;
    if (movingOff && !stats.isNeutral)
        inputs.Clutch = Utility::Lerp(inputs.Clutch, MovingOffClutch(), deltaTime * automaticClutchRate);
    else if (stats.isNeutral || stats.isChangingGear)
        inputs.Clutch = host::MoveTowards(inputs.Clutch, 1, deltaTime / transmission.clutchOutDelay);
    else
        inputs.Clutch = host::MoveTowards(inputs.Clutch, 0, deltaTime / transmission.clutchInDelay);

    const float bothPedals = automaticGearbox && stats.isNeutral ? inputs.FuelPedal * inputs.BrakePedal : 0;
    inputs.ClutchPedalOrHandbrake = Utility::Clamp01(inputs.ClutchPedal + inputs.Handbrake + bothPedals);

    const float overloadSlip = Utility::Clamp01(1 - transmission.efficiency);
    inputs.Clutch = Utility::Max(inputs.Clutch, inputs.ClutchPedalOrHandbrake, overloadSlip);
}

float InputsAccess::UpdateJob::MovingOffClutch() const {
    const bool rollsTheWrongWay = (stats.averageMotorWheelsRPM >= 0) != (inputs.Direction >= 0);
    if (rollsTheWrongWay)
        return 0;

    // The clutch closes as the wheels gather speed, and would stand fully open on wheels that stand, where nothing
    // would move them. So a share of the throttle bites at any wheel speed, as a torque converter's does, and the
    // coupling slips below it: the engine runs up under the throttle, against a wall, on a hill or moving off gently,
    // and pulls with more of its torque than it has at its idle. Had the coupling closed on wheels that stand and
    // opened once they crept, the wheels would jerk from one to the other, and a heavy car on a hill would never get
    // going.
    const float progress = inputs.wheelsSpeed / inputs.minimumSpeed * transmission.efficiency;
    return Utility::Min(Utility::Lerp(1 - Utility::Clamp01(progress), 0.0f, progress),
                        1 - throttleBite * inputs.RawFuel);
}

} // namespace Trevant::Core
