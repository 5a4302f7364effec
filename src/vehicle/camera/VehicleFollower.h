#pragma once

#include "vehicle/camera/FollowerInputs.h"
#include "vehicle/camera/FollowerOptions.h"
#include "vehicle/camera/FollowerStatsAccess.h"
#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/physics/trailer/TrailerModules.h"

#include "host/physics/Physics.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace host {
class Camera;
}

namespace Trevant::Base {
class VehicleFollowerPivot;
class VehicleTrailer;
struct VehicleFollowerPivotAccess;
} // namespace Trevant::Base

namespace Trevant::Core {

class Vehicle;

/// The scene's camera rig, which follows the registry's player vehicle. Its cameras sit on child objects: the rig
/// takes the pose of the view, and the cameras are offset from it by shakes and obstacles. A second rig stays inert.
///
/// The views are the entries of its camera list: each follower preset of the settings once, and each pivot preset
/// once for every pivot of the vehicle that is bound to it. A new player vehicle restarts the rig at the first entry.
class VehicleFollower final : public ToolkitBehaviour, public FollowerOptions {
public:
    using StatsAccess = FollowerStatsAccess;
    using InputsSheet = FollowerInputsSheet;
    using InputsAccess = FollowerInputsAccess;
    using CameraList = std::vector<std::shared_ptr<VehicleCamera>>;
    using PivotList = std::vector<host::Ref<Base::VehicleFollowerPivot>>;

    struct UpdateJob;
    struct OrbitJob;
    struct CalculationsJob;
    struct UpdateCameraJob;
    struct ApplyTargetsJob;
    struct ShakingJob;
    struct ObstaclesDetectionJob;

    static constexpr int executionOrder = 100;

    static const host::Ref<VehicleFollower>& Instance() { return Follower(); }
    /// Takes any rig of the scene, or makes one with a camera and a listener. None while there are internal errors.
    static host::Ref<VehicleFollower> GetOrCreateInstance();
    /// Wraps by one period only.
    static constexpr int LoopCameraIndex(int index, int length) {
        return index < 0 ? index + length : index >= length ? index - length : index;
    }

    VehicleFollower();
    ~VehicleFollower() override;

    void Restart();
    void Initialize();
    void RefreshCurrentCamera();
    void DisposeNativeArrays();

    // Each of these restarts the rig if the player has changed vehicles.
    const host::Ref<Vehicle>& VehicleInstance();
    /// Null without a vehicle or a chassis.
    const PivotList* Pivots();
    /// Null without a vehicle, without entries, and while there are internal errors.
    const CameraList* Cameras();
    /// -1 when the vehicle has no pivots.
    int CurrentPivotIndex();
    bool IsInsideVehicle();

    /// -1 while there are internal errors.
    int CurrentCameraIndex() const;
    /// Cuts to the nearest entry that the list has.
    void SetCurrentCameraIndex(int value);

    /// As of the last look at the list, so it never restarts the rig.
    bool HasCameras() const { return !cameras.empty(); }
    InputsSheet& Inputs();
    const StatsAccess& Stats() const { return stats; }
    bool Showcasing() const { return stats.showcasing; }
    float YOrbitAngle() const { return stats.xOrbitAngle + stats.keysOrbitAngle; }
    float ZOrbitAngle() const { return stats.mouseYOrbitAngle; }
    // Where the current and the last camera look, in the vehicle's space.
    host::Vector3 VehiclePivotPoint() const { return LookPivot(stats.currentCamera, 1); }
    host::Vector3 VehicleLastPivotPoint() const { return LookPivot(stats.lastCamera, -1); }

    // While the state is on, the angle takes the place of every other field of view.
    void SetFieldOfView(float angle, bool state);
    void SetFieldOfView(bool state) { setUserFieldOfView = state; }
    bool GetFieldOfView(float& angle) const;
    bool GetFieldOfView() const { return setUserFieldOfView; }

    /// Jolts the view sideways (x) and up (y). Ignores a jolt weaker than 1, and any while the last is still felt.
    void ApplyCollisionShaking(host::Vector2 velocity);

    // The stages of the late pass, in their order. They work on the vehicle as stored, and never restart the rig.
    void Orbit();
    void Calculations();
    void UpdateCameras();
    void ApplyTargets();
    void ShakingAndObstaclesDetection();

    void Describe(host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    // VehicleFollower.cpp
    bool CollectCameraInstances();
    void MoveToVehicle();
    void BuildCameraList();
    void SelectNearestCamera(int index);
    void Resign();

    // VehicleFollowerStages.cpp
    bool IsFollowing() const;
    host::Ref<Base::VehicleTrailer> ConnectedTrailer() const;
    Base::FollowerModifierAccess EaseTrailerRoom();
    host::Vector3 LookPivot(const VehicleCameraAccess& camera, float side) const;

    // VehicleFollowerObstacles.cpp
    bool IsViewInside(const VehicleCameraAccess& camera, int pivotIndex) const;
    void LiftOverVehicle();
    void AvoidObstacles();
    host::Vector3 AboveGround(host::Vector3 offset) const;

    StatsAccess stats;
    InputsAccess inputsAccess;
    std::optional<InputsSheet> inputs;
    host::Ref<Vehicle> vehicleInstance;
    float userFieldOfView = 0; // degrees
    bool setUserFieldOfView = false;
    std::optional<Base::FollowerModifierAccess> trailerRoom; // as eased so far; none until the first late pass

    // One element for each entry of the camera list.
    CameraList cameras;
    std::vector<VehicleCameraAccess> camerasAccess;
    std::vector<int> followerPivotsIndexes; // the pivot that the entry was built from; -1 for a follower
    std::vector<host::Quaternion> targetRotations;
    std::vector<host::Quaternion> currentRotations; // with the orbit
    std::vector<host::Vector3> targetPositions;

    // One element for each camera component. These buffers, and the two below, spare the passes any allocation.
    std::vector<host::Ref<host::Camera>> cameraInstances;
    std::vector<float> camerasFieldOfView;
    std::vector<host::Vector3> camerasOffset;

    std::vector<Base::VehicleFollowerPivotAccess> pivotsAccess;
    std::vector<host::RaycastHit> obstacleHits;
};

} // namespace Trevant::Core
