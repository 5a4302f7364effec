/*
 * Turns mouse, touch and view keys into the angles by which the camera orbits the vehicle. Mouse
 * and touch move target angles, which the actual angles then trail; the keys give a direction
 * whose angle is trailed separately. The two horizontal angles are added into xOrbitAngle, while
 * pitch comes from mouse and touch alone. The angles live in the shared stats, so a frame
 * continues from where the last one ended.
 */
#include "vehicle/camera/FollowerJobs.h"

namespace Trevant::Core {

using FollowerFeature = VehicleCamera::FollowerFeature;
using PivotFeature = VehicleCamera::PivotFeature;

namespace {

constexpr float yawPerPixel = 0.1618f; // degrees
constexpr float pitchPerYaw = 0.5f;
constexpr float pixelsPerLegacyStep = 10;

} // namespace

void VehicleFollower::OrbitJob::Execute() {
    DragTargets();
    FollowMouse();
    FollowKeys();
    // Two angles in range can add up to one outside it: 170 and 30 make 200, stored as -160.
    stats.xOrbitAngle = WrapOrbitAngle(stats.keysOrbitAngle + stats.mouseXOrbitAngle);
    stats.mouseYOrbitAngle = WrapOrbitAngle(stats.mouseYOrbitAngle);
}

void VehicleFollower::OrbitJob::DragTargets() {
    const VehicleCameraAccess& camera = stats.currentCamera;
    const bool isDragging = !camera.orbitUsingMouseButton || inputs.orbitMouseButton || inputs.touchUsed;
    const float rate = yawPerPixel * options.MouseOrbitIntensity() * (legacyInputs ? pixelsPerLegacyStep : 1);
    const host::Vector2 drag = isDragging ? (inputs.mouseMovement + inputs.touchMovement) * rate : host::Vector2::zero;

    // Cleared first, as both calls below add to it with |=, which also runs the second drag when
    // the first has already moved. FollowMouse then reads the result.
    stats.mouseOrbitChanged = false;
    if (stats.HasFeature(FollowerFeature::HorizontalOrbit, PivotFeature::HorizontalOrbit))
        stats.mouseOrbitChanged |=
            DragTarget(stats.mouseTargetXOrbitAngle, camera.invertXOrbit ? -drag.x : drag.x, camera.orbitInterval.x,
                       inputs.sidewaysCameraViewWasPressed || inputs.forwardCameraViewWasPressed);
    if (stats.HasFeature(FollowerFeature::VerticalOrbit, PivotFeature::VerticalOrbit))
        stats.mouseOrbitChanged |=
            DragTarget(stats.mouseTargetYOrbitAngle, (camera.invertYOrbit ? -drag.y : drag.y) * pitchPerYaw,
                       camera.orbitInterval.y, inputs.forwardCameraViewWasPressed);
}

/// Tells whether the player moved it.
bool VehicleFollower::OrbitJob::DragTarget(float& target, float step, const Utility::Interval& limits, bool recenter) {
    // Recentring counts as no movement, so it does not restart the orbit timer.
    stats.mouseOrbitOffset = recenter ? 0 : step;
    target = recenter ? 0 : WrapOrbitAngle(Utility::Clamp(target + step, limits.Min(), limits.Max()));
    return stats.mouseOrbitOffset != 0;
}

void VehicleFollower::OrbitJob::FollowMouse() {
    // The targets return to 0 only after orbitTimeout has run out without a drag. NextCamera
    // zeroes the timer, so after a change the swing back starts at the first frame without one.
    if (stats.mouseOrbitChanged)
        stats.orbitTimer = stats.currentCamera.orbitTimeout;
    else if (stats.orbitTimer > 0)
        stats.orbitTimer -= deltaTime;
    else
        stats.mouseTargetXOrbitAngle = stats.mouseTargetYOrbitAngle = 0;

    const float yawShare = deltaTime * options.RotationDamping();
    // Pitch trails faster than yaw: with dampings of 3 and 2 and a frame of 0.02 s it gets a share
    // of 0.1, yaw 0.06.
    const float pitchShare = deltaTime * (options.RotationDamping() + options.HeightDamping());
    stats.mouseXOrbitAngle = host::LerpAngle(stats.mouseXOrbitAngle, stats.mouseTargetXOrbitAngle, yawShare);
    stats.mouseYOrbitAngle = host::LerpAngle(stats.mouseYOrbitAngle, stats.mouseTargetYOrbitAngle, pitchShare);
}

void VehicleFollower::OrbitJob::FollowKeys() {
    const VehicleCameraAccess& camera = stats.currentCamera;
    const host::Vector2 view = inputs.cameraView;
    // A pivot drops the negative part of view.y: (1, -1) then counts as (1, 0) and gives -90
    // degrees, where a follower gets -45.
    stats.keysOrbitDirection = {-view.x, 0, camera.isPivotCamera ? Utility::Clamp01(view.y) : view.y};

    // Looking straight back is a positive half turn, whatever the sign of the zero: only positive turns skip.
    const float angle = Utility::Min(host::Angle(stats.keysOrbitDirection, host::Vector3::back), 180.0f);
    stats.keysTargetOrbitAngle = view.x > 0 ? -angle : angle;

    const float turn = host::DeltaAngle(stats.keysOrbitAngle, stats.keysTargetOrbitAngle);
    // Decided on the target before the limits apply. With a skip angle of 120, a turn of 150 gets
    // a share of 1 and is done in this frame.
    stats.skippingDistantOrbit = camera.skipDistantOrbit && turn > camera.orbitSkipAngle;

    const Utility::Interval& limits = camera.orbitInterval.x;
    const float target = Utility::Clamp(stats.keysTargetOrbitAngle, limits.Min(), limits.Max());
    const float share = stats.skippingDistantOrbit ? 1 : deltaTime * options.RotationDamping();
    stats.keysOrbitAngle = host::LerpAngle(stats.keysOrbitAngle, target, share);
}

} // namespace Trevant::Core
