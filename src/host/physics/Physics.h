#pragma once

#include "host/math/Ray.h"
#include "host/scene/Layers.h"
#include "host/scene/Ref.h"

#include <span>

namespace host {

class Collider;
class RigidBody;
class Transform;

/// Whether a query finds trigger colliders.
enum class Triggers : bool { Ignore, Include };

/// Where a ray met a collider. All zero, and false, when it met none.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<RigidBody> body;      // the collider's, if it has one
    Ref<Transform> transform; // that body's, or else the collider's
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f; // m

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// One ray of a batch.
struct RaycastCommand {
    Vector3 origin;
    Vector3 direction;
    float distance = infinity; // m
    LayerMask mask = LayerMask::All();
    Triggers triggers = Triggers::Include;
};

/// The world's physics: its gravity, who collides with whom, and the queries.
///
/// Queries see every change made so far, and bodies where the last step left them. A ray's direction may have any
/// length but zero. It passes out of a collider that it starts in, and one that is not finite hits nothing.
class Physics {
public:
    /// In m/s².
    static Vector3 Gravity();

    static RaycastHit Raycast(Vector3 origin, Vector3 direction, float distance = infinity,
                              LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
    static RaycastHit Raycast(const Ray& ray, float distance = infinity, LayerMask mask = LayerMask::All(),
                              Triggers triggers = Triggers::Include);
    static RaycastHit Linecast(Vector3 from, Vector3 to, LayerMask mask = LayerMask::All(),
                               Triggers triggers = Triggers::Include);

    /// Fills `hits` with the nearest colliders on a ray, nearest first, empties the rest and returns how many it found.
    static int RaycastAll(const RaycastCommand& ray, std::span<RaycastHit> hits);

    /// `RaycastAll` for each ray, whose hits start at its index times `maxHits`. Throws when `hits` is too short.
    static void RaycastBatch(std::span<const RaycastCommand> rays, std::span<RaycastHit> hits, int maxHits = 1);

    /// Fills the front of `found` with colliders that touch a sphere, the oldest first, and returns how many.
    static int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found,
                             LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

    /// Lasts until it is undone or one of the two is destroyed. Triggers heed it too.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool IsCollisionIgnored(const Collider& a, const Collider& b);

    /// Wheels and triggers heed it too. Throws for a number that is no layer.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool IsLayerCollisionIgnored(int a, int b);
};

} // namespace host
