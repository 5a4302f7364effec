#pragma once

#include "host/physics/simulation/Conversions.h"

namespace host {

class Transform;

/// Where an object sits on a body, or in the world.
struct Mounting {
    /// The origin is a point of the object's own space. With a carrier, this is made from local poses alone: it keeps
    /// its bits wherever the body goes, and does not suffer from interpolation or from the rounding of far positions.
    Mounting(const Transform& transform, const Transform* carrier, Vector3 origin = {});

    btTransform pose;
    Vector3 scale; // the object's world scale
};

} // namespace host
