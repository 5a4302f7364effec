/*
 * Works out the pose and scale of an object relative to its carrier, or in the world when there is
 * none. The walk ends only at the carrier, which must therefore be the transform itself or one of
 * its ancestors.
 */
#include "host/physics/Mounting.h"

#include "host/scene/Transform.h"

namespace host {

Mounting::Mounting(const Transform& transform, const Transform* carrier, Vector3 origin) {
    if (!carrier) {
        pose = simulation::ToBullet(transform.TransformPoint(origin), transform.Rotation());
        scale = transform.WorldScale();
        return;
    }

    Quaternion rotation;
    scale = Vector3::one;
    const auto stretch = [&](Vector3 by) {
        origin = Scale(origin, by);
        if (by.x == by.y && by.y == by.z) {
            scale *= by.x;
            return;
        }
        // An uneven scale acts along the parent's axes, so each object axis takes the share that
        // lies along it. Turned 90 degrees about z under a scale of 2, 1, 1, an object gets 1, 2,
        // 1.
        const auto along = [&](Vector3 axis) { return Dot(Scale(rotation * axis, by), rotation * axis); };
        scale = Scale(scale, {along(Vector3::right), along(Vector3::up), along(Vector3::forward)});
    };
    for (const Transform* step = &transform; step != carrier; step = step->Parent().Get()) {
        stretch(step->LocalScale());
        origin = step->LocalPosition() + step->LocalRotation() * origin;
        rotation = step->LocalRotation() * rotation;
    }
    // Of the carrier only the scale counts, because the result is in the frame of the body, which
    // moves with the carrier's position and rotation.
    stretch(carrier->WorldScale());
    pose = simulation::ToBullet(origin, rotation);
}

} // namespace host
