/*
 * Stores the freedom of each linear and angular axis and passes both sets to Fields after the base
 * joint's own.
 */
#include "host/physics/ConfigurableJoint.h"

#include "host/assets/Fields.h"
#include "host/physics/RigidBody.h"
#include "host/scene/SceneObject.h"

namespace host {

void Describe(Fields& fields, JointFreedom& freedom) {
    fields("motion", freedom.motion);
    fields("low", freedom.low);
    fields("high", freedom.high);
}

void ConfigurableJoint::Set(std::array<JointFreedom, 3>& motions, Axis axis, JointFreedom value) {
    // The kind of motion makes no difference here: infinite limits are refused even on a free
    // axis.
    if (!Accepts(IsFinite(value.low) && IsFinite(value.high), "joint limit"))
        return;
    motions.at(static_cast<std::size_t>(axis)) = value;
    // A sleeping body would not react to the new freedom by itself.
    if (const Ref<RigidBody> body = GetComponent<RigidBody>())
        body->WakeUp();
}

void ConfigurableJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("linear", settings.linear);
    fields("angular", settings.angular);
}

} // namespace host
