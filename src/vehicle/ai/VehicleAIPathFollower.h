#pragma once

#include "vehicle/ai/ObstacleSensors.h"
#include "vehicle/ai/SpacedPathPoint.h"
#include "vehicle/ai/VehicleAIBehaviour.h"
#include "vehicle/zones/ZoneList.h"

namespace Trevant::AI {

class VehicleAIPath;
class VehicleAIZone;

enum class StartPoint { PathStartPoint, ClosestPoint };
HOST_ENUM(StartPoint, PathStartPoint, ClosestPoint)

enum class FollowDirection { Default, Inverse };
HOST_ENUM(FollowDirection, Default, Inverse)

/// Whether the pedals jump to where the driver wants them, or move there in about a tenth of a second.
enum class InputInterpolation { Instant, Smooth };
HOST_ENUM(InputInterpolation, Instant, Smooth)

enum class ObstacleDetectionMethod { Raycasts };
HOST_ENUM(ObstacleDetectionMethod, Raycasts)

/// Drives a vehicle along a path. It aims at a point some way ahead and takes its speed from the bend there, steers
/// round what its rays meet, obeys the AI zones that it is in, and backs off when it is stuck.
///
/// Lives on the vehicle's own object. It measures the vehicle when it starts, and again when its path or direction
/// changes. Without a usable path it switches the vehicle's AI off.
class VehicleAIPathFollower : public VehicleAIBehaviour {
public:
    using StartPoint = AI::StartPoint;
    using FollowDirection = AI::FollowDirection;
    using InputInterpolation = AI::InputInterpolation;
    using ObstacleDetectionMethod = AI::ObstacleDetectionMethod;

    static constexpr int ObstacleRaycastSensorsCount = ObstacleSensors::count;

    /// Runs over one lap from the start index, so it may lie outside the path's own indices.
    int PathCurrentPointIndex() const { return pathCurrentPointIndex; }
    int PathStartPointIndex() const { return pathStartPointIndex; }
    const ObstacleSensors& Sensors() const { return sensors; }

    std::vector<std::string> Issues() override;
    void OnStart() override;
    void OnUpdate(Core::InputsAccess& inputs) override;

    // The steps of starting and of an update.
    void RefreshCoefficients();
    void FindPathPoint();
    void ObstacleDetection();
    void ObstacleRaycastDetection();
    void Zones();
    void Gearbox(const Core::InputsAccess& inputs);
    void Steering(Core::InputsAccess& inputs);
    void Inputs(Core::InputsAccess& inputs);

    void DrawGizmosSelected();
    void Describe(host::Fields& fields) override;

    host::Ref<VehicleAIPath> path;
    float pathWidthMultiplier = 0.5f; // the share of the path's width that the target may move across
    FollowDirection followDirection = FollowDirection::Default;
    StartPoint startPoint = StartPoint::PathStartPoint;
    InputInterpolation inputInterpolation = InputInterpolation::Smooth;
    float targetSpeedMultiplier = 1; // scales the speed in bends
    ObstacleDetectionMethod obstacleDetectionMethod = ObstacleDetectionMethod::Raycasts;
    int sensorsMaximumHits = 3; // colliders looked at along each ray
    host::LayerMask obstaclesLayerMask = host::LayerMask::All();
    float sensorsIntensityPower = 3;                    // the higher, the later an obstacle takes the wheel
    float diagonalSensorsSteerIntensity = 0.25f;        // steering away from scenery ahead, 0 to 1
    float diagonalSensorsDynamicSteerIntensity = 0.25f; // from a rigid body ahead
    float sideSensorsSteerIntensity = 0.125f;           // from anything alongside

protected:
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;

    float vehicleTopVelocity = 0; // the most that it asks for, m/s

    bool HasUsablePath() const;

private:
    using AIZones = Base::ZoneList<VehicleAIZone>;

    bool IsClose(const SpacedPathPoint& point, float lookAhead) const;
    bool StepAlongPath(int& index) const;
    AIZones* ListFor(const host::Ref<VehicleAIZone>& zone);

    void CastSensors(float length, float halfAngle);
    void SteerFromDiagonalSensors(float spread);
    void SteerFromSideSensors();
    void CountStuckTime(bool reversing);
    float TargetVelocity() const;

    // As of the start.
    host::Ref<Core::Vehicle> vehicleInstance;
    host::Ref<VehicleAIPath> lastPath;
    FollowDirection lastFollowDirection = FollowDirection::Default;
    host::Vector3 vehicleCenter;         // of its bounds, in its own space
    host::Vector3 vehicleExtents;        // m
    float vehicleAverageBrakeTorque = 0; // of one wheel, N·m
    float vehicleMinPower = 0;           // at idle, hp
    float vehicleCurbWeight = 0;         // kg
    float gravity = 0;                   // m/s²
    int pathStartPointIndex = 0;
    bool hasStarted = false;

    int pathCurrentPointIndex = 0;
    SpacedPathPoint currentPathPoint;
    host::Vector3 currentPathPointPosition; // what it steers at, smoothed
    host::Vector3 vehiclePivotPoint;        // the middle of the front axle
    float normalSteeringInput = 0;          // towards the target; may exceed full lock

    ObstacleSensors sensors;
    host::Quaternion frontSensorsRotation;   // turns the three front rays with the steering
    float sensorsSteeringInputIntensity = 0; // how much of the wheel the sensors take
    float sensorsSteeringInput = 0;
    float sensorsBrakeInput = 0;

    AIZones handbrakeZones, brakeZones, nosZones;
    float zonesBrakeInput = 0;
    float zonesHandbrakeInput = 0;
    bool zonesNOSInput = false;

    float vehicleReverseTimer = 0;        // s spent all but standing
    float vehicleReversingTimer = 0;      // s spent reversing
    int vehicleReverseIterationCount = 0; // the attempt at getting free; each waits and reverses for longer
};

} // namespace Trevant::AI
