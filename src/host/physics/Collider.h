#pragma once

#include "host/math/Bounds.h"
#include "host/physics/PhysicsComponent.h"

namespace host {

class PhysicMaterial;
class RigidBody;

namespace simulation {
struct Fixture;
class Shape;
} // namespace simulation

/// Gives its object a shape for contacts and queries, which follows the object's world scale. It belongs to the
/// nearest rigid body on or above the object; without one it stands still, until its transform is moved.
class Collider : public PhysicsComponent {
public:
    ~Collider() override;

    /// A trigger stops nothing. It reports the solid colliders that overlap it, where one of the two can move.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    Ref<PhysicMaterial> Material() const { return material; }
    void SetMaterial(Ref<PhysicMaterial> value) { material = value; }

    /// The body that this collider is part of, if any.
    Ref<RigidBody> AttachedBody() const;

    /// In the world, from the transform as it is now.
    virtual Bounds WorldBounds() const;
    Vector3 ClosestPointOnBounds(Vector3 point) const { return WorldBounds().ClosestPoint(point); }

    /// A point inside gives itself. A collider that is out of the simulation answers for its bounds.
    Vector3 ClosestPoint(Vector3 point) const;

    void Describe(Fields& fields) override;

protected:
    Collider();

    /// The shape's origin in the object's own space.
    virtual Vector3 ShapeCenter() const { return {}; }
    /// About the shape's origin, for a world scale. None leaves the collider without effect.
    virtual std::unique_ptr<simulation::Shape> MakeShape(Vector3 scale) const = 0;
    /// The box round that shape.
    virtual Bounds ShapeBounds(Vector3 scale) const = 0;

    /// Stores one of the values that make the shape, unless it is not finite.
    template <class T>
    void SetDimension(T& field, T value) {
        if (Accepts(IsFinite(value), "dimension")) {
            field = value;
            Reshape();
        }
    }

    void Reshape();
    simulation::Fixture& Fixture() const { return *fixture; }

private:
    friend class Physics;
    friend class RigidBody;
    friend class TouchDispatcher;

    void OnDisable() override;
    void OnDestroy() override;
    void OnHierarchyChanged() override { Invalidate(); }
    void OnLayerChanged() override { Invalidate(); }
    const RigidBody* Carrier() const override;
    void Synchronize() override;
    void Withdraw();

    bool isTrigger = false;
    Ref<PhysicMaterial> material;
    std::unique_ptr<simulation::Fixture> fixture;
    Ref<RigidBody> body;
    Vector3 shapeScale; // that the fixture's shape was made for
    bool shapeIsStale = true;
};

} // namespace host
