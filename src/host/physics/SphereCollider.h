#pragma once

#include "host/physics/Collider.h"

namespace host {

/// A sphere, which takes the largest of its object's three scales.
class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { SetDimension(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { SetDimension(radius, value); }

    Bounds WorldBounds() const override;

    void Describe(Fields& fields) override;

private:
    Vector3 ShapeCenter() const override { return center; }
    std::unique_ptr<simulation::Shape> MakeShape(Vector3 scale) const override;
    Bounds ShapeBounds(Vector3 scale) const override;

    Vector3 center;      // m
    float radius = 0.5f; // m
};

} // namespace host
