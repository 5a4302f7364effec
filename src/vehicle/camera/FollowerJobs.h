#pragma once

// The camera rig's jobs, in the order in which a frame runs them. Each lives for one call.

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/physics/trailer/TrailerModules.h"

namespace Trevant::Core {

struct InputsAccess;
struct StatsAccess;

/// Steps to the next camera when the player asks, times the change, and runs the showcase.
struct VehicleFollower::UpdateJob {
    FollowerStatsAccess& stats;
    const FollowerOptions& options;
    const FollowerInputsAccess& inputs;
    std::span<const VehicleCameraAccess> cameras;
    std::span<const int> followerPivotsIndexes;
    const Core::StatsAccess& vehicleStats;
    const host::Transform& vehicleTransform;
    host::Vector3 vehicleExtents;
    float deltaTime = 0; // s
    float time = 0;      // s

    void Execute();

private:
    void NextCamera();
    void AdvanceChange();
    void DecideShowcase();
    void BlendShowcase();
    void PlaceShowcase();
};

/// Turns the view round the vehicle, with the mouse or a finger and with the view keys.
struct VehicleFollower::OrbitJob {
    FollowerStatsAccess& stats;
    const FollowerOptions& options;
    const FollowerInputsAccess& inputs;
    float deltaTime = 0; // s
    bool legacyInputs = false;

    void Execute();

private:
    void DragTargets();
    bool DragTarget(float& target, float step, const Utility::Interval& limits, bool recenter);
    void FollowMouse();
    void FollowKeys();
};

/// Works out how the view answers the driving: its height, distance and look point, and the pulses, tilt, widening
/// and shakes. Whatever the current camera lacks fades out with the change to it.
struct VehicleFollower::CalculationsJob {
    FollowerStatsAccess& stats;
    const FollowerOptions& options;
    const Core::InputsAccess& vehicleInputs;
    const Core::StatsAccess& vehicleStats;
    const host::Transform& vehicleTransform;
    host::Vector3 vehicleExtents;
    host::Vector3 vehicleLastPivotPoint;
    host::Vector3 vehiclePivotPoint;
    float maximumSteerAngle = 0; // degrees
    float enginePower = 0;       // hp
    int vehicleWheelsCount = 0;
    std::optional<Base::FollowerModifierAccess> trailerFollowerModifier; // of a hitched trailer, as eased
    host::Vector3 randomInsideUnitSphere;
    host::Vector2 shakingSpeed;
    float deltaTime = 0; // s
    float time = 0;      // s

    void Execute();

private:
    void Stunts();
    void Dimensions();
    void LookPoint();
    void Tilt();
    void FieldOfView();
    void Shakes();
    void Impact();
    void Pulses();
    float SpeedPulse(float room) const;

    float Blend(float ofLastCamera, float ofCurrentCamera) const;
    void SetOrFade(float& quantity, bool hasFeature, float value) const;
};

/// Gives every entry of the camera list its pose, shown or not, so that a change can blend between any two.
struct VehicleFollower::UpdateCameraJob {
    const FollowerStatsAccess& stats;
    std::span<const Base::VehicleFollowerPivotAccess> pivots;
    std::span<const int> followerPivotsIndexes;
    std::span<host::Quaternion> targetRotations;
    std::span<host::Quaternion> currentRotations;
    std::span<host::Vector3> targetPositions;
    const host::Transform& vehicleTransform;
    std::optional<Base::FollowerModifierAccess> trailerFollowerModifier; // of a hitched trailer, as eased
    float rotationDamping = 0;                                           // 1/s
    float deltaTime = 0;                                                 // s

    void Execute();

private:
    void PlaceOnPivot(std::size_t entry);
    void PlaceBehind(std::size_t entry);
    host::Quaternion OrbitRotation() const;
    host::Vector3 PulseOffset() const;
};

/// Blends the last camera, the current one and the showcase into the rig's pose and fields of view. A result that is
/// not finite is dropped, as the next frame would start from it.
struct VehicleFollower::ApplyTargetsJob {
    host::Vector3& position;
    host::Quaternion& rotation;
    std::span<float> camerasFieldOfView;
    const FollowerStatsAccess& stats;
    const FollowerOptions& options;
    std::span<const host::Quaternion> currentRotations;
    std::span<const host::Vector3> targetPositions;
    std::optional<float> userFieldOfView;

    void Execute();

private:
    host::Quaternion TargetRotation(const host::Vector3& targetPosition) const;
    float TargetFieldOfView() const;
};

/// Replaces the cameras' offsets from the rig by this frame's shake.
struct VehicleFollower::ShakingJob {
    std::span<host::Vector3> offsets;
    const FollowerStatsAccess& stats;
    host::Vector2 shakeIntensity;
    float weight = 0;

    void Execute();
};

/// Moves the cameras past whatever stands between them and the vehicle.
struct VehicleFollower::ObstaclesDetectionJob {
    std::span<host::Vector3> offsets;
    FollowerStatsAccess& stats;
    std::span<const host::RaycastHit> hits; // on the way from the vehicle to the rig
    const host::Transform& vehicle;
    const host::Transform* trailer = nullptr;
    float obstaclesOffset = 0; // m
    float weight = 0;

    void Execute();
};

} // namespace Trevant::Core
