/*
 * Sizes a sphere through ShapeBounds alone, so that the shape and the world bounds agree.
 */
#include "host/physics/SphereCollider.h"

#include "host/assets/Fields.h"
#include "host/physics/simulation/Shape.h"
#include "host/scene/Transform.h"

namespace host {

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("radius", radius);
}

Bounds SphereCollider::WorldBounds() const {
    return {Transform().TransformPoint(center), ShapeBounds(Transform().WorldScale()).extents};
}

std::unique_ptr<simulation::Shape> SphereCollider::MakeShape(Vector3 scale) const {
    return simulation::MakeSphere(ShapeBounds(scale).extents.x);
}

Bounds SphereCollider::ShapeBounds(Vector3 scale) const {
    // A scale of (1, -3, 2) and a radius of 0.5 give 0.5, 1.5 and 1, so the sphere's radius is
    // 1.5.
    const Vector3 radii = Abs(scale * radius);
    return {{}, Vector3::one * Max(Max(radii.x, radii.y), radii.z)};
}

} // namespace host
