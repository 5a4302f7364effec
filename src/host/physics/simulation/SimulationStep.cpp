#include "host/physics/simulation/Simulation.h"

#include "host/physics/simulation/Link.h"

namespace host::simulation {

namespace {

constexpr btScalar longestBlindMotion = 0.1; // m in a step; a body that moves less cannot get deep into anything
constexpr btScalar impactDepth = 0.04;       // m that a fast body may sink in, so that the next step finds the contact
constexpr btScalar pivotDepth = 0.12; // m, once it touches: it may swing round a corner, but not on through the other

} // namespace

void Simulation::Step(btScalar step) {
    triggers.Rebalance();
    if (solids.Rebalance())
        dynamics.Rebalance();

    for (Link* link : links) {
        if (Body* moved = link->CatchUp())
            Teleport(*moved, moved->Pose());
        link->BeginStep();
    }
    for (Body* body : bodies)
        Accelerate(*body, step);
    dynamics.Solve(step);
    for (Link* link : links)
        link->FinishStep();
    CollectContacts();

    for (Body* body : bodies)
        LimitMotion(*body, step);
    for (Body* body : bodies)
        Advance(*body, step);
    dynamics.UpdateSleep(step);
    CollectOverlaps();
}

void Simulation::Accelerate(Body& body, btScalar step) {
    Motion acceleration = std::exchange(body.acceleration, {});
    const Motion jointAcceleration = body.Response(std::exchange(body.jointLoad, {}));
    body.freeFraction = 1;
    if (!body.IsMoving()) {
        body.SetVelocity(body.approach = {});
        return;
    }

    body.ApplyDrag(step);
    if (body.Settings().useGravity)
        acceleration.linear += gravity;
    Motion velocity = body.Velocity();
    if (body.Wheels().empty()) {
        velocity.Add(acceleration, step);
    } else {
        // Joints are solved after the wheels, which would let a trailer drag a braked car a little in every step. So
        // the wheels reckon with the pull of the last step, and it is taken out again for Bullet to find anew.
        acceleration.Add(jointAcceleration, 1);
        FindGround(body, acceleration, step);
        velocity = wheelSolver.Solve(body, acceleration, gravity.length(), step);
        velocity.Add(jointAcceleration, -step);
    }
    body.SetVelocity(velocity);
    body.approach = body.Velocity();
}

void Simulation::FindGround(const Body& body, const Motion& acceleration, btScalar step) {
    // A ray reaches as far as its wheel may fall in this step, or a fast landing would begin under the ground.
    struts.clear();
    btDbvtVolume range = btDbvtVolume::FromCR(body.WorldCenterOfMass(), 0);
    for (const Wheel* wheel : body.Wheels()) {
        Segment& strut = struts.emplace_back(wheel->Strut());
        const btVector3 velocity = body.PointVelocity(strut.origin) + acceleration.linear * step;
        strut.length += std::max<btScalar>(velocity.dot(strut.direction) * step, 0);
        const btVector3 ends[] = {strut.origin, strut.At(strut.length)};
        Merge(range, btDbvtVolume::FromPoints(ends, 2), range);
    }

    // One search of the tree serves all the wheels.
    underfoot.clear();
    solids.InBox(range, [&](Fixture& fixture) {
        if (fixture.body != &body)
            underfoot.push_back(&fixture);
    });
    for (std::size_t index = 0; index < struts.size(); ++index) {
        Wheel& wheel = *body.Wheels()[index];
        NearestHit nearest{struts[index], filter.MaskOf(wheel.layer)};
        for (Fixture* fixture : underfoot)
            nearest.Try(*fixture);
        wheel.ground = {};
        if (nearest.hit.fixture)
            wheel.Touch(struts[index], *nearest.hit.fixture, nearest.hit.surface);
    }
}

/// Bullet finds contacts only where bodies already overlap, and a fast car covers more than a metre in a step. Such a
/// body is stopped short, just inside the first thing in its way, and keeps its velocity for the impact.
void Simulation::LimitMotion(Body& body, btScalar step) {
    const btVector3 motion = body.Velocity().linear * step;
    if (motion.length() < longestBlindMotion)
        return;
    for (const Fixture* fixture : body.Fixtures()) {
        if (fixture->isTrigger)
            continue;
        const btCollisionShape& shape = fixture->shape->Native();
        const btVector3 extents = SweptBounds(shape, btTransform::getIdentity(), Zero()).Extents();
        const btScalar deepest = extents[extents.minAxis()] / 2;
        solids.InBox(SweptBounds(shape, fixture->pose, motion), [&](const Fixture& other) {
            if (!filter.Allows(*fixture, other) ||
                (other.body && !body.Native().checkCollideWith(&other.body->Native())))
                return;
            const btVector3 relative = other.body ? motion - other.body->Velocity().linear * step : motion;
            if (relative.length() < longestBlindMotion ||
                !Intersect(SweptBounds(shape, fixture->pose, relative), other.Bounds()))
                return;
            const btScalar depth = std::min(InContact(*fixture, other) ? pivotDepth : impactDepth, deepest);
            const std::optional<SweepHit> hit = fixture->Sweep(fixture->pose, relative, other, depth);
            if (!hit || hit->fraction <= 0)
                return;
            body.freeFraction = std::min(body.freeFraction, hit->fraction);
            if (other.body)
                other.body->freeFraction = std::min(other.body->freeFraction, hit->fraction);
        });
    }
}

void Simulation::Advance(Body& body, btScalar step) {
    if (!body.IsMoving()) {
        for (Wheel* wheel : body.Wheels())
            wheel->spin = 0;
        return;
    }
    body.Integrate(step * body.freeFraction);
    Follow(body, body.Velocity().linear * step);
    for (Wheel* wheel : body.Wheels())
        wheel->FinishStep(step);
}

} // namespace host::simulation
