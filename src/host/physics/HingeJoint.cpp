#include "host/physics/HingeJoint.h"

#include "host/assets/Fields.h"

namespace host {

HingeJoint::HingeJoint() {
    // Only the yaw can go through a full turn, so the frame lays that axis along the hinge.
    settings.linear.fill({JointMotion::Locked});
    settings.angular = {{{JointMotion::Locked}, {JointMotion::Free}, {JointMotion::Locked}}};
}

void HingeJoint::SetAxis(Vector3 value) {
    if (!Accepts(IsFinite(value) && value != Vector3::zero, "hinge axis"))
        return;
    axis = value;
    Invalidate();
}

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("axis", axis);
}

} // namespace host
