#pragma once

#include "host/physics/Collider.h"

namespace host {

/// A cylinder with round ends. Its radius takes the larger of the two scales across it.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { SetDimension(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { SetDimension(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { SetDimension(height, value); }
    Axis Direction() const { return direction; }

    void Describe(Fields& fields) override;

private:
    Vector3 ShapeCenter() const override { return center; }
    std::unique_ptr<simulation::Shape> MakeShape(Vector3 scale) const override;
    Bounds ShapeBounds(Vector3 scale) const override;

    Vector3 center;      // m
    float radius = 0.5f; // m
    float height = 2.0f; // m from end to end
    Axis direction = Axis::Y;
};

} // namespace host
