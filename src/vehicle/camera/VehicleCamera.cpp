/*
 * Keeps a camera preset's values within range and answers which features apply to its kind.
 * Several setters and tests ask IsPivot() first, so the type has to be set before the values that
 * depend on it. The numeric setters correct a value out of range instead of rejecting it, but a
 * write meant for the other kind is dropped without notice.
 */
#include "vehicle/camera/VehicleCamera.h"

#include "vehicle/catalogue/UniqueName.h"
#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"

#include <algorithm>

namespace Trevant::Core {

namespace {

// The minimum is settled before the maximum is held against it: 0 to 0.5 becomes 1 to 1, and 60 to
// 40 becomes 60 to 60.
Utility::Interval OrderedFromOne(Utility::Interval interval) {
    interval.SetMin(Utility::Max(interval.Min(), 1.0f));
    interval.SetMax(Utility::Max(interval.Max(), interval.Min()));
    interval.SetOverrideBorders(false);
    interval.SetClampToZero(true);
    return interval;
}

} // namespace

VehicleCamera::VehicleCamera(std::string_view name) {
    SetName(name);
}

std::shared_ptr<VehicleCamera> VehicleCamera::CopyOf(const VehicleCamera& source) {
    // The name passes through SetName in the constructor, so the copy's can differ from the
    // source's.
    auto copy = std::make_shared<VehicleCamera>(source.name);
    // Has to precede SetImpactAxes, which ignores the call on a pivot.
    copy->type = source.type;
    copy->followerFeatures = source.followerFeatures;
    copy->pivotFeatures = source.pivotFeatures;
    copy->impactShaking = source.impactShaking;
    copy->SetImpactAxes(source.impactAxes);
    copy->orbitInterval = source.orbitInterval;
    copy->skipDistantOrbit = source.skipDistantOrbit;
    copy->SetOrbitSkipAngle(source.orbitSkipAngle);
    copy->SetOrbitTimeout(source.orbitTimeout);
    copy->fieldOfViewInterval = source.fieldOfViewInterval;
    copy->shakeSpeedInterval = source.shakeSpeedInterval;
    copy->SetTiltAngle(source.tiltAngle);
    return copy;
}

void VehicleCamera::SetName(std::string_view value) {
    name = UniqueName(value, "New Camera", *this, &ToolkitSettings::Cameras);
}

void VehicleCamera::SetPivotPosition(PivotPositionType value) {
    if (IsPivot())
        pivotPosition = value;
}

void VehicleCamera::SetPivotPoint(const host::Vector3Int& value) {
    // Each axis ends up as -1, 0 or 1: (5, 0, -3) is stored as (1, 0, -1).
    if (!IsPivot())
        pivotPoint = {std::clamp(value.x, -1, 1), std::clamp(value.y, -1, 1), std::clamp(value.z, -1, 1)};
}

void VehicleCamera::SetImpactAxes(ImpactAxis value) {
    if (!IsPivot())
        impactAxes = value;
}

void VehicleCamera::SetOrbitSkipAngle(float value) {
    // The shorter turn between two angles is at most 180 degrees. As OrbitJob skips only above the
    // skip angle, 180 leaves no turn to skip.
    orbitSkipAngle = Utility::Clamp(value, 1.0f, 180.0f);
}

void VehicleCamera::SetOrbitTimeout(float value) {
    // At 0 the orbit starts to swing back in the first frame without a drag.
    orbitTimeout = Utility::Max(value, 0.0f);
}

void VehicleCamera::SetFieldOfViewInterval(const Utility::Interval& value) {
    fieldOfViewInterval = OrderedFromOne(value);
}

void VehicleCamera::SetShakeSpeedInterval(const Utility::Interval& value) {
    shakeSpeedInterval = OrderedFromOne(value);
}

void VehicleCamera::SetTiltAngle(float value) {
    tiltAngle = Utility::Clamp(value, 1.0f, 360.0f);
}

bool VehicleCamera::HasFollowerFeature(FollowerFeature mask) const {
    // Bits set for the other kind can remain stored, so the kind is tested along with the mask.
    return !IsPivot() && host::HasFlags(followerFeatures, mask);
}

bool VehicleCamera::HasPivotFeature(PivotFeature mask) const {
    return IsPivot() && host::HasFlags(pivotFeatures, mask);
}

bool VehicleCamera::HasImpactAxis(ImpactAxis mask) const {
    // Unlike the two feature tests, this one answers from the stored axes whatever the camera's
    // kind.
    return host::HasFlags(impactAxes, mask);
}

// Lists the values of both kinds, so those that the current type does not use are included.
void VehicleCamera::Describe(host::Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("pivotPosition", pivotPosition);
    fields("featuresMask", featuresMask);
    fields("followerFeatures", followerFeatures);
    fields("pivotFeatures", pivotFeatures);
    fields("impactShaking", impactShaking);
    fields("orbitInterval", orbitInterval);
    fields("invertXOrbit", invertXOrbit);
    fields("invertYOrbit", invertYOrbit);
    fields("orbitUsingMouseButton", orbitUsingMouseButton);
    fields("orbitMouseButton", orbitMouseButton);
    fields("skipDistantOrbit", skipDistantOrbit);
    fields("invertTiltAngle", invertTiltAngle);
    fields("impactAxes", impactAxes);
    fields("pivotPoint", pivotPoint);
    fields("orbitSkipAngle", orbitSkipAngle);
    fields("orbitTimeout", orbitTimeout);
    fields("fieldOfViewInterval", fieldOfViewInterval);
    fields("shakeSpeedInterval", shakeSpeedInterval);
    fields("tiltAngle", tiltAngle);
}

} // namespace Trevant::Core
