/*
 * Advances the change of camera and the showcase by one frame, leaving factors and poses in the
 * shared stats for the jobs that place the rig. A camera switch comes first, so the change factor
 * and the showcase test already see the new camera. The showcase is then decided, blended in or
 * out, and placed around the vehicle.
 */
#include "vehicle/camera/FollowerJobs.h"
#include "vehicle/physics/records/StatsAccess.h"

namespace Trevant::Core {

namespace {

constexpr float showcaseDriftRate = host::pi * 0.034446917f; // rad/s
constexpr float showcaseDriftHeight = 0.25f;                 // half heights of the vehicle
constexpr float showcaseDistance = 3;                        // half lengths of the vehicle

} // namespace

void VehicleFollower::UpdateJob::Execute() {
    if (inputs.changeCameraWasPressed)
        NextCamera();
    AdvanceChange();
    DecideShowcase();
    BlendShowcase();
    PlaceShowcase();
}

void VehicleFollower::UpdateJob::NextCamera() {
    const int count = static_cast<int>(cameras.size());
    if (count < 2)
        return;
    stats.SelectCamera(LoopCameraIndex(stats.currentCameraIndex + 1, count), cameras, followerPivotsIndexes);
    // Restarts the blend; AdvanceChange adds the first step in this same frame.
    stats.cameraChangeTimer = 0;
    stats.orbitTimer = 0;
}

void VehicleFollower::UpdateJob::AdvanceChange() {
    const float duration = options.CameraChangeTime();
    if (stats.cameraChangeTimer < duration)
        stats.cameraChangeTimer = Utility::Clamp(stats.cameraChangeTimer + deltaTime, 0.0f, duration);

    const bool involvesPivot = stats.currentCamera.isPivotCamera || stats.lastCamera.isPivotCamera;
    // Cutting at a duration of 0 also keeps the division below from dividing by it.
    const bool cuts = duration <= 0 || (options.ignorePivotsSmoothing && involvesPivot);
    stats.cameraChangeFactor = cuts ? 1 : stats.cameraChangeTimer / duration;
    stats.followerPivotChangeFactor = stats.currentCamera.isPivotCamera ? stats.cameraChangeFactor : 0;
}

void VehicleFollower::UpdateJob::DecideShowcase() {
    stats.canShowcase = stats.currentCamera.HasFollowerFeature(VehicleCamera::FollowerFeature::Showcase);
    // Rounding leaves some slack: an orbit of 0.4 degrees still counts as centred.
    const bool isCentered =
        Utility::RoundToInt(stats.xOrbitAngle) == 0 && Utility::RoundToInt(stats.mouseYOrbitAngle) == 0;
    if (stats.canShowcase && isCentered && stats.showcaseTimer < options.ShowcaseTimeout())
        stats.showcaseTimer += deltaTime;

    const bool isIdle = !inputs.anyKeyWasPressed && Utility::RoundToInt(vehicleStats.currentSpeed) <= 0;
    stats.showcasing = isIdle && stats.canShowcase && stats.showcaseTimer >= options.ShowcaseTimeout();
    // An orbit off centre only pauses the timer, while a key, movement or a camera without the
    // feature starts it over.
    if (!isIdle || !stats.canShowcase)
        stats.showcaseTimer = 0;
}

void VehicleFollower::UpdateJob::BlendShowcase() {
    // Fading takes 1 s each way. The angle is kept until the frame in which the factor reaches 0,
    // or the view would jump while still partly in the showcase.
    if (stats.showcasing)
        stats.showcaseOrbitAngle = WrapOrbitAngle(stats.showcaseOrbitAngle + deltaTime * options.ShowcaseSpeed());
    else if (stats.showcaseFactor <= deltaTime)
        stats.showcaseOrbitAngle = 0;
    stats.showcaseFactor = Utility::Clamp01(stats.showcaseFactor + (stats.showcasing ? deltaTime : -deltaTime));
}

void VehicleFollower::UpdateJob::PlaceShowcase() {
    // The sine shifts the height by up to 0.25: a multiplier of 1 runs between 0.75 and 1.25 half
    // heights.
    const float drift =
        std::sin(options.ShowcaseHeightRandomization() * time * showcaseDriftRate) * showcaseDriftHeight;
    const float height = (options.ShowcaseHeightMultiplier() + drift) * vehicleExtents.y;
    // A half length of 2 m and a multiplier of 2 give 12 m.
    const float distance = vehicleExtents.z * showcaseDistance * options.ShowcaseDistanceMultiplier();
    const host::Quaternion heading =
        vehicleTransform.Rotation() * host::Quaternion::Euler(0, stats.showcaseOrbitAngle, 0);

    stats.showcaseLookPoint = vehicleTransform.Position() + vehicleTransform.Up() * height;
    stats.showcasePosition = stats.showcaseLookPoint - heading * host::Vector3{0, 0, distance};
}

} // namespace Trevant::Core
