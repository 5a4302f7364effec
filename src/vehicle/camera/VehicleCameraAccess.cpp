/*
 * Copies a preset's settings field by field, so later edits of the preset do not show until
 * another copy is made; a null preset leaves the members at their defaults.
 */
#include "vehicle/camera/VehicleCameraAccess.h"

namespace Trevant::Core {

VehicleCameraAccess::VehicleCameraAccess(const VehicleCamera* camera) {
    if (!camera)
        return;
    type = camera->Type();
    // This getter, like those of the impact axes and the pivot point, gives a neutral value when
    // the preset is of the other kind; the two feature masks are copied raw.
    pivotPosition = camera->PivotPosition();
    followerFeatures = camera->followerFeatures;
    pivotFeatures = camera->pivotFeatures;
    impactShaking = camera->impactShaking;
    impactAxes = camera->ImpactAxes();
    pivotPoint = camera->PivotPoint();
    orbitInterval = camera->orbitInterval;
    skipDistantOrbit = camera->skipDistantOrbit;
    invertXOrbit = camera->invertXOrbit;
    invertYOrbit = camera->invertYOrbit;
    orbitUsingMouseButton = camera->orbitUsingMouseButton;
    orbitSkipAngle = camera->OrbitSkipAngle();
    orbitTimeout = camera->OrbitTimeout();
    orbitMouseButton = camera->orbitMouseButton;
    fieldOfViewInterval = camera->FieldOfViewInterval();
    shakeSpeedInterval = camera->ShakeSpeedInterval();
    tiltAngle = camera->TiltAngle();
    invertTiltAngle = camera->invertTiltAngle;
    isPivotCamera = type == VehicleCamera::CameraType::Pivot;
}

} // namespace Trevant::Core
