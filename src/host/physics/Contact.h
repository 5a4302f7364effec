#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

#include <span>

namespace host {

class Collider;
class RigidBody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal; // out of the other collider, towards one's own
};

/// Two colliders touching, as one of them sees it. The points are valid during the callback only; a contact that has
/// ended has none.
struct Contact {
    Ref<Collider> ownCollider;
    Ref<Collider> collider;   // the other one
    Ref<RigidBody> body;      // the other one's, if it has one
    Ref<Transform> transform; // that body's, or else the other collider's
    std::span<const ContactPoint> points;
    Vector3 relativeVelocity; // m/s of the other against oneself, before they met
    Vector3 impulse;          // N·s that pushed oneself away in this step
};

} // namespace host
