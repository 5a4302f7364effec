#include "vehicle/physics/records/UpdateJob.h"

#include "vehicle/physics/records/StatsAccess.h"
#include "vehicle/physics/records/TransmissionAccess.h"

#include "utilities/Utility.h"

namespace Trevant::Core {

namespace {

constexpr float automaticClutchRate = 50; // 1/s
constexpr float biteTime = 0.3f;          // s that a moving-off clutch holds closed on wheels that do not turn
constexpr float slipTime = 1;             // s over which it then slips to its stall share
constexpr float stallSlip = 0.75f;        // how far a held automatic opens, letting the engine run up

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
    inputs.heldTime = movingOff && !stats.isNeutral && PullsAway() ? inputs.heldTime + deltaTime : 0;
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

bool InputsAccess::UpdateJob::PullsAway() const {
    return inputs.RawFuel > 0 && std::abs(stats.averageMotorWheelsRPM) < 1;
}

float InputsAccess::UpdateJob::MovingOffClutch() const {
    const bool rollsTheWrongWay = (stats.averageMotorWheelsRPM >= 0) != (inputs.Direction >= 0);
    if (rollsTheWrongWay)
        return 0;
    // The clutch closes as the wheels gather speed, so something has to bite first or they never would. Wheels that
    // still do not turn are held, by a wall or a post, and an engine's coupling slips, as a torque converter does, so
    // that it rises above its idle under the throttle instead of being held there. A motor has no idle to be held at.
    if (PullsAway())
        return stats.isElectric ? 0 : Utility::Clamp01((inputs.heldTime - biteTime) / slipTime) * stallSlip;

    const float progress = inputs.wheelsSpeed / inputs.minimumSpeed * transmission.efficiency;
    return Utility::Lerp(1 - Utility::Clamp01(progress), 0.0f, progress);
}

} // namespace Trevant::Core
