/*
 * Takes bodies, fixtures and links in and out, and keeps the lists, the search trees and Bullet's
 * world in agreement. A fixture always enters a tree; besides that it joins its body or, if it has
 * none and is solid, becomes an obstacle. Changes to solid fixtures wake the sleepers around them.
 * Raycasts need only a tree, and no simulation.
 */
#include "host/physics/simulation/Simulation.h"

#include "host/physics/simulation/Link.h"

namespace host::simulation {

namespace {

constexpr btScalar wheelReach = 2; // m around a body's colliders within which its wheels may stand

} // namespace

void Simulation::Add(Body& body) {
    bodies.push_back(&body);
    dynamics.Add(body);
    body.Wake();
}

void Simulation::Remove(Body& body) {
    std::erase(bodies, &body);
    dynamics.Remove(body);
    body.acceleration = body.jointLoad = {};
}

void Simulation::Teleport(Body& body, const btTransform& pose) {
    // Comes before the move, while the fixtures still stand where others may be resting on them.
    for (const Fixture* fixture : body.Fixtures())
        WakeAround(*fixture);
    body.SetPose(pose);
    body.Wake();
    Follow(body, Zero());
}

void Simulation::Follow(Body& body, const btVector3& expectedMotion) {
    const btTransform pose = body.Pose();
    for (Fixture* fixture : body.Fixtures()) {
        fixture->pose = pose * fixture->local;
        TreeOf(*fixture).Update(*fixture, expectedMotion);
    }
}

void Simulation::Add(Fixture& fixture) {
    // An id is an index into fixturesById, and freed ones are used again before the list grows. If
    // 1 of 0, 1 and 2 is removed, the next fixture gets 1, not 3.
    if (freeIds.empty()) {
        freeIds.push_back(static_cast<int>(fixturesById.size()));
        fixturesById.emplace_back();
    }
    fixture.id = freeIds.back();
    freeIds.pop_back();
    fixturesById[fixture.id] = &fixture;

    fixture.filter = &filter;
    fixture.shape->Native().setUserPointer(&fixture);
    // Must be set before the insertion, which takes its bounds from the fixture.
    fixture.pose = fixture.body ? fixture.body->Pose() * fixture.local : fixture.local;
    TreeOf(fixture).Insert(fixture);
    if (fixture.body) {
        dynamics.ForgetContacts(fixture.body->Native());
        fixture.body->Attach(fixture);
    } else if (!fixture.isTrigger) {
        dynamics.AddObstacle(fixture);
    }
    if (fixture.walks)
        walkers.push_back(&fixture);
    WakeAround(fixture);
}

void Simulation::Remove(Fixture& fixture) {
    WakeAround(fixture);
    // A wheel remembers the fixture it stands on, and would otherwise keep a pointer to one that
    // may be destroyed.
    for (const Body* body : bodies)
        for (Wheel* wheel : body->Wheels())
            if (wheel->ground.fixture == &fixture)
                wheel->ground = {};

    if (fixture.body) {
        dynamics.ForgetContacts(fixture.body->Native());
        fixture.body->Detach(fixture);
    } else if (fixture.obstacle) {
        dynamics.RemoveObstacle(fixture);
    }
    std::erase(walkers, &fixture);
    TreeOf(fixture).Remove(fixture);
    freeIds.push_back(std::exchange(fixture.id, -1));
}

void Simulation::Move(Fixture& fixture, const btTransform& pose) {
    WakeAround(fixture);
    fixture.pose = fixture.local = pose;
    TreeOf(fixture).Update(fixture, Zero());
    if (fixture.obstacle)
        dynamics.MoveObstacle(fixture);
    // The first call woke what was near the old place, this one wakes what is near the new.
    WakeAround(fixture);
}

/// A sleeping body would not notice that what it rests on has gone, or that something now stands in it.
void Simulation::WakeAround(const Fixture& fixture) {
    if (fixture.isTrigger)
        return;
    btDbvtVolume range = fixture.Bounds();
    range.Expand({wheelReach, wheelReach, wheelReach});
    for (Body* body : bodies) {
        // Relies on every listed body having a broadphase handle, which Bullet gives to an object
        // that joins a world.
        const btBroadphaseProxy& proxy = *body->Native().getBroadphaseHandle();
        if (!body->IsAwake() && Intersect(range, btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax)))
            body->Wake();
    }
}

void Simulation::Add(Link& link) {
    links.push_back(&link);
    dynamics.Add(link.Native(), link.Settings().enableCollision);
    link.WakeBodies();
    // Body B is the link's own body. Dropping its contacts is enough, as any contact between the
    // joined pair is among them.
    dynamics.ForgetContacts(link.Native().getRigidBodyB());
}

void Simulation::Remove(Link& link) {
    std::erase(links, &link);
    dynamics.Remove(link.Native());
    // A sleeping body that hung from the link would otherwise stay in mid-air.
    link.WakeBodies();
}

void Simulation::Refilter(Body& body) {
    dynamics.ForgetContacts(body.Native());
    body.Wake();
}

FixtureHit Simulation::Raycast(const FixtureTree& tree, const Segment& ray, std::uint32_t layers) {
    NearestHit nearest{ray, layers};
    // The tree reads the length of this very ray at each box. After a hit at 12 m of a 100 m ray,
    // boxes that begin farther away are skipped.
    tree.AlongRay(nearest.ray, [&](Fixture& fixture) { nearest.Try(fixture); });
    return nearest.hit;
}

void Simulation::NearestHit::Try(Fixture& fixture) {
    if ((layers >> fixture.layer & 1) == 0)
        return;
    // The ray already ends at the best hit, so a later surface can only be nearer or equally far.
    // For equal ones the serial decides, whatever order the tree visits them in: 9 replaces 7, but
    // 4 does not.
    const std::optional<SurfaceHit> surface = fixture.Raycast(ray);
    // Of two surfaces in one plane the newer is taken, as a patch that is laid on the ground lies on top of it.
    if (!surface || (hit.fixture && surface->distance == ray.length && fixture.serial < hit.fixture->serial))
        return;
    hit = {&fixture, *surface};
    ray.length = surface->distance;
}

} // namespace host::simulation
