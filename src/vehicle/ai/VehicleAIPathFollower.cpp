// The follower's start, the order of its steps, and its place on the path.

#include "vehicle/ai/VehicleAIPathFollower.h"

#include "vehicle/ai/VehicleAIPath.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"

namespace Trevant::AI {

using host::Vector3;

// Keeps the follower's place on its path and runs its update. Each update first checks the path,
// starts again if the path or direction has changed, and then moves the target point ahead of the
// front axle. Obstacles and zones are read next, because their results feed the steering and
// pedals that follow. The lap is counted from the start index, which the measuring step sets and
// the start copies into the current index.
std::vector<std::string> VehicleAIPathFollower::Issues() {
    if (path && path->IsValid())
        return {};
    return {path ? "The assigned AI Path has some issues that need to be fixed."
                 : "The path field is empty. A valid path is required!",
            "This AI behaviour will be disabled at runtime!"};
}

// The count matters as well as validity: with no points, an inverse start would land one before
// the start index, and there would be no point to aim at.
bool VehicleAIPathFollower::HasUsablePath() const {
    return path && path->IsValid() && path->SpacedPointsCount() > 0;
}

// Returning early leaves lastPath unset, so the first update with a usable path sees a change and
// comes back here.
void VehicleAIPathFollower::OnStart() {
    vehicleInstance = Base();
    if (!HasUsablePath())
        return;

    lastPath = path;
    lastFollowDirection = followDirection;
    for (AIZones* zones : {&handbrakeZones, &brakeZones, &nosZones})
        zones->Clear();
    hasStarted = true;
    RefreshCoefficients();
    pathCurrentPointIndex = pathStartPointIndex;
}

// Needs vehicleInstance and a path with points, so OnStart calls it after both are settled. It
// sets only the start index, and OnStart copies that to the current one.
void VehicleAIPathFollower::RefreshCoefficients() {
    Core::Vehicle& vehicle = *vehicleInstance;
    Core::BehaviourModule& behaviour = *vehicle.Behaviour();
    vehicleCenter = vehicle.Bounds().center;
    vehicleExtents = vehicle.Bounds().extents;

    const auto frontWheels = static_cast<float>(vehicle.FrontWheels().size());
    const auto rearWheels = static_cast<float>(vehicle.RearWheels().size());
    // Weighted by wheel count: two front wheels at 3000 and four rear ones at 1500 give 12000 / 6
    // = 2000 for one wheel.
    vehicleAverageBrakeTorque =
        (behaviour.FrontBrakes()->BrakeTorque() * frontWheels + behaviour.RearBrakes()->BrakeTorque() * rearWheels) /
        (frontWheels + rearWheels);
    // Drivers start before the setup checks, so the engine may yet turn out to be missing.
    vehicleMinPower = vehicle.Engine() ? behaviour.PowerCurve().Evaluate(vehicle.Engine()->MinimumRPM()) : 0;
    vehiclePivotPoint = vehicle.FrontWheelsPosition();
    vehicleTopVelocity = vehicle.TopSpeed() / Utility::speedPerVelocity;
    vehicleCurbWeight = behaviour.CurbWeight();
    // Gearbox multiplies its time limits by this, so at 0 both limits would be met at once.
    vehicleReverseIterationCount = 1;
    gravity = host::Physics::Gravity().Magnitude();

    // The closest point wins over the direction. Otherwise an inverse run begins at the lap's far
    // end: start index 0 with 10 points gives 9.
    if (startPoint == StartPoint::ClosestPoint)
        pathStartPointIndex = path->ClosestSpacedPointIndex(vehiclePivotPoint);
    else if (followDirection == FollowDirection::Inverse)
        pathStartPointIndex = path->StartPointIndex() + path->SpacedPointsCount() - 1;
    else
        pathStartPointIndex = path->StartPointIndex();
}

void VehicleAIPathFollower::OnUpdate(Core::InputsAccess& inputs) {
    if (!HasUsablePath()) {
        // Only the active follower warns and switches the AI off, so an idle one leaves another
        // behaviour running.
        if (Base()->ActiveAIBehaviour() == this) {
            ToolkitDebug::Warning("The AI Path Follower has an invalid path, therefore it has been disabled!");
            Base()->SetActiveAIBehaviourIndex(-1);
        }
        return;
    }
    if (path != lastPath || followDirection != lastFollowDirection)
        OnStart();

    // Steering must precede Inputs, which brakes by the steering just worked out. The obstacle
    // rays run before it and so turn with the previous update's steering.
    FindPathPoint();
    ObstacleDetection();
    Zones();
    Gearbox(inputs);
    Steering(inputs);
    Inputs(inputs);
}

void VehicleAIPathFollower::FindPathPoint() {
    const ToolkitSettings& settings = *Settings();
    const Utility::Interval& range = settings.aiPathPointDistanceInterval;
    const float lookAhead = settings.useDynamicAIPathPointDistance
                                ? Utility::Clamp(vehicleInstance->Stats().brakingDistance, range.min, range.max)
                                : settings.aiPathPointDistance;
    vehiclePivotPoint = vehicleInstance->FrontWheelsPosition();

    // On a small loop every point is close, so the search ends after a lap.
    for (int steps = 0; steps < path->SpacedPointsCount(); ++steps) {
        // The index moves only if the point is close. At the end of an open path the step fails
        // and the last point stays the target.
        if (!IsClose(path->GetSpacedPoint(pathCurrentPointIndex), lookAhead) || !StepAlongPath(pathCurrentPointIndex))
            break;
    }

    currentPathPoint = path->GetSpacedPoint(pathCurrentPointIndex);
    const Vector3 target = currentPathPoint.Frame().ClosestPoint(vehiclePivotPoint, pathWidthMultiplier);
    // A zero position means that there is no target yet. Later targets are approached by half each
    // update, so a jump of 4 m leaves 2 m, then 1 m.
    const bool isFirstTarget = Utilities::AreIdentical(currentPathPointPosition, Vector3::zero);
    currentPathPointPosition = isFirstTarget ? target : (currentPathPointPosition + target) * 0.5f;
}

// The offset is weighted axis by axis with the point's forward, so with forward (0, 0, 1) an
// offset of (3, 0, 4) counts as 4 m and the sideways part drops out.
bool VehicleAIPathFollower::IsClose(const SpacedPathPoint& point, float lookAhead) const {
    const Vector3 offset = point.Frame().ClosestPoint(vehiclePivotPoint, pathWidthMultiplier) - vehiclePivotPoint;
    return Scale(point.Frame().forward, offset).SqrMagnitude() <= lookAhead * lookAhead;
}

bool VehicleAIPathFollower::StepAlongPath(int& index) const {
    const int step = followDirection == FollowDirection::Inverse ? -1 : 1;
    const int count = path->SpacedPointsCount();
    // Multiplying by the step counts the points passed in either direction. With 10 points from
    // index 3, stepping on from 12 makes 10 and ends the lap; a looped path then adds 1 - 10 and
    // is back at 3.
    const bool endsLap = (index + step - pathStartPointIndex) * step >= count;
    if (endsLap && !path->LoopedPath())
        return false;
    index += endsLap ? step - step * count : step;
    return true;
}

void VehicleAIPathFollower::DrawGizmosSelected() {
    if (!hasStarted || !host::Application::IsPlaying())
        return;
    const ToolkitSettings& settings = *Settings();
    Utility::DrawBox(currentPathPointPosition, {}, Vector3::one / 3, settings.AIPathAnchorGizmoColor);
    sensors.Draw(settings.AIObstaclesSensorGizmoColor, settings.AIObstaclesSensorActiveGizmoColor);
}

void VehicleAIPathFollower::Describe(host::Fields& fields) {
    VehicleAIBehaviour::Describe(fields);
    fields("path", path);
    fields("pathWidthMultiplier", pathWidthMultiplier);
    fields("followDirection", followDirection);
    fields("startPoint", startPoint);
    fields("inputInterpolation", inputInterpolation);
    fields("targetSpeedMultiplier", targetSpeedMultiplier);
    fields("obstacleDetectionMethod", obstacleDetectionMethod);
    fields("sensorsMaximumHits", sensorsMaximumHits);
    fields("obstaclesLayerMask", obstaclesLayerMask);
    fields("sensorsIntensityPower", sensorsIntensityPower);
    fields("diagonalSensorsSteerIntensity", diagonalSensorsSteerIntensity);
    fields("diagonalSensorsDynamicSteerIntensity", diagonalSensorsDynamicSteerIntensity);
    fields("sideSensorsSteerIntensity", sideSensorsSteerIntensity);
}

} // namespace Trevant::AI
