/*
 * Answers ray and sphere queries from the simulation's two trees, and sets which colliders and
 * layers ignore each other. Queries pass on pending changes first, then test the fixtures and
 * write the results to the caller's memory. A change to the filter goes straight to the simulation
 * and is followed by a refilter of the bodies it may concern.
 */
#include "host/physics/Physics.h"

#include "host/physics/Collider.h"
#include "host/physics/PhysicsSystem.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Transform.h"
#include "host/system/Errors.h"

namespace host {

using simulation::Fixture;
using simulation::FixtureHit;
using simulation::Segment;
using simulation::Simulation;
using simulation::ToBullet;
using simulation::ToHost;

namespace {

constexpr float longestRay = 1e7f; // m; beyond any world, yet short enough to calculate with

// Turns a command into a ray of unit direction and limited length, or nothing if it cannot hit. A
// direction of 0, 0, 5 with an infinite distance becomes 0, 0, 1 over 1e7 m. The negated
// comparison also turns away a distance that is not a number, which `distance < 0` would let
// through.
std::optional<Segment> SegmentOf(const RaycastCommand& ray) {
    const btVector3 direction = ToBullet(ray.direction);
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || direction.isZero() || !(ray.distance >= 0.0f))
        return {};
    return Segment{ToBullet(ray.origin), direction.normalized(), Min(ray.distance, longestRay)};
}

/// Visits the tree of the solids, and that of the triggers if they are wanted.
template <class Visit>
void ForEachTree(Triggers triggers, Visit visit) {
    // This flushes the pending changes, so it has to come before either tree is read.
    const Simulation& world = PhysicsSystem::Current();
    visit(world.Solids());
    if (triggers == Triggers::Include)
        visit(world.Triggers());
}

/// Keeps the least `list.size()` items that it is offered, in order, and returns the new count.
template <class T, class Key>
int InsertInOrder(std::span<T> list, int count, const T& item, Key key) {
    // Equal keys keep the order in which they came. The end of the list is reached only when it is
    // full of items that go first, or has no room at all.
    const auto place = std::ranges::upper_bound(list.first(count), key(item), {}, key);
    if (place == list.end())
        return count;
    // The count grows before the shift, so that the last item has a place to move to. In a full
    // list the last one drops out: offering 4 to 2, 5, 9 leaves 2, 4, 5.
    count = Min(count + 1, static_cast<int>(list.size()));
    std::shift_right(place, list.begin() + count, 1);
    *place = item;
    return count;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= Layers::count)
        ThrowIndexError(layer, Layers::count);
}

RaycastHit HitOf(const FixtureHit& hit, const Segment& ray) {
    if (!hit.fixture)
        return {};
    Collider& collider = *hit.fixture->collider;
    // A fixture without a body belongs to no `RigidBody`, and the hit then names the collider's
    // own transform.
    const Ref<RigidBody> body = hit.fixture->body ? collider.AttachedBody() : nullptr;
    return {collider,
            body,
            body ? body->Transform() : collider.Transform(),
            ToHost(ray.At(hit.surface.distance)),
            ToHost(hit.surface.normal),
            static_cast<float>(hit.surface.distance)};
}

} // namespace

Vector3 Physics::Gravity() {
    return ToHost(PhysicsSystem::Get().Simulation().Gravity());
}

RaycastHit Physics::Raycast(Vector3 origin, Vector3 direction, float distance, LayerMask mask, Triggers triggers) {
    std::optional<Segment> ray = SegmentOf({origin, direction, distance});
    if (!ray)
        return {};
    FixtureHit nearest;
    ForEachTree(triggers, [&](const simulation::FixtureTree& tree) {
        if (const FixtureHit hit = Simulation::Raycast(tree, *ray, mask.value); hit.fixture) {
            nearest = hit;
            // The ray now ends at this hit, so the second tree can only replace it with one that
            // is no farther. After a solid at 5 m, a trigger at 8 m is out of reach.
            ray->length = hit.surface.distance;
        }
    });
    return HitOf(nearest, *ray);
}

RaycastHit Physics::Raycast(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    return Raycast(ray.origin, ray.direction, distance, mask, triggers);
}

