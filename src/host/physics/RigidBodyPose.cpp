/*
 * Moves a body's pose between its transform and the simulation. Synchronize hands a transform that
 * was changed from outside to Bullet, FinishStep fetches the result of a step, and Show writes a
 * blend of the last two results to the transform. They share `shown`, the pose last written or
 * accepted: a transform that differs from it has been moved by something else.
 */
#include "host/physics/RigidBody.h"

#include "host/physics/Collider.h"
#include "host/physics/PhysicsSystem.h"
#include "host/scene/SceneObject.h"

namespace host {

using simulation::ToBullet;
using simulation::ToHost;

namespace {

/// Far finer than the equality of quaternions, yet blind to the rounding of a turn there and back under a parent.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    // The vector part is as long as the sine of half the angle between the two, so the limit lies
    // near two millionths of a radian. A quaternion and its negative count as the same, since
    // squaring drops the sign.
    const Quaternion turn = Inverse(a) * b;
    return Vector3{turn.x, turn.y, turn.z}.SqrMagnitude() < 1e-12f;
}

} // namespace

RigidBody* RigidBody::Carrying(const host::Transform& transform) {
    // The search begins at the object itself, and passes over bodies that are not simulated to
    // reach one further up.
    for (const host::Transform* above = &transform; above; above = above->Parent().Get())
        if (RigidBody* body = above->GetComponent<RigidBody>().Get(); body && body->IsSimulated())
            return body;
    return nullptr;
}

Vector3 RigidBody::Position() const {
    Current();
    // While simulated, this is the result of the last step, not the blend that the transform may
    // be showing.
    return IsSimulated() ? current.position : Transform().Position();
}

Quaternion RigidBody::Rotation() const {
    Current();
    return IsSimulated() ? current.rotation : Transform().Rotation();
}

void RigidBody::OnEnable() {
    PhysicsComponent::OnEnable();
    // With all three poses equal, neither a move nor a blend is seen before the first step.
    previous = current = shown = {Transform().Position(), Transform().Rotation()};
    blend = 1.0f;
    body->UpdateMass();
    body->SetPose(ToBullet(current.position, current.rotation));
    PhysicsSystem::Get().Add(*this);
    InvalidateParts();
}

void RigidBody::OnDisable() {
    PhysicsComponent::OnDisable();
    // The loop ends only because withdrawing a collider takes its fixture off the list.
    while (!body->Fixtures().empty()) {
        Collider& collider = *body->Fixtures().back()->collider;
        collider.Withdraw();
        collider.Invalidate();
    }
    while (!body->Wheels().empty())
        body->Detach(*body->Wheels().back());
    PhysicsSystem::Get().Remove(*this);
    InvalidateParts();
}

void RigidBody::OnHierarchyChanged() {
    if (IsSimulated())
        PhysicsSystem::Get().Reorder();
}

/// Has everything below find its body anew.
void RigidBody::InvalidateParts() {
    for (const Ref<PhysicsComponent>& part : GetComponentsInChildren<PhysicsComponent>())
        part->Invalidate();
}

void RigidBody::Synchronize() {
    const Pose pose{Transform().Position(), Transform().Rotation()};
    const bool moved = pose.position != shown.position;
    const bool turned = !SameRotation(pose.rotation, shown.rotation);
    if (!moved && !turned)
        return;

    // The half of the pose that the script left alone may be an interpolated one, and must not set the body back.
    btTransform target = body->Pose();
    // Say the steps gave x = 0 and x = 1 and the transform shows 0.5. A script that only turns the
    // object leaves the body at 1.
    if (moved) {
        // Changing `previous` too makes the jump appear at once, with no glide from the old place.
        previous.position = current.position = shown.position = pose.position;
        target.setOrigin(ToBullet(pose.position));
    }
    if (turned) {
        previous.rotation = current.rotation = shown.rotation = pose.rotation;
        target.setRotation(ToBullet(pose.rotation));
    }
    PhysicsSystem::Get().Simulation().Teleport(*body, target);
}

void RigidBody::FinishStep() {
    // This comes before the test for movement, so a body that has come to rest ends up with two
    // equal poses.
    previous = current;
    if (!body->IsMoving())
        return;
    const btTransform pose = body->Pose();
    current = {ToHost(pose.getOrigin()), ToHost(pose.getRotation())};
    // A blend left at 1 would make Show(1) return early and leave the new pose unseen.
    blend = 0.0f;
}

void RigidBody::Show(float fraction) {
    // A kinematic body goes where its parent takes it; any other stays where the simulation has it.
    const bool isDisplaced =
        Transform().Position() != shown.position || !SameRotation(Transform().Rotation(), shown.rotation);
    // A resting body is thus written once at 1, and skipped from then on.
    if (previous.position == current.position && SameRotation(previous.rotation, current.rotation))
        fraction = 1.0f;
    if (fraction == blend && (!isDisplaced || settings.isKinematic))
        return;

    blend = fraction;
    if (fraction == 1.0f)
        Transform().SetPositionAndRotation(current.position, current.rotation);
    else
        Transform().SetPositionAndRotation(Lerp(previous.position, current.position, fraction),
                                           Lerp(previous.rotation, current.rotation, fraction));
    // Read back, because the way through a parent may round the values, and Synchronize would take
    // the difference for a move.
    shown = {Transform().Position(), Transform().Rotation()};
}

} // namespace host
