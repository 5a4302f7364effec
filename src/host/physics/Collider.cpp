/*
 * Keeps one fixture in the simulation in line with its collider. Changes of shape, trigger flag,
 * layer or hierarchy only invalidate; Synchronize then compares the wanted state with the fixture
 * and does the least that is needed: nothing, a move, or a removal and a new start. Disabling
 * withdraws the fixture and ends its touches.
 */
#include "host/physics/Collider.h"

#include "host/assets/Fields.h"
#include "host/physics/Mounting.h"
#include "host/physics/PhysicMaterial.h"
#include "host/physics/PhysicsSystem.h"
#include "host/physics/RigidBody.h"
#include "host/scene/SceneObject.h"

namespace host {

Collider::Collider() : PhysicsComponent(Stage::Attachment), fixture(std::make_unique<simulation::Fixture>()) {
    fixture->collider = this;
    fixture->serial = Serial();
}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    Invalidate();
}

Ref<RigidBody> Collider::AttachedBody() const {
    return RigidBody::Carrying(Transform());
}

Bounds Collider::WorldBounds() const {
    const host::Transform& place = Transform();
    // The scale is already in the bounds, so the matrix gets a scale of one; otherwise it would
    // count twice.
    return ShapeBounds(place.WorldScale())
        .Transformed(Matrix4::Trs(place.TransformPoint(ShapeCenter()), place.Rotation(), Vector3::one));
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    if (IsSimulated())
        PhysicsSystem::Current();
    if (!fixture->IsSimulated() || !IsFinite(point))
        return ClosestPointOnBounds(point);
    return simulation::ToHost(fixture->ClosestPoint(simulation::ToBullet(point), BT_LARGE_FLOAT));
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("material", material);
}

void Collider::Reshape() {
    shapeIsStale = true;
    Invalidate();
}

void Collider::OnDisable() {
    PhysicsComponent::OnDisable();
    Withdraw();
    PhysicsSystem::Get().Touches().EndTouchesOf(*this);
}

void Collider::OnDestroy() {
    PhysicsSystem::Get().Simulation().Filter().ForgetCollider(Serial());
}

// The body as Synchronize last stored it, whereas AttachedBody looks it up afresh.
const RigidBody* Collider::Carrier() const {
    return fixture->IsSimulated() ? body.Get() : nullptr;
}

void Collider::Synchronize() {
    RigidBody* carrier = RigidBody::Carrying(Transform());
    simulation::Body* carrierBody = carrier ? carrier->body.get() : nullptr;
    const Mounting mounting(Transform(), carrier ? &carrier->Transform() : nullptr, ShapeCenter());
    simulation::Simulation& simulation = PhysicsSystem::Get().Simulation();

    // The kind of a mesh's shape depends on whether it has a body.
    shapeIsStale = shapeIsStale || mounting.scale != shapeScale || carrierBody != fixture->body;
    if (fixture->IsSimulated() && !shapeIsStale && isTrigger == fixture->isTrigger &&
        Owner().Layer() == fixture->layer) {
        if (mounting.pose == fixture->local)
            return;
        // Only a fixture without a body is moved in place. On a body, a new pose goes through the
        // removal and adding below.
        if (!carrier) {
            simulation.Move(*fixture, mounting.pose);
            return;
        }
    }

    // Taken out before its fields change, so that the simulation removes it with the values it was
    // added with.
    Withdraw();
    body = carrier;
    fixture->body = carrierBody;
    fixture->isTrigger = isTrigger;
    fixture->layer = Owner().Layer();
    fixture->local = mounting.pose;
    // A change of layer, trigger flag or pose alone keeps the old shape.
    if (std::exchange(shapeIsStale, false)) {
        shapeScale = mounting.scale;
        fixture->shape = MakeShape(shapeScale);
    }
    // Without a shape the fixture stays out of the simulation.
    if (fixture->shape)
        simulation.Add(*fixture);
}

void Collider::Withdraw() {
    if (fixture->IsSimulated())
        PhysicsSystem::Get().Simulation().Remove(*fixture);
}

} // namespace host
