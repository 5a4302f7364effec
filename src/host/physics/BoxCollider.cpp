/*
 * Turns a centre and a size into a box shape for the simulation and into bounds that match it.
 */
#include "host/physics/BoxCollider.h"

#include "host/assets/Fields.h"
#include "host/physics/simulation/Conversions.h"
#include "host/physics/simulation/Shape.h"

namespace host {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("size", size);
}

std::unique_ptr<simulation::Shape> BoxCollider::MakeShape(Vector3 scale) const {
    return simulation::MakeBox(simulation::ToBullet(Scale(size, scale)));
}

Bounds BoxCollider::ShapeBounds(Vector3 scale) const {
    // Abs undoes a mirrored axis: size 2 at scale -3 spans 6, not -6.
    return Bounds::FromSize({}, Abs(Scale(size, scale)));
}

} // namespace host
