/*
 * Gathers what touches what in a step, as one list of touches sorted by the serials of both
 * fixtures. CollectContacts rebuilds that list and the points from Bullet's manifolds once the
 * solver has run. InContact then searches it by halves while LimitMotion works, and
 * CollectOverlaps adds the trigger pairs after the bodies have advanced. Whatever adds to the list
 * must therefore leave it sorted.
 */
#include "host/physics/simulation/Simulation.h"

namespace host::simulation {

namespace {

constexpr btScalar widestTouch = 0.005; // m; Bullet also keeps points that are about to touch

// The lower serial goes first, so a pair has one key whichever side finds it.
Touch Between(Fixture& a, Fixture& b) {
    return a.serial < b.serial ? Touch{&a, &b} : Touch{&b, &a};
}

// Reads the velocity stored before the solver ran, so a touch tells how fast the two met, not what
// the impact left.
btVector3 ApproachAt(const Fixture& fixture, const btVector3& point) {
    if (!fixture.body)
        return Zero();
    const Motion& approach = fixture.body->approach;
    return approach.linear + approach.angular.cross(point - fixture.body->WorldCenterOfMass());
}

} // namespace

Simulation::Sample Simulation::SampleOf(const btManifoldPoint& point) const {
    Fixture& a = *fixturesById[point.m_partId0];
    const btVector3& place = point.m_positionWorldOnB;
    Touch touch = Between(a, *fixturesById[point.m_partId1]);
    // Bullet's normal points from B to A; it is turned where needed to point at the touch's first
    // fixture.
    const btVector3 normal = touch.first == &a ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    touch.relativeVelocity = ApproachAt(*touch.second, place) - ApproachAt(*touch.first, place);
    touch.impulse = normal * point.m_appliedImpulse;
    return {touch, {ToHost(place), ToHost(normal)}, static_cast<int>(samples.size())};
}

void Simulation::CollectContacts() {
    samples.clear();
    for (int index = 0; index < dynamics.ManifoldCount(); ++index) {
        const btPersistentManifold& manifold = dynamics.Manifold(index);
        for (int contact = 0; contact < manifold.getNumContacts(); ++contact) {
            const btManifoldPoint& point = manifold.getContactPoint(contact);
            if (point.getDistance() <= widestTouch || point.m_appliedImpulse > 0)
                samples.push_back(SampleOf(point));
        }
    }
    // The sort isn't stable, so the order found breaks ties among the points of one pair.
    std::ranges::sort(samples, {}, [](const Sample& sample) { return std::pair(sample.touch.Key(), sample.order); });

    touches.clear();
    points.clear();
    for (const Sample& sample : samples) {
        if (touches.empty() || touches.back().Key() != sample.touch.Key())
            touches.push_back({sample.touch.first, sample.touch.second, static_cast<int>(points.size())});
        Touch& touch = touches.back();
        // A running mean: 2 and then 4 m/s give 2 + (4 - 2) / 2 = 3. Impulses are summed instead.
        touch.relativeVelocity += (sample.touch.relativeVelocity - touch.relativeVelocity) / ++touch.pointCount;
        touch.impulse += sample.touch.impulse;
        points.push_back(sample.point);
    }
}

bool Simulation::InContact(const Fixture& a, const Fixture& b) const {
    const std::pair key{std::min(a.serial, b.serial), std::max(a.serial, b.serial)};
    return std::ranges::binary_search(touches, key, {}, &Touch::Key);
}

void Simulation::CollectOverlaps() {
    if (triggers.IsEmpty())
        return;
    for (const Body* body : bodies)
        for (Fixture* fixture : body->Fixtures())
            CollectOverlapsOf(*fixture);
    for (Fixture* walker : walkers)
        CollectOverlapsOf(*walker);

    // A pair of which both can move has been found from either side.
    std::ranges::sort(touches, {}, &Touch::Key);
    touches.erase(std::ranges::unique(touches, {}, &Touch::Key).begin(), touches.end());
}

// Triggers search the solids and solids the triggers, so two triggers never pair up.
void Simulation::CollectOverlapsOf(Fixture& fixture) {
    (fixture.isTrigger ? solids : triggers).InBox(fixture.Bounds(), [&](Fixture& other) {
        if (filter.Allows(fixture, other) && fixture.Overlaps(other))
            touches.push_back(Between(fixture, other));
    });
}

} // namespace host::simulation
