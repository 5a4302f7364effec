#pragma once

#include "host/physics/Contact.h"
#include "host/physics/simulation/CollisionFilter.h"
#include "host/physics/simulation/Dynamics.h"
#include "host/physics/simulation/FixtureTree.h"
#include "host/physics/simulation/WheelSolver.h"

namespace host::simulation {

class Link;

/// Two fixtures that touch after a step, the one with the lower serial first. Directions are as that one sees them.
struct Touch {
    Fixture* first;
    Fixture* second;
    int firstPoint = 0;
    int pointCount = 0;
    btVector3 relativeVelocity = Zero();
    btVector3 impulse = Zero();

    auto Key() const { return std::pair(first->serial, second->serial); }
};

struct FixtureHit {
    Fixture* fixture = nullptr;
    SurfaceHit surface;
};

/// Everything that the physics moves or collides with, without the scene: it knows no transform and calls no script.
/// It owns none of its members, which must leave before they are destroyed. All its orders follow from the order of the
/// calls and from serials, never from addresses, so the same calls give the same bits.
class Simulation {
public:
    void Add(Body& body);
    /// The body must have lost its fixtures, wheels and links.
    void Remove(Body& body);
    void Teleport(Body& body, const btTransform& pose);

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// For a fixture without a body.
    void Move(Fixture& fixture, const btTransform& pose);

    void Add(Link& link);
    void Remove(Link& link);

    CollisionFilter& Filter() { return filter; }
    /// Has a body's contacts found afresh, after a change to the filter.
    void Refilter(Body& body);
    std::span<Body* const> Bodies() const { return bodies; }

    const btVector3& Gravity() const { return gravity; }

    void Step(btScalar step);

    /// The contacts and trigger overlaps of the last step, in order of their keys. Valid until a fixture leaves.
    std::span<const Touch> Touches() const { return touches; }
    std::span<const ContactPoint> Points() const { return points; }

    const FixtureTree& Solids() const { return solids; }
    const FixtureTree& Triggers() const { return triggers; }

    /// The nearest fixture of a tree on the given layers.
    static FixtureHit Raycast(const FixtureTree& tree, const Segment& ray, std::uint32_t layers);

private:
    /// A ray that gets shorter with each fixture that it meets.
    struct NearestHit {
        Segment ray;
        std::uint32_t layers;
        FixtureHit hit;

        void Try(Fixture& fixture);
    };

    /// A contact point, on its way into a touch.
    struct Sample {
        Touch touch;
        ContactPoint point;
        int order;
    };

    FixtureTree& TreeOf(const Fixture& fixture) { return fixture.isTrigger ? triggers : solids; }
    void Follow(Body& body, const btVector3& expectedMotion);
    void WakeAround(const Fixture& fixture);

    void Accelerate(Body& body, btScalar step);
    void FindGround(const Body& body, const Motion& acceleration, btScalar step);
    void LimitMotion(Body& body, btScalar step);
    void Advance(Body& body, btScalar step);

    void CollectContacts();
    Sample SampleOf(const btManifoldPoint& point) const;
    bool InContact(const Fixture& a, const Fixture& b) const;
    void CollectOverlaps();
    void CollectOverlapsOf(Fixture& fixture);

    btVector3 gravity{0, -9.81f, 0}; // m/s²
    Dynamics dynamics;
    CollisionFilter filter;
    WheelSolver wheelSolver;
    FixtureTree solids;
    FixtureTree triggers;
    std::vector<Body*> bodies;
    std::vector<Link*> links;
    std::vector<Fixture*> walkers;
    std::vector<Fixture*> fixturesById;
    std::vector<int> freeIds;
    std::vector<Touch> touches;
    std::vector<ContactPoint> points;

    // Working space, kept so that a step allocates nothing.
    std::vector<Segment> struts;
    std::vector<Fixture*> underfoot;
    std::vector<Sample> samples;
};

} // namespace host::simulation
