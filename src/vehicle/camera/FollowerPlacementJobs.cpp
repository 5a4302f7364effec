/*
 * Computes a position and rotation for the entries of the camera list, then blends them into the
 * one pose of the rig. UpdateCameraJob writes the target arrays, either on a pivot or trailing
 * behind the vehicle; ApplyTargetsJob reads them at the last and the current camera's index, so it
 * has to run afterwards. It mixes in the showcase, moves the pose by the weight option and brings
 * the cameras towards one field of view.
 */
#include "vehicle/camera/FollowerJobs.h"
#include "vehicle/camera/VehicleFollowerPivotAccess.h"

#include "utilities/Vectors.h"

namespace Trevant::Core {

using host::Quaternion;
using host::Vector3;

void VehicleFollower::UpdateCameraJob::Execute() {
    for (std::size_t entry = 0; entry < followerPivotsIndexes.size(); ++entry) {
        if (followerPivotsIndexes[entry] >= 0)
            PlaceOnPivot(entry);
        else
            PlaceBehind(entry);
    }
}

void VehicleFollower::UpdateCameraJob::PlaceOnPivot(std::size_t entry) {
    const int index = followerPivotsIndexes[entry];
    // Without a usable pivot the entry keeps the pose it had.
    if (index >= std::ssize(pivots) || !pivots[index].transform.isCreated)
        return;

    const Utility::TransformAccess& pivot = pivots[index].transform;
    targetRotations[entry] = host::ToHost(pivot.rotation);
    // The orbit goes on the right, so it turns about the pivot's own axes.
    currentRotations[entry] = targetRotations[entry] * OrbitRotation();
    targetPositions[entry] = host::ToHost(pivot.position) + PulseOffset();
}

void VehicleFollower::UpdateCameraJob::PlaceBehind(std::size_t entry) {
    // The heading is all zero until the entry's first frame, which has nothing to trail from.
    Quaternion& heading = targetRotations[entry];
    // For a follower this array carries the smoothed heading from frame to frame. At 0.02 s, a
    // damping of 3 and a stunt factor of 0.5 the share is 0.03; at a factor of 1 the heading
    // stands still while the vehicle spins.
    const float share = Dot(heading, heading) == 0 ? 1 : deltaTime * rotationDamping * (1 - stats.currentStuntFactor);
    heading = host::Lerp(heading, vehicleTransform.Rotation(), share);
    currentRotations[entry] =
        heading * host::Lerp(OrbitRotation(), Quaternion::identity, stats.showcaseFactor + stats.currentStuntFactor);

    const float height = stats.currentHeight * (trailerFollowerModifier ? trailerFollowerModifier->height : 1);
    // Stepping back along the turned rotation makes the orbit circle the point above the vehicle,
    // instead of turning the camera on the spot.
    targetPositions[entry] = vehicleTransform.Position() + vehicleTransform.Up() * height -
                             currentRotations[entry] * Vector3::forward * stats.autoDistance + PulseOffset();
}

Quaternion VehicleFollower::UpdateCameraJob::OrbitRotation() const {
    return Quaternion::Euler(stats.mouseYOrbitAngle, stats.xOrbitAngle, 0);
}

Vector3 VehicleFollower::UpdateCameraJob::PulseOffset() const {
    return Utility::Lerp(vehicleTransform.TransformDirection(stats.smoothPulse), Vector3::zero,
                         stats.currentStuntFactor);
}

void VehicleFollower::ApplyTargetsJob::Execute() {
    const float weight = options.Weight();
    if (host::Approximately(weight, 0))
        return;

    const Vector3 ofCameras = Utility::Lerp(targetPositions[stats.lastCameraIndex],
                                            targetPositions[stats.currentCameraIndex], stats.cameraChangeFactor);
    const Vector3 targetPosition = Utility::Lerp(ofCameras, stats.showcasePosition, stats.showcaseFactor);
    const Quaternion targetRotation = TargetRotation(targetPosition);
    // The pose feeds its own next blend, so a value that is not finite would stay in it for good;
    // such a target is skipped and the old pose kept.
    if (IsFinite(targetPosition) && IsFinite(targetRotation)) {
        position = host::LerpUnclamped(position, targetPosition, weight);
        rotation = host::LerpUnclamped(rotation, targetRotation, weight);
    }

    if (const float target = TargetFieldOfView(); host::IsFinite(target))
        for (float& fieldOfView : camerasFieldOfView)
            fieldOfView = Utility::LerpUnclamped(fieldOfView, target, weight);
}

Quaternion VehicleFollower::ApplyTargetsJob::TargetRotation(const Vector3& targetPosition) const {
    const Quaternion& ofLastCamera = currentRotations[stats.lastCameraIndex];
    Quaternion target;
    if (stats.currentCamera.isPivotCamera) {
        target = host::Lerp(ofLastCamera, currentRotations[stats.currentCameraIndex], stats.followerPivotChangeFactor);
    } else {
        const Vector3 lookPoint = Utility::Lerp(stats.lookPoint, stats.showcaseLookPoint, stats.showcaseFactor);
        target = Quaternion::LookRotation(lookPoint - targetPosition);
        // Between two followers the moving position already turns the view gradually. A pivot's
        // rotation is unrelated to the look point, so leaving one needs a blend.
        if (stats.lastCamera.isPivotCamera)
            target = host::Lerp(ofLastCamera, target, stats.cameraChangeFactor);
    }

    // Applied on the right, the tilt rolls the view about its own forward axis.
    if (stats.HasFeature(VehicleCamera::FollowerFeature::SteeringTilt, VehicleCamera::PivotFeature::SteeringTilt))
        target *= Quaternion::Euler(0, 0, stats.tiltAngle);
    return target;
}

float VehicleFollower::ApplyTargetsJob::TargetFieldOfView() const {
    if (userFieldOfView)
        return *userFieldOfView;

    const Utility::Interval& last = stats.lastCamera.fieldOfViewInterval;
    const Utility::Interval& current = stats.currentCamera.fieldOfViewInterval;
    const float narrowest = Utility::Lerp(last.Min(), current.Min(), stats.cameraChangeFactor);
    const float widest = Utility::Lerp(last.Max(), current.Max(), stats.cameraChangeFactor);
    // The sum can pass 1, which LerpUnclamped lets through: between 60 and 80 degrees, factors of
    // 0.7 and 0.6 give 86.
    const float widening = stats.NOSFieldOfViewFactor + stats.speedFieldOfViewFactor;
    return Utility::Lerp(Utility::LerpUnclamped(narrowest, widest, widening), options.ShowcaseFieldOfView(),
                         stats.showcaseFactor);
}

} // namespace Trevant::Core
