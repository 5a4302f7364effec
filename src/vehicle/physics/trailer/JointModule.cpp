/*
 * Keeps a trailer's coupling settings within usable bounds and resolves the towing vehicle from
 * the connected link. The setters correct what they are given instead of rejecting it.
 */
#include "vehicle/physics/trailer/JointModule.h"

#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "host/assets/Fields.h"

namespace Trevant::Base {

// The component lookup runs once and its result is kept while a link is set. Clearing the link
// drops it at the next call.
host::Ref<Core::Vehicle> JointModule::ConnectedVehicle() {
    if (!ConnectedLink)
        connectedVehicle = nullptr;
    else if (!connectedVehicle)
        connectedVehicle = ConnectedLink->GetComponent<Core::Vehicle>();
    return connectedVehicle;
}

void JointModule::SetPosition(const host::Vector3& point) {
    // For example, (0.4, 0.6, -2) becomes (0, 0.6, 0).
    position = {0, point.y, Utility::Max(point.z, 0.0f)};
}

host::Vector3 JointModule::RotationAxis() {
    // Describe reaches the field without passing the setter, so a zero axis is replaced here as
    // well.
    if (jointRotationAxis == host::Vector3::zero)
        jointRotationAxis = host::Vector3::up;
    return jointRotationAxis;
}

void JointModule::SetRotationAxis(const host::Vector3& axis) {
    // A zero vector has no direction to normalise, so it falls back to up.
    jointRotationAxis = axis == host::Vector3::zero ? host::Vector3::up : axis.Normalized();
}

void JointModule::SetBreakForce(float force) {
    breakForce = Utility::Max(force, 0.0f);
}

void JointModule::SetBreakTorque(float torque) {
    breakTorque = Utility::Max(torque, 0.0f);
}

void JointModule::Describe(host::Fields& fields) {
    fields("ConnectedLink", ConnectedLink);
    fields("angularMotionXLimit", angularMotionXLimit);
    fields("position", position);
    fields("jointRotationAxis", jointRotationAxis);
    fields("breakForce", breakForce);
    fields("breakTorque", breakTorque);
}

} // namespace Trevant::Base
