/*
 * Ties the object's body to another body or to the world through a link in the simulation. Connect
 * records the rest rotation, ConfigureAnchor may work out the connected anchor, and both lead to
 * Invalidate. Synchronize then creates, keeps or drops the link and sets its frames, so the link
 * exists only while the bodies it needs are simulated.
 */
#include "host/physics/Joint.h"

#include "host/assets/Fields.h"
#include "host/physics/PhysicsSystem.h"
#include "host/physics/RigidBody.h"
#include "host/physics/simulation/Link.h"
#include "host/scene/SceneObject.h"

namespace host {

using simulation::ToBullet;

Joint::Joint() : PhysicsComponent(Stage::Joint) {}

Joint::~Joint() = default;

void Joint::SetConnectedBody(Ref<RigidBody> value) {
    connectedBody = value;
    Connect();
}

void Joint::SetAnchor(Vector3 value) {
    if (!Accepts(IsFinite(value), "anchor"))
        return;
    anchor = value;
    ConfigureAnchor();
}

void Joint::SetConnectedAnchor(Vector3 value) {
    if (!Accepts(IsFinite(value), "anchor"))
        return;
    connectedAnchor = value;
    Invalidate();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    // Switching it off leaves the connected anchor where it was last put.
    if (std::exchange(autoConfigureConnectedAnchor, value) != value)
        ConfigureAnchor();
}

void Joint::SetEnableCollision(bool value) {
    if (std::exchange(settings.enableCollision, value) == value)
        return;
    // Synchronize keeps a link that still joins the same two bodies, so the old one must go for
    // the new setting to reach a fresh link.
    Release();
    Invalidate();
}

void Joint::SetBreakForce(float value) {
    // NaN fails this comparison just as a negative value does; infinity, the default, passes.
    if (Accepts(value >= 0.0f, "break force"))
        settings.breakForce = value;
}

void Joint::SetBreakTorque(float value) {
    if (Accepts(value >= 0.0f, "break torque"))
        settings.breakTorque = value;
}

void Joint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields("anchor", anchor);
    fields("connectedAnchor", connectedAnchor);
    fields("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    fields("enableCollision", settings.enableCollision);
    fields("breakForce", settings.breakForce);
    fields("breakTorque", settings.breakTorque);
}

void Joint::OnCreate() {
    PhysicsComponent::OnCreate();
    Connect();
}

void Joint::OnEnable() {
    PhysicsComponent::OnEnable();
    PhysicsSystem::Get().Add(*this);
}

void Joint::OnDisable() {
    PhysicsComponent::OnDisable();
    Release();
    PhysicsSystem::Get().Remove(*this);
}

void Joint::Connect() {
    connectedToWorld = !connectedBody;
    restRotation = Transform().Rotation();
    // Seen from the connected body: an object at a yaw of 90 degrees on a body at 30 rests at 60.
    if (connectedBody)
        restRotation = Inverse(connectedBody->Transform().Rotation()) * restRotation;
    ConfigureAnchor();
}

void Joint::ConfigureAnchor() {
    if (autoConfigureConnectedAnchor) {
        const Vector3 point = Transform().TransformPoint(anchor);
        connectedAnchor = connectedBody ? connectedBody->Transform().InverseTransformPoint(point) : point;
    }
    Invalidate();
}

void Joint::Synchronize() {
    const RigidBody* own = GetComponent<RigidBody>().Get();
    const RigidBody* other = connectedBody.Get();
    // With no other body, only a joint meant for the world may go on. One whose body was destroyed
    // is released, and does not pin its object in place.
    if (!own || !own->IsSimulated() || own == other || (other ? !other->IsSimulated() : !connectedToWorld)) {
        Release();
        return;
    }

    simulation::Body* otherBody = other ? other->body.get() : nullptr;
    if (!link || !link->Joins(own->body.get(), otherBody)) {
        Release();
        link = std::make_unique<simulation::Link>(*own->body, otherBody, settings);
        PhysicsSystem::Get().Simulation().Add(*link);
    }
    // Anchors are in unscaled object space, so an anchor at y = 1 on an object scaled by 2 lies 2
    // m from its origin. The world counts as scale one.
    const Vector3 otherScale = other ? other->Transform().WorldScale() : Vector3::one;
    // The rest rotation brings the second frame into line with the first as they stood on
    // connecting, so angles start from zero there.
    link->SetFrames(ToBullet(Scale(anchor, Transform().WorldScale()), Frame()),
                    ToBullet(Scale(connectedAnchor, otherScale), restRotation * Frame()));
}

void Joint::Release() {
    if (!link)
        return;
    PhysicsSystem::Get().Simulation().Remove(*link);
    link.reset();
}

} // namespace host
