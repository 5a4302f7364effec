/*
 * Holds a preset as plain values and answers feature queries for its kind. The constructors fill
 * it once, and nothing ties it to the preset afterwards. A query for the other kind's features
 * gives false, since both masks are copied whatever the kind.
 */
#pragma once

#include "vehicle/camera/VehicleCamera.h"

namespace Trevant::Core {

/// A camera preset without its name, copied for the rig's jobs. All zero when there is no preset.
struct VehicleCameraAccess {
    VehicleCamera::CameraType type{};
    VehicleCamera::PivotPositionType pivotPosition{};
    VehicleCamera::FollowerFeature followerFeatures{};
    VehicleCamera::PivotFeature pivotFeatures{};
    VehicleCamera::ShakingType impactShaking{};
    VehicleCamera::ImpactAxis impactAxes{};
    host::Vector3Int pivotPoint;
    Utility::Interval2 orbitInterval;
    bool skipDistantOrbit = false;
    bool invertXOrbit = false;
    bool invertYOrbit = false;
    bool orbitUsingMouseButton = false;
    float orbitSkipAngle = 0;
    float orbitTimeout = 0;
    host::MouseButton orbitMouseButton{};
    Utility::Interval fieldOfViewInterval;
    Utility::Interval shakeSpeedInterval;
    float tiltAngle = 0;
    bool invertTiltAngle = false;
    bool isPivotCamera = false;

    VehicleCameraAccess() = default;
    VehicleCameraAccess(const VehicleCamera* camera);
    VehicleCameraAccess(const std::shared_ptr<VehicleCamera>& camera) : VehicleCameraAccess(camera.get()) {}

    // A pivot preset may still carry follower bits in its stored mask, so the kind is tested
    // before the mask.
    bool HasFollowerFeature(VehicleCamera::FollowerFeature mask) const {
        return !isPivotCamera && host::HasFlags(followerFeatures, mask);
    }
    bool HasPivotFeature(VehicleCamera::PivotFeature mask) const {
        return isPivotCamera && host::HasFlags(pivotFeatures, mask);
    }
    // Needs no test of the kind: the copy came through ImpactAxes(), which gives None for a pivot
    // preset.
    bool HasImpactAxis(VehicleCamera::ImpactAxis mask) const { return host::HasFlags(impactAxes, mask); }
};

} // namespace Trevant::Core
