#include "host/physics/CharacterController.h"

#include "host/assets/Fields.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsSystem.h"
#include "host/scene/Time.h"
#include "host/scene/Transform.h"

namespace host {

namespace {

using simulation::Fixture;
using simulation::SweepHit;

constexpr btScalar skin = 0.005;      // m kept clear of what was hit, so that the next sweep starts free
constexpr btScalar ledgeProbe = 0.02; // m past an edge at which its top is felt for
constexpr int mostSlides = 4;         // surfaces that one motion may glance off

/// One move of a capsule through the solids, tried out before the object is moved.
class Walk {
public:
    Walk(const simulation::Simulation& world, const Fixture& capsule, btScalar levelEnough)
        : world(world), capsule(capsule), levelEnough(levelEnough) {}

    /// Goes as far as it can, and slides along what it meets.
    void Slide(btVector3 motion) {
        const bool falling = motion.y() < 0;
        for (int slide = 0; slide < mostSlides && !motion.fuzzyZero(); ++slide) {
            const std::optional<SweepHit> hit = Advance(motion);
            if (!hit)
                return;
            btVector3 normal = hit->normal;
            if (falling && CanStandOn(*hit)) {
                grounded = true;
                return;
            }
            if (!falling && normal.y() > 0 && normal.y() < levelEnough) {
                // Too steep to walk up: it counts as a wall.
                normal = btVector3(normal.x(), 0, normal.z()).normalized();
                blocked = true;
            }
            blocked = blocked || normal.y() <= 0;
            motion *= 1 - hit->fraction;
            motion -= normal * motion.dot(normal);
        }
    }

    /// Up, across and down again. False if that does not end on a ledge that is low and level enough.
    bool StepOver(const btVector3& motion, btScalar height) {
        const btScalar soles = capsule.Bounds().Mins().y();
        Advance({0, height, 0});
        const btScalar risen = offset.y();
        Slide(motion);
        const std::optional<SweepHit> landing = Advance({0, -risen - 2 * skin, 0});
        grounded = landing && landing->point.y() <= soles + height && CanStandOn(*landing);
        return grounded;
    }

    btVector3 offset = simulation::Zero();
    bool grounded = false;
    bool blocked = false;

private:
    std::optional<SweepHit> Advance(const btVector3& motion) {
        const btTransform from = simulation::Translation(offset) * capsule.pose;
        std::optional<SweepHit> first;
        world.Solids().InBox(simulation::SweptBounds(capsule.shape->Native(), from, motion), [&](const Fixture& other) {
            if (&other == &capsule || !capsule.filter->Allows(capsule, other))
                return;
            const std::optional<SweepHit> hit = capsule.Sweep(from, motion, other, 0);
            if (hit && (!first || hit->fraction < first->fraction))
                first = hit;
        });
        // Backing off along the motion, and not along the normal, keeps a walker from drifting down a slope.
        if (first)
            first->fraction = std::max<btScalar>(first->fraction - skin / motion.length(), 0);
        offset += motion * (first ? first->fraction : 1);
        return first;
    }

    /// The round foot meets the edge of a kerb at a slant, however level its top is.
    bool CanStandOn(const SweepHit& hit) const {
        if (hit.normal.y() >= levelEnough)
            return true;
        const btVector3 inwards = -btVector3(hit.normal.x(), 0, hit.normal.z()).normalized();
        const simulation::Segment probe{
            hit.point + (inwards + btVector3(0, 1, 0)) * ledgeProbe, {0, -1, 0}, 2 * ledgeProbe};
        const simulation::FixtureHit top = world.Raycast(world.Solids(), probe, capsule.filter->MaskOf(capsule.layer));
        return hit.normal.y() > 0 && top.fixture && top.surface.normal.y() >= levelEnough;
    }

    const simulation::Simulation& world;
    const Fixture& capsule;
    btScalar levelEnough; // the least y of a normal that can be stood on
};

} // namespace

CharacterController::CharacterController() {
    Fixture().walks = true;
}

void CharacterController::Move(Vector3 motion) {
    const simulation::Simulation& world = PhysicsSystem::Current();
    if (!Accepts(IsFinite(motion), "motion") || !Fixture().IsSimulated())
        return;
    const btVector3 across{motion.x, 0, motion.z};
    const btScalar levelEnough = std::cos(slopeLimit * degreesToRadians);

    Walk level(world, Fixture(), levelEnough);
    level.Slide(across);
    Walk raised(world, Fixture(), levelEnough);
    const bool steps = level.blocked && grounded && raised.StepOver(across, stepOffset) &&
                       raised.offset.dot(across) > level.offset.dot(across);
    Walk& walk = steps ? raised : level;
    walk.Slide({0, motion.y, 0});

    // Whoever walks downhill or off a kerb keeps to the ground, in place of hopping down.
    if (grounded && !walk.grounded && motion.y < 0.0f) {
        Walk lower = walk;
        lower.Slide({0, -stepOffset, 0});
        if (lower.grounded) {
            walk.offset = lower.offset;
            walk.grounded = true;
        }
    }
    grounded = walk.grounded;
    Transform().Translate(simulation::ToHost(walk.offset), Space::World);
}

bool CharacterController::SimpleMove(Vector3 velocity) {
    const float time = Time::DeltaTime();
    fallSpeed = (grounded ? 0.0f : fallSpeed) - Physics::Gravity().y * time;
    if (time > 0.0f)
        Move(Vector3{velocity.x, -fallSpeed, velocity.z} * time);
    return grounded;
}

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("stepOffset", stepOffset);
    fields("slopeLimit", slopeLimit);
}

} // namespace host
