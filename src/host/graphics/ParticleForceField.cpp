/*
 * Works out the pull or push of a force field at a world point, fading linearly with distance.
 */
#include "host/graphics/ParticleForceField.h"

#include "host/assets/Fields.h"
#include "host/scene/Transform.h"

namespace host {

Vector3 ParticleForceField::AccelerationAt(const Vector3& point) const {
    const Vector3 outwards = point - Transform().Position();
    const float distance = outwards.Magnitude();
    // Written so that a NaN distance and a range of zero also end here, which keeps the division
    // below from dividing by zero. With range 10, a point 2.5 away gets 0.75 of the full
    // acceleration.
    if (!(distance < range))
        return {};
    return (outwards.Normalized() * push + Transform().TransformDirection(wind)) * (1.0f - distance / range);
}

void ParticleForceField::Describe(Fields& fields) {
    fields("range", range);
    fields("push", push);
    fields("wind", wind);
}

} // namespace host