// Two equal points give a direction of zero, and so no hit, even inside a collider.
RaycastHit Physics::Linecast(Vector3 from, Vector3 to, LayerMask mask, Triggers triggers) {
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

int Physics::RaycastAll(const RaycastCommand& command, std::span<RaycastHit> hits) {
    // Comes before the check of the ray, so that a refused ray leaves no old hits behind either.
    std::ranges::fill(hits, RaycastHit{});
    const std::optional<Segment> ray = SegmentOf(command);
    if (!ray)
        return 0;
    // The serial decides between hits at the same distance, so the result does not depend on the
    // order in which the tree is walked.
    const auto order = [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); };
    int count = 0;
    ForEachTree(command.triggers, [&](const simulation::FixtureTree& tree) {
        tree.AlongRay(*ray, [&](Fixture& fixture) {
            if (!command.mask.Has(fixture.layer))
                return;
            if (const std::optional<simulation::SurfaceHit> hit = fixture.Raycast(*ray))
                count = InsertInOrder(hits, count, HitOf({&fixture, *hit}, *ray), order);
        });
    });
    return count;
}

void Physics::RaycastBatch(std::span<const RaycastCommand> rays, std::span<RaycastHit> hits, int maxHits) {
    // The sign is tested first, as a negative count would turn into a huge one in the unsigned
    // product. Three rays with two hits each need room for six, and the last ray writes to places
    // 4 and 5.
    if (maxHits < 0 || hits.size() < rays.size() * maxHits)
        throw std::invalid_argument("A batch of rays needs room for all its hits");
    for (std::size_t index = 0; index < rays.size(); ++index)
        RaycastAll(rays[index], hits.subspan(index * maxHits, maxHits));
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, LayerMask mask,
                           Triggers triggers) {
    // A radius of zero is valid and finds what touches the point; one that is not a number finds
    // nothing.
    if (!IsFinite(center) || !(radius >= 0.0f))
        return 0;
    const btVector3 point = ToBullet(center);
    const btScalar reach = Min(radius, longestRay);
    // Sorting by serial also decides who stays when `found` is too short: the lowest serials do.
    // Places past the returned count are left as they were.
    const auto order = [](const Ref<Collider>& collider) { return collider->Serial(); };
    int count = 0;
    ForEachTree(triggers, [&](const simulation::FixtureTree& tree) {
        tree.InBox(btDbvtVolume::FromCR(point, reach), [&](const Fixture& fixture) {
            // The tree only compares boxes, so the true distance is tested here. With a radius of
            // 1, a closest point 0.9 away along both x and y is inside the box, but at 1.27 from
            // the centre it is outside the sphere.
            if (mask.Has(fixture.layer) && fixture.ClosestPoint(point, reach).distance(point) <= reach)
                count = InsertInOrder(found, count, Ref(fixture.collider), order);
        });
    });
    return count;
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (IsCollisionIgnored(a, b) == ignore)
        return;
    Simulation& world = PhysicsSystem::Get().Simulation();
    // The filter has to change before the bodies are refiltered, or they would be judged by the
    // old rule.
    world.Filter().IgnoreColliders(a.Serial(), b.Serial(), ignore);
    for (const Fixture* fixture : {a.fixture.get(), b.fixture.get()})
        if (fixture->IsSimulated() && fixture->body)
            world.Refilter(*fixture->body);
}

bool Physics::IsCollisionIgnored(const Collider& a, const Collider& b) {
    return PhysicsSystem::Get().Simulation().Filter().IgnoresColliders(a.Serial(), b.Serial());
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // This check also throws for a bad layer number, before anything has been changed.
    if (IsLayerCollisionIgnored(a, b) == ignore)
        return;
    Simulation& world = PhysicsSystem::Get().Simulation();
    world.Filter().IgnoreLayers(a, b, ignore);
    // Colliders on the two layers may belong to any body, so all of them are refiltered.
    for (simulation::Body* body : world.Bodies())
        world.Refilter(*body);
}

bool Physics::IsLayerCollisionIgnored(int a, int b) {
    CheckLayer(a);
    CheckLayer(b);
    return PhysicsSystem::Get().Simulation().Filter().IgnoresLayers(a, b);
}

} // namespace host
