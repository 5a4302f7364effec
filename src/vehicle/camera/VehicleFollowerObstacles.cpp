/*
 * Runs the last stage of the late pass, which moves the cameras within the rig. Offsets are read
 * from the cameras into camerasOffset, pass through the shake, the lift over the vehicle, the push
 * away from obstacles and the ground check, and are written back. The steps share stats and this
 * buffer, and expect the pose of the rig and the target positions to be settled.
 */
#include "vehicle/camera/FollowerJobs.h"
#include "vehicle/camera/VehicleFollowerPivotAccess.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "utilities/Utility.h"

#include "host/graphics/Camera.h"
#include "host/physics/Collider.h"

namespace Trevant::Core {

using host::Physics;
using host::RaycastHit;
using host::Triggers;
using host::Vector3;

namespace {

constexpr float groundProbe = 1; // m; a camera that has sunk deeper is left where it is

bool BelongsTo(const RaycastHit& hit, const host::Transform& root) {
    return hit && hit.collider->Transform().LiesUnder(root);
}

} // namespace

// The goal has a depth of 0, so the blend also takes back the push along z that the last pass left
// in the camera's position. With a weight of 1 nothing of the old offset remains.
void VehicleFollower::ShakingJob::Execute() {
    const float sideways = stats.smoothImpactVelocity.x + stats.NOSShake + stats.sidewaysSlipShake;
    const float upwards = stats.smoothImpactVelocity.y + stats.speedShake + stats.offRoadShake +
                          stats.forwardSlipShake - stats.brakeSlipShake;
    for (Vector3& offset : offsets)
        offset =
            Utility::LerpUnclamped(offset, Vector3{sideways * shakeIntensity.x, upwards * shakeIntensity.y, 0}, weight);
}

// The hits are measured from the centre towards the rig. With the rig at 6, the farthest foreign
// hit at 4, an offset of 0.3 and a weight of 1, the push is 6 - 4 + 0.3 = 2.3, which brings a
// follower to 3.7.
void VehicleFollower::ObstaclesDetectionJob::Execute() {
    float farthest = 0;
    for (const RaycastHit& hit : hits)
        if (!BelongsTo(hit, vehicle) && !(trailer && BelongsTo(hit, *trailer)))
            farthest = Utility::Max(farthest, hit.distance);

    stats.maxObstaclesDistance = farthest;
    if (farthest <= 0)
        return;

    // A follower faces the vehicle, and a pivot camera away from it.
    stats.obstaclesDistance -= farthest;
    const float push = (stats.obstaclesDistance + obstaclesOffset) * weight;
    for (Vector3& offset : offsets)
        offset.z += stats.currentCamera.isPivotCamera ? -push : push;
}

void VehicleFollower::ShakingAndObstaclesDetection() {
    if (!IsFollowing())
        return;

    camerasOffset.clear();
    // A missing camera still gets an element, because the write-back pairs both lists by index.
    for (const auto& camera : cameraInstances)
        camerasOffset.push_back(camera ? camera->Transform().LocalPosition() : Vector3::zero);

    // The shake comes first because it blends towards a fresh offset and would wear down a lift or
    // push made before it.
    ShakingJob{.offsets = camerasOffset,
               .stats = stats,
               .shakeIntensity = ShakeIntensity() * ShakeIntensityMultiplier(),
               .weight = Weight()}
        .Execute();
    LiftOverVehicle();
    AvoidObstacles();

    for (std::size_t index = 0; index < cameraInstances.size(); ++index)
        if (const auto& camera = cameraInstances[index])
            camera->Transform().SetLocalPosition(AboveGround(camerasOffset[index]));
    // From here on IsViewInside finds no pivot and answers false, so the list must last until
    // LiftOverVehicle is done.
    pivotsAccess.clear();
}

bool VehicleFollower::IsViewInside(const VehicleCameraAccess& camera, int pivotIndex) const {
    return camera.isPivotCamera && pivotIndex < std::ssize(pivotsAccess) && pivotsAccess[pivotIndex].isInsideVehicle;
}

/// Keeps a change between two outside views from passing through the body.
void VehicleFollower::LiftOverVehicle() {
    const bool isChanging = stats.cameraChangeFactor > 0 && stats.cameraChangeFactor < 1;
    if (!isChanging || IsViewInside(stats.currentCamera, stats.currentPivotIndex) ||
        IsViewInside(stats.lastCamera, stats.lastPivotIndex))
        return;

    const host::Transform& vehicle = vehicleInstance->Transform();
    const Vector3 start = targetPositions[stats.lastCameraIndex];
    const Vector3 reached = Utility::Lerp(start, targetPositions[stats.currentCameraIndex], stats.cameraChangeFactor);
    if (!BelongsTo(Physics::Linecast(start, reached, stats.vehiclesLayerMask, Triggers::Ignore), vehicle))
        return;

    // Starts one full height of the bounds above the point, since the extents are half sizes: 0.75
    // gives 1.5.
    const Vector3 above = reached + vehicle.Up() * vehicleInstance->Bounds().extents.y * 2;
    const RaycastHit roof = Physics::Linecast(above, reached, stats.vehiclesLayerMask, Triggers::Ignore);
    if (!BelongsTo(roof, vehicle))
        return;

    // A position in the rig's own space, as the offsets are, and measured from the rig.
    const Vector3 lift =
        Utility::PointWorldToLocal(roof.point + vehicle.Up() * ObstaclesOffset(), Transform().Position(),
                                   Transform().Rotation(), Transform().WorldScale());
    for (Vector3& offset : camerasOffset)
        offset += lift;
}

void VehicleFollower::AvoidObstacles() {
    if (!stats.HasFeature(VehicleCamera::FollowerFeature::ObstaclesDetection,
                          VehicleCamera::PivotFeature::ObstaclesDetection))
        return;

    const auto chassis = vehicleInstance->Chassis();
    stats.obstaclesCenter = stats.currentCamera.isPivotCamera && chassis
                                ? chassis->Transform().TransformPoint(vehicleInstance->ChassisBounds().center)
                                : stats.lookPoint;
    const Vector3 toRig = Transform().Position() - stats.obstaclesCenter;
    stats.obstaclesDistance = toRig.Magnitude();
    stats.obstacleHitsCount = Physics::RaycastAll(
        {stats.obstaclesCenter, toRig, stats.obstaclesDistance, ObstaclesMask(), Triggers::Ignore}, obstacleHits);
    if (stats.obstacleHitsCount == 0)
        return;

    const auto trailer = ConnectedTrailer();
    ObstaclesDetectionJob{.offsets = camerasOffset,
                          .stats = stats,
                          .hits = std::span(obstacleHits).first(stats.obstacleHitsCount),
                          .vehicle = vehicleInstance->Transform(),
                          .trailer = trailer ? &trailer->Transform() : nullptr,
                          .obstaclesOffset = ObstaclesOffset(),
                          .weight = Weight()}
        .Execute();
}

// The ray covers the last metre down to the camera. With the ground 0.4 above a camera at height 0
// and an obstacles offset of 0.2, the height becomes 0.6 at unit scale. The maximum keeps a camera
// that is already higher where it is.
Vector3 VehicleFollower::AboveGround(Vector3 offset) const {
    const host::Transform& rig = Transform();
    const Vector3 above = rig.TransformPoint(offset) + rig.Up() * groundProbe;
    if (const RaycastHit ground = Physics::Raycast(above, -rig.Up(), groundProbe, ObstaclesMask(), Triggers::Ignore))
        offset.y = Utility::Max(offset.y, rig.InverseTransformPoint(ground.point).y + ObstaclesOffset());
    return offset;
}

} // namespace Trevant::Core
