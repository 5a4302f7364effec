/*
 * Derives a capsule's extents from radius, height and direction, and builds the simulation's shape
 * from those same extents, so that the two agree.
 */
#include "host/physics/CapsuleCollider.h"

#include "host/assets/Fields.h"
#include "host/physics/simulation/Shape.h"

namespace host {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("radius", radius);
    fields("height", height);
    fields("direction", direction);
}

std::unique_ptr<simulation::Shape> CapsuleCollider::MakeShape(Vector3 scale) const {
    const int axis = static_cast<int>(direction);
    const Vector3 extents = ShapeBounds(scale).extents;
    return simulation::MakeCapsule(extents[(axis + 1) % 3], 2.0f * extents[axis], axis);
}

Bounds CapsuleCollider::ShapeBounds(Vector3 scale) const {
    const int axis = static_cast<int>(direction);
    const Vector3 radii = Abs(scale * radius);
    Vector3 extents = Vector3::one * Max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]);
    // With radius 0.5, height 2, axis Y and scale (1, 3, 2), the radius is max(1, 0.5) = 1 and the
    // half height max(3, 1) = 3.
    extents[axis] = Max(std::abs(height * scale[axis]) * 0.5f, extents[axis]);
    return {{}, extents};
}

} // namespace host
