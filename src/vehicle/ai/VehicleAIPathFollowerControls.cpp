// What the follower does with the gear lever, the wheel and the pedals.

#include "vehicle/ai/VehicleAIPathFollower.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

namespace Trevant::AI {

using Utility::Clamp01;

namespace {

constexpr float stuckSpeed = 5;        // km/h
constexpr float pullAwayVelocity = 10; // below it the throttle fades to full and the brake to nothing, m/s
constexpr float pedalRate = 10;        // of smooth pedals, 1/s
constexpr float hopelessSteering = 4;  // times full lock; a target so far round gets all of the brake
constexpr float wattsPerHorsepower = 745.7f;

} // namespace

void VehicleAIPathFollower::Gearbox(const Core::InputsAccess& inputs) {
    Core::Vehicle& vehicle = *vehicleInstance;
    if (vehicle.Stats().isChangingGear)
        return;

    CountStuckTime(inputs.Direction < 0);
    const auto attempt = static_cast<float>(vehicleReverseIterationCount);
    if (vehicleReverseTimer >= Settings()->aiReverseTimeout * attempt) {
        vehicle.RequestGearShiftToReverse();
        vehicleReverseTimer = 0;
    } else if (vehicleReversingTimer >= Settings()->aiReverseTimeSpan * attempt) {
        vehicle.RequestGearShiftToForward();
        vehicleReversingTimer = 0;
        ++vehicleReverseIterationCount;
    } else if (vehicle.Stats().isNeutral) {
        vehicle.RequestGearShiftUp();
    }
}

void VehicleAIPathFollower::CountStuckTime(bool reversing) {
    if (reversing) {
        vehicleReversingTimer += Utility::DeltaTime();
    } else if (host::Round(vehicleInstance->Stats().currentSpeed) < stuckSpeed) {
        vehicleReverseTimer += Utility::DeltaTime();
    } else {
        vehicleReverseTimer = vehicleReversingTimer = 0;
        vehicleReverseIterationCount = 1;
    }
}

void VehicleAIPathFollower::Steering(Core::InputsAccess& inputs) {
    const bool reversing = inputs.Direction < 0;
    // Only the turn about the vehicle's up axis counts. The full angle would add the pitch between the nose and the
    // line down to the target on the ground, whose sign flips with the least sideways drift.
    const host::Vector3 up = Transform().Up();
    const host::Vector3 direction = ProjectOnPlane(Utility::Direction(vehiclePivotPoint, currentPathPointPosition), up);
    const float angle = SignedAngle(ProjectOnPlane(Transform().Forward(), up), direction, up);
    normalSteeringInput = (reversing ? -angle : angle) / vehicleInstance->Stats().maximumSteerAngle;

    // In reverse the share is negative, which doubles the steering when nothing is in the way.
    const float sensorsShare = Clamp01(sensorsSteeringInputIntensity) - (reversing ? 1.0f : 0.0f);
    inputs.SteeringWheel =
        Utility::Clamp(Utility::LerpUnclamped(normalSteeringInput, sensorsSteeringInput, sensorsShare), -1.0f, 1.0f);
}

float VehicleAIPathFollower::TargetVelocity() const {
    const float friction =
        Utility::Min(vehicleInstance->Stats().averageWheelsForwardFrictionStiffness,
                     Core::StatsAccess::EvaluateBrakeTorqueFriction(*vehicleInstance, vehicleAverageBrakeTorque));
    const float bendVelocity = currentPathPoint.Frame().TargetVelocity(friction, gravity);
    return Utility::Min(vehicleTopVelocity, bendVelocity * targetSpeedMultiplier);
}

void VehicleAIPathFollower::Inputs(Core::InputsAccess& inputs) {
    const Core::StatsAccess& stats = vehicleInstance->Stats();
    const float velocity = stats.currentSpeed / Utility::speedPerVelocity;
    const float targetVelocity = TargetVelocity();
    const float distance = host::Distance(vehiclePivotPoint, currentPathPointPosition);
    const float neededAcceleration = (targetVelocity * targetVelocity - velocity * velocity) / (2 * distance);
    const float availableAcceleration = Utility::Max(stats.enginePower, vehicleMinPower) * wattsPerHorsepower /
                                        vehicleCurbWeight / Utility::Max(velocity, 1.0f);

    const float cornering =
        Utility::InverseLerp(1, hopelessSteering, std::abs(normalSteeringInput)) * Clamp01(velocity / targetVelocity);
    const float nitrous = zonesNOSInput ? 1 : 0;
    const float caution = sensorsBrakeInput + zonesBrakeInput;
    const float push = Clamp01(Utility::Max(neededAcceleration, targetVelocity - velocity) / availableAcceleration);
    const float slowing = Clamp01(Utility::Max(caution, -neededAcceleration / availableAcceleration));

    const float underWay = velocity / pullAwayVelocity;
    const float throttle = Utility::Lerp(1, Clamp01(push - caution - cornering + nitrous), underWay);
    const float brake = Utility::Lerp(0, Clamp01(cornering + slowing - nitrous), underWay);

    // More than the whole way would overshoot in slow frames.
    const float way = inputInterpolation == InputInterpolation::Smooth ? Clamp01(Utility::DeltaTime() * pedalRate) : 1;
    inputs.FuelPedal += way * (throttle - inputs.FuelPedal);
    inputs.BrakePedal += way * (brake - inputs.BrakePedal);
    inputs.Handbrake = Clamp01(zonesHandbrakeInput - nitrous);
    inputs.NOS = zonesNOSInput;
}

} // namespace Trevant::AI
