/*
 * Turns a cockpit part about one local axis to show a value. `Restart` records the pose at rest,
 * and each later turn is worked out from that record, not from the present pose, so repeated calls
 * do not add up. `Show` maps a value to an angle and `SetRotation` applies it; until `Restart` has
 * found a transform, neither moves the part.
 */
#include "vehicle/cockpit/InteriorComponentModule.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/scene/Transform.h"

namespace Trevant::Core {

namespace {

constexpr float fullTurn = 360;

float& Along(Utility::Axis3 axis, host::Vector3& angles) {
    return axis == Utility::Axis3::X ? angles.x : axis == Utility::Axis3::Y ? angles.y : angles.z;
}

} // namespace

void InteriorComponentModule::Restart() {
    awaken = false;
    if (!transform)
        return;
    // Must precede the reading below, or a needle restarted while deflected would take that
    // deflection as its rest.
    Initialize();
    orgEulerAngles = transform->LocalEulerAngles();
    awaken = true;
}

void InteriorComponentModule::Initialize() {
    if (transform && orgEulerAngles)
        transform->SetLocalEulerAngles(*orgEulerAngles);
    orgEulerAngles.reset();
}

void InteriorComponentModule::SetRotation(float angle) {
    if (!awaken || !transform)
        return;
    host::Vector3 angles = orgEulerAngles.value_or(host::Vector3::zero);
    Along(rotationAxis, angles) += angle;
    transform->SetLocalEulerAngles(angles);
}

void InteriorComponentModule::Show(float value, float fullScale) {
    const float scale = overrideTarget ? target : fullScale;
    // With angles 0 to 180 and a scale of 200, the value 50 gives 45 degrees and 250 gives 225. A
    // scale of 0 gives the start angle instead of dividing by it.
    SetRotation(Utility::LerpUnclamped(startAngle, targetAngle, scale != 0 ? value / scale : 0));
}

float InteriorComponentModule::LocalAngle() const {
    // The caller must make sure that there is a transform.
    host::Vector3 angles = transform->LocalEulerAngles();
    const float angle = Along(rotationAxis, angles);
    // 350 becomes -10, while 180 stays as it is.
    return angle > fullTurn / 2 ? angle - fullTurn : angle;
}

void InteriorComponentModule::SetStartAngle(float degrees) {
    startAngle = Utility::Clamp(degrees, -fullTurn, fullTurn);
}

void InteriorComponentModule::SetTargetAngle(float degrees) {
    targetAngle = Utility::Clamp(degrees, -fullTurn, fullTurn);
}

void InteriorComponentModule::SetTarget(float value) {
    // At least 1, so a vehicle limit of 0 is stored as 1 and `Show` can divide by it.
    target = Utility::Max(value, 1.0f);
}

void InteriorComponentModule::Describe(host::Fields& fields) {
    fields("transform", transform);
    fields("rotationAxis", rotationAxis);
    fields("overrideTarget", overrideTarget);
    fields("startAngle", startAngle);
    fields("targetAngle", targetAngle);
    fields("target", target);
}

} // namespace Trevant::Core
