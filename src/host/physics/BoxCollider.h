/*
 * Holds a box's centre and size and gives them to the base class through its virtual hooks. Both
 * setters go through SetDimension, which refuses values that are not finite and marks the shape
 * for rebuilding.
 */
#pragma once

#include "host/physics/Collider.h"

namespace host {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { SetDimension(center, value); }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { SetDimension(size, value); }

    void Describe(Fields& fields) override;

private:
    Vector3 ShapeCenter() const override { return center; }
    std::unique_ptr<simulation::Shape> MakeShape(Vector3 scale) const override;
    Bounds ShapeBounds(Vector3 scale) const override;

    Vector3 center;              // m
    Vector3 size = Vector3::one; // m
};

} // namespace host
