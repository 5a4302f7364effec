/*
 * Runs small scenes through the physics engine and compares the resulting poses, velocities and
 * callbacks with values worked out by hand. A test places bodies with the fixture helpers,
 * advances the world by frames, seconds or single steps, and reads the state back from the bodies
 * or transforms. Contact tests go through a script that logs each callback as text, and joint
 * tests share a hitch whose other end may be a body or the world. Tests that loop over cases start
 * each pass with NewWorld, so bodies left by one case cannot disturb the next.
 */
#include "host/physics/PhysicsTest.h"

#include "host/physics/ConfigurableJoint.h"
#include "host/physics/Contact.h"
#include "host/physics/HingeJoint.h"
#include "host/physics/PhysicMaterial.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/Script.h"
#include "host/scene/Templates.h"
#include "support/Allocations.h"

#include <fmt/format.h>

namespace host {
namespace {

using testing::ElementsAre;

// The numbers below hold for a step of 0.02 s: a body at 10 m/s is expected to move 0.2 m in one
// step.
constexpr float step = Time::FixedDeltaTime();

class RigidBodyTest : public PhysicsTest {
protected:
    // Gravity and angular drag would add to the motion. With both off, what a test applies
    // accounts for the whole velocity.
    static Ref<RigidBody> FloatingCrate(Vector3 position = {}) {
        const auto body = Crate(position);
        body->SetUseGravity(false);
        body->SetAngularDrag(0.0f);
        return body;
    }
};

TEST_F(RigidBodyTest, ForceModesActForOneStep) {
    // A solid cube has an inertia of mass times side squared over 6, so 10 kg and 1 m give 1.667.
    constexpr float inertia = 10.0f / 6.0f;
    const struct {
        ForceMode mode;
        // The last value is the spin from a push one metre off centre. An acceleration is scaled
        // by the mass to become a force, so its torque is 10 and the spin 0.02 * 10 / 1.667 =
        // 0.12, against 0.02 for AddTorque, which ignores the inertia in that mode.
        float speed, spin, spinAtPoint;
    } cases[] = {{ForceMode::Force, step / 10.0f, step / inertia, step / inertia},
                 {ForceMode::Impulse, 1.0f / 10.0f, 1.0f / inertia, 1.0f / inertia},
                 {ForceMode::Acceleration, step, step, step * 10.0f / inertia}};
    for (const auto& [mode, speed, spin, spinAtPoint] : cases) {
        NewWorld();
        const auto turned = FloatingCrate({5.0f, 0.0f, 0.0f});
        // The quarter turn makes the body's own forward the world's right, so a force applied in
        // world space by mistake would show up along z.
        turned->Transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        turned->AddRelativeForce(Vector3::forward, mode);
        turned->AddTorque(Vector3::up, mode);
        const auto pushed = FloatingCrate();
        pushed->AddForceAtPosition(Vector3::right, Vector3::forward, mode);
        RunFrames(3);

        EXPECT_THAT(turned->Velocity(), IsNear(Vector3::right * speed, 1e-6f));
        EXPECT_NEAR(turned->AngularVelocity().y, spin, 1e-6f);
        EXPECT_NEAR(pushed->Velocity().x, speed, 1e-6f);
        EXPECT_NEAR(pushed->AngularVelocity().y, spinAtPoint, 1e-6f);
    }
}

TEST_F(RigidBodyTest, DragIsARatePerSecond) {
    const auto body = FloatingCrate();
    body->SetDrag(0.5f);
    body->SetVelocity(Vector3::right);
    RunSeconds(2.0);
    // The exact decay is exp(-0.5 * 2) = 0.368. Multiplying by 1 - 0.5 * 0.02 in each of 100 steps
    // gives 0.366, which the tolerance admits.
    EXPECT_NEAR(body->Velocity().x, std::exp(-1.0f), 0.005f);
}

TEST_F(RigidBodyTest, MovingTheCentreOfMassMovesNothingUntilItTips) {
    Ground();
    const auto body = Crate({0.0f, 0.5f, 0.0f});
    int steps = 0;
    // Runs once per step and switches x between 0.01 and 0, so the centre really changes each
    // time. The transform must stay put, since only the point about which the body turns has
    // moved.
    RunAwake(body, 1.0, [&] { body->SetCenterOfMass({++steps % 2 * 0.01f, -0.3f, 0.2f}); });
    EXPECT_THAT(body->Transform().Position(), IsNear(Vector3{0.0f, 0.5f, 0.0f}, 0.005f));

    // The crate's base ends 0.5 m from its middle, so a centre at 0.8 m lies beyond the edge and
    // gravity tips it towards z.
    body->SetCenterOfMass({0.0f, 0.0f, 0.8f});
    RunAwake(body, 0.5);
    EXPECT_GT(body->Transform().Up().z, 0.2f);
}

TEST_F(RigidBodyTest, InterpolatedTransformMovesEvenlyAndSurvivesBeingMeasured) {
    const auto body = FloatingCrate();
    body->SetInterpolation(Interpolation::Interpolate);
    body->SetVelocity({10.0f, 0.0f, 0.0f});
    body->SetAngularVelocity(Vector3::up);
    // Frames of 7 ms do not line up with steps of 20 ms, so most frames show a pose between two
    // steps. The first five get past the start, before there are two poses to blend.
    RunFrames(5, 0.007);
    Transform& transform = body->Transform();
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        // The bounds of a unit cube measure one metre only while it is unrotated. Turning the
        // transform and putting it back must not disturb the interpolation, or the next frame
        // would advance by something other than 10 * 0.007 = 0.07 m.
        transform.SetRotation({});
        EXPECT_THAT(body->GetComponent<Collider>()->WorldBounds().Size(), IsNear(Vector3::one, 1e-5f));
        transform.SetRotation(rotation);
        RunFrames(1, 0.007);
        EXPECT_NEAR(transform.Position().x - position.x, 0.07f, 1e-4f);
        EXPECT_NEAR((transform.EulerAngles().y - rotation.EulerAngles().y) * degreesToRadians, 0.007f, 1e-4f);
    }
}

TEST_F(RigidBodyTest, TeleportWhileBrieflyKinematicIsSeenAtOnceAndKeepsTheVelocity) {
    const auto body = FloatingCrate();
    body->SetInterpolation(Interpolation::Interpolate);
    body->SetVelocity({0.0f, 0.0f, 10.0f});
    RunFrames(3, 0.015);
    body->SetKinematic(true);
    body->Transform().SetPosition({50.0f, 0.0f, 0.0f});
    body->SetKinematic(false);
    // The ray is cast before any step, so the move has to reach the collision queries by itself.
    EXPECT_EQ(Physics::Raycast({50.0f, 5.0f, 0.0f}, Vector3::down).body, body);
    world->Step();
    // One step at the old 10 m/s adds 0.2 m along z, which shows that the velocity outlived the
    // kinematic spell.
    EXPECT_THAT(body->Position(), IsNear(Vector3{50.0f, 0.0f, 0.2f}, 1e-4f));

    body->SetUseGravity(true);
    body->SetKinematic(true);
    RunFrames(5);
    EXPECT_THAT(body->Transform().Position(), IsNear(Vector3{50.0f, 0.0f, 0.2f}, 1e-4f));
    EXPECT_EQ(body->Velocity(), Vector3::zero);
}

TEST_F(RigidBodyTest, BodyUnderAMovingBodyGoesItsOwnWay) {
    const auto child = FloatingCrate({0.0f, 5.0f, 0.0f});
    const auto parent = FloatingCrate();
    parent->SetInterpolation(Interpolation::Interpolate);
    child->Transform().SetParent(parent->Transform());
    parent->SetVelocity(Vector3::right);
    RunFrames(100, 0.013);
    // The parent has gone 1.3 m by now. A child with a body of its own must not be carried along,
    // although its transform hangs under the parent's.
    EXPECT_THAT(child->Transform().Position(), IsNear(Vector3{0.0f, 5.0f, 0.0f}, 1e-4f));
}

TEST_F(RigidBodyTest, SleepingBodyFallsWhenItsGroundGoes) {
    const auto ground = Ground();
    const auto body = Crate({0.0f, 1.0f, 0.0f});
    RunSeconds(4.0);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(body->Position().y, 0.5f, 0.005f);
    // From rest at 0.5 m, a second of free fall ends near -4.4 m, so passing -4 m requires the
    // sleeping body to wake almost at once.
    ground->Owner().SetActive(false);
    RunSeconds(1.0);
    EXPECT_LT(body->Position().y, -4.0f);
}

TEST_F(RigidBodyTest, MaterialsSetTheSlideOverTrianglesAndTheBounce) {
    const auto material = Create<PhysicMaterial>();
    material->dynamicFriction = 0.2f;
    // Taking the minimum lets 0.2 decide the friction as long as the crate's own value is not
    // lower.
    material->frictionCombine = Combine::Minimum;
    material->bounciness = 1.0f;
    Sheet({-5.0f, 0.0f, -5.0f}, 10, 30, 1.0f)->SetMaterial(material);
    const auto slider = Crate({0.2f, 0.5f, 0.0f});
    slider->SetVelocity({0.0f, 0.0f, 8.0f});
    const auto ball = Place<SphereCollider>({3.3f, 4.5f, 0.1f})->Owner().AddComponent<RigidBody>();
    float rebound = 0.0f;
    // The slide takes 8 / (0.2 * 9.81), about 4.1 s, so five seconds also bring the slider to
    // rest, after some 16.3 m on a sheet that reaches z = 25.
    RunAwake(ball, 5.0, [&] { rebound = Max(rebound, ball->Velocity().y); });

    EXPECT_NEAR(slider->Position().z, 8.0f * 8.0f / (2 * 0.2f * gravity), 0.8f);
    // The ball's lowest point falls 4 m and arrives at about 8.9 m/s. Half of that is expected
    // back, so the sheet's bounciness of 1 does not act alone.
    EXPECT_NEAR(rebound, 0.5f * std::sqrt(2 * gravity * 4.0f), 0.3f);
}

TEST_F(RigidBodyTest, CopyOfACarDrivesLikeTheOriginal) {
    Ground();
    const Car car = MakeCar();
    // Copied before any torque is set. The loop below then finds the wheels of both cars and
    // drives them alike.
    const auto copy = Spawn(car.body->Owner(), {10.0f, 0.0f, 0.0f}, {});
    for (const auto& wheel : Scene::FindComponents<WheelCollider>())
        wheel->SetMotorTorque(200.0f);
    RunSeconds(2.0);
    EXPECT_THAT(copy->Transform().Position(), IsNear(car.body->Position() + Vector3::right * 10.0f, 1e-4f));
}

class Listener final : public Script {
public:
    // Records the contact before calling onEnter, because that hook may destroy the collider that
    // the contact names. Each enter overwrites the previous record.
    void OnContactEnter(const Contact& contact) override {
        Note("hit", *contact.collider);
        first = contact;
        // Copied into a vector of the listener's own, so that the checks do not depend on what the
        // contact's points refer to after the callback.
        firstPoints.assign(contact.points.begin(), contact.points.end());
        onEnter();
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { Note("left", *contact.collider); }
    void OnTriggerEnter(Collider& other) override { Note("in", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("out", other); }

    // Hands over the log and leaves it empty, so each check sees only what happened since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::function<void()> onEnter = [] {};
    Contact first;
    std::vector<ContactPoint> firstPoints;
    // Contacts and triggers add to the same count.
    int stays = 0;

private:
    void Note(std::string_view what, const Collider& other) {
        events.push_back(fmt::format("{} {}", what, other.Name()));
    }

    std::vector<std::string> events;
};

/// A crate whose collider is on a child, just above a floor.
class ContactTest : public PhysicsTest {
protected:
    ContactTest() {
        floor->Owner().SetName("Floor");
        body->SetMass(10.0f);
    }

    // Members are initialised in the order of declaration: the hull and the listener both need the
    // body to exist already.
    Ref<BoxCollider> floor = Ground();
    Ref<RigidBody> body = Place<RigidBody>({0.0f, 1.0f, 0.0f});
    Ref<BoxCollider> hull = Make<BoxCollider>("Hull", body->Transform());
    Ref<Listener> listener = body->Owner().AddComponent<Listener>();
};

TEST_F(ContactTest, BothSidesHearOfAnImpactAndOfItsEnd) {
    const auto floorListener = floor->Owner().AddComponent<Listener>();
    body->SetVelocity({0.0f, -20.0f, 0.0f});
    RunSeconds(4.0);

    EXPECT_THAT(listener->Take(), ElementsAre("hit Floor"));
    EXPECT_GT(listener->stays, 50);
    EXPECT_EQ(listener->first.ownCollider, hull);
    // Falling adds about 0.2 m/s per step to the initial 20 before the crate lands. The impulse is
    // that speed times the 10 kg, hence 205.
    EXPECT_THAT(listener->first.relativeVelocity, IsNear(Vector3::up * 20.5f, 0.3f));
    EXPECT_THAT(listener->first.impulse, IsNear(Vector3::up * 205.0f, 5.0f));
    ASSERT_THAT(listener->firstPoints, testing::SizeIs(4));
    EXPECT_THAT(listener->firstPoints[0].normal, IsNear(Vector3::up, 1e-4f));
    // The other side is reported as the body's transform, not that of the child that carries the
    // collider. Normals point towards the listener, so the two sides see opposite ones.
    EXPECT_EQ(floorListener->first.transform, &body->Transform());
    EXPECT_THAT(floorListener->firstPoints.at(0).normal, IsNear(Vector3::down, 1e-4f));

    body->SetVelocity({0.0f, 5.0f, 0.0f});
    RunFrames(5);
    EXPECT_THAT(listener->Take(), ElementsAre("left Floor"));
    EXPECT_THAT(floorListener->Take(), ElementsAre("hit Hull", "left Hull"));
}

TEST_F(ContactTest, EndIsSentBeforeAColliderGoesEvenFromInsideTheCallback) {
    // The floor goes while its own contact is being reported. The exit must still arrive, while
    // the collider can give its name, and no stay may follow.
    listener->onEnter = [&] { DestroyNow(floor->Owner()); };
    RunSeconds(1.0);
    EXPECT_THAT(listener->Take(), ElementsAre("hit Floor", "left Floor"));
    EXPECT_EQ(listener->stays, 0);
}

TEST_F(ContactTest, TriggerReportsWithoutStoppingAndCanBeToggled) {
    const auto zone = Make<SphereCollider>("Zone");
    // A sphere stays a sphere under uneven scale and takes the largest factor, so its radius is
    // 0.5 * 4 = 2.
    zone->Transform().SetLocalScale({4.0f, 1.0f, 1.0f});
    zone->SetTrigger(true);
    RunSeconds(4.0);
    EXPECT_THAT(listener->Take(), ElementsAre("in Zone", "hit Floor"));

    zone->Owner().SetActive(false);
    // No step has run since the zone was switched off, so the exit comes from the deactivation
    // itself. The new entry needs a step.
    EXPECT_THAT(listener->Take(), ElementsAre("out Zone"));
    zone->Owner().SetActive(true);
    world->Step();
    EXPECT_THAT(listener->Take(), ElementsAre("in Zone"));

    // The boxes round the two still overlap.
    zone->Transform().SetPosition({2.2f, 0.5f, 2.2f});
    world->Step();
    EXPECT_THAT(listener->Take(), ElementsAre("out Zone"));
}

TEST_F(ContactTest, IgnoredPairsAndLayersPassThroughEachOther) {
    const auto upper = Crate({0.0f, 2.5f, 0.0f});
    upper->Owner().SetLayer(8);
    hull->Owner().SetLayer(8);
    RunSeconds(4.0);
    EXPECT_NEAR(upper->Position().y, 1.5f, 0.01f);

    // The crates are already stacked and at rest, so the new rule has to undo an existing contact
    // and let the upper one drop from 1.5 to 0.5.
    Physics::IgnoreLayerCollision(8, 8);
    RunSeconds(4.0);
    EXPECT_NEAR(upper->Position().y, 0.5f, 0.01f);

    Physics::IgnoreCollision(*floor, *hull);
    RunSeconds(1.0);
    EXPECT_LT(body->Position().y, -4.0f);
    EXPECT_NEAR(upper->Position().y, 0.5f, 0.01f);
}

TEST_F(ContactTest, SteadyStepsAllocateNothing) {
    // A trigger large enough to hold the crate and the car, so overlap handling is part of the
    // measured steps.
    Box({}, Vector3::one * 50.0f)->SetTrigger(true);
    const Car car = MakeCar({10.0f, 0.0f, 0.0f});
    car.Steer(30.0f);
    car.SetAll(&WheelCollider::SetMotorTorque, 50.0f);
    // Lets the scene settle first, so that storage which grows with the first contacts is not
    // counted.
    RunAwake(body, 2.0);
    const int stays = listener->stays;
    EXPECT_EQ(
        CountAllocations([&] { RunAwake(body, 1.0, [] { Physics::Raycast(Vector3::up * 9.0f, Vector3::down); }); }),
        0u);
    // One second is 50 steps, each with one stay from the floor and one from the surrounding
    // trigger.
    EXPECT_EQ(listener->stays - stays, 100);
}

class JointTest : public PhysicsTest {
protected:
    using Axis = ConfigurableJoint::Axis;

    // Locks the anchor in place and forbids roll, limits pitch to between -10 and 30 degrees, and
    // leaves yaw as it is by default. With a null towing body the anchor is held by the world. No
    // connected anchor is given, so both bodies must already stand where they belong.
    static Ref<ConfigurableJoint> Hitch(Ref<RigidBody> towed, Ref<RigidBody> towing, Vector3 anchor) {
        const auto joint = towed->Owner().AddComponent<ConfigurableJoint>();
        joint->SetAnchor(anchor);
        joint->SetConnectedBody(towing);
        for (const Axis axis : {Axis::X, Axis::Y, Axis::Z})
            joint->SetLinearMotion(axis, {JointMotion::Locked});
        joint->SetAngularMotion(Axis::X, {JointMotion::Limited, -10.0f, 30.0f});
        joint->SetAngularMotion(Axis::Z, {JointMotion::Locked});
        return joint;
    }

    /// A car without its front wheels, behind one at the origin.
    static Ref<ConfigurableJoint> Trailer(const Car& tow, Quaternion tilt = {}) {
        const Car trailer = MakeCar(tilt * Vector3::back * 6.0f, tilt);
        DestroyNow(trailer.wheels[0]);
        DestroyNow(trailer.wheels[1]);
        trailer.body->SetMass(800.0f);
        trailer.body->SetCenterOfMass({0.0f, 0.5f, -0.8f});
        // The trailer stands 6 m back and its anchor 3.7 m ahead of it, so the hitch is 2.3 m
        // behind the tow car's origin.
        return Hitch(trailer.body, tow.body, {0.0f, 0.4f, 3.7f});
    }

    // Measures how far the two anchors have drifted apart in the world. It needs a connected body,
    // so it does not work for a joint to the world.
    static float Gap(const Joint& joint) {
        return Distance(joint.Transform().TransformPoint(joint.Anchor()),
                        joint.ConnectedBody()->Transform().TransformPoint(joint.ConnectedAnchor()));
    }
};

TEST_F(JointTest, TrailerFollowsThroughAFullCircleWithoutAJump) {
    Ground();
    const Car tow = MakeCar();
    const auto joint = Trailer(tow);
    const auto trailer = joint->GetComponent<RigidBody>();
    tow.Steer(12.0f);
    float turned = 0.0f;
    Vector3 velocity;
    RunAwake(tow.body, 20.0, [&] {
        tow.SetAll(&WheelCollider::SetMotorTorque, tow.Speed() < 6.0f ? 300.0f : 0.0f);
        turned += trailer->AngularVelocity().y * step;
        // Compares the velocity with that of the step before; 0.12 m/s in 0.02 s allows 6 m/s². A
        // failed assertion leaves only this callback, and the run goes on.
        ASSERT_LT(Distance(std::exchange(velocity, trailer->Velocity()), trailer->Velocity()), 0.12f);
        ASSERT_LT(Gap(*joint), 0.01f);
        ASSERT_GT(trailer->Transform().Up().y, 0.99f);
    });
    EXPECT_GT(turned, 2 * pi);
}

TEST_F(JointTest, BrakedCarHoldsItsTrailerOnASlope) {
    const Quaternion tilt = Quaternion::Euler(-10.0f, 0.0f, 0.0f);
    Ground({}, tilt);
    const Car tow = MakeCar({}, tilt);
    // Only the tow car is braked. The slope rises ahead, so the trailer hangs downhill and pulls
    // with about 800 * 9.81 * sin 10°, or 1360 N.
    tow.SetAll(&WheelCollider::SetBrakeTorque, 2000.0f);
    Trailer(tow, tilt);
    RunAwake(tow.body, 5.0);
    const Vector3 parked = tow.body->Position();
    RunAwake(tow.body, 30.0);
    EXPECT_THAT(tow.body->Position(), IsNear(parked, 0.02f));
}

TEST_F(JointTest, YawGoesAllTheWayRoundWhilePitchStopsAtItsLimit) {
    // With the crate in front of the anchor gravity turns its nose down to 30 degrees, and behind
    // it up to -10, which Euler angles give as 350.
    for (const auto& [side, pitch] : {std::pair(1.0f, 30.0f), std::pair(-1.0f, 350.0f)}) {
        NewWorld();
        const auto body = Crate({0.0f, 0.0f, side});
        body->SetAngularDrag(0.0f);
        Hitch(body, nullptr, {0.0f, 0.0f, -side});
        // The sign follows the side, so both cases turn the same way. The anchor turns 1 m/s into
        // about 0.86 rad/s, enough for a full circle in ten seconds.
        body->SetVelocity({side, 0.0f, 0.0f});
        RunAwake(body, 1.0);
        float turned = 0.0f;
        RunAwake(body, 10.0, [&] {
            turned += body->AngularVelocity().y * step;
            ASSERT_NEAR(body->Rotation().EulerAngles().x, pitch, 0.5f);
            ASSERT_NEAR(DeltaAngle(body->Rotation().EulerAngles().z, 0.0f), 0.0f, 0.5f);
        });
        EXPECT_GT(turned, 2 * pi);
    }
}

TEST_F(JointTest, BreaksAtItsLimitAndIsThenDestroyed) {
    const float weight = 10.0f * gravity;
    // A pointer to the setter lets one body of code test both limits.
    for (const auto limit : {&Joint::SetBreakForce, &Joint::SetBreakTorque}) {
        NewWorld();
        // A metre out on a hinge that cannot give way, so the torque equals the force.
        const auto body = Crate({1.0f, 0.0f, 0.0f});
        const auto joint = body->Owner().AddComponent<HingeJoint>();
        joint->SetAxis(Vector3::up);
        joint->SetAnchor(Vector3::left);
        (*joint.*limit)(weight * 1.05f);
        RunAwake(body, 1.0);
        ASSERT_TRUE(joint);
        EXPECT_NEAR(body->Position().y, 0.0f, 0.001f);

        (*joint.*limit)(weight * 0.95f);
        RunAwake(body, 1.0);
        // The reference itself turns false once the joint has been destroyed.
        EXPECT_FALSE(joint);
        EXPECT_LT(body->Position().y, -4.0f);
    }
}

TEST_F(JointTest, OutlastsTheOtherBodyBeingInactiveOrDestroyed) {
    Ground();
    const Car tow = MakeCar();
    const auto joint = Trailer(tow);
    RunSeconds(0.5);
    tow.body->Owner().SetActive(false);
    RunSeconds(0.5);
    tow.body->Owner().SetActive(true);
    tow.SetAll(&WheelCollider::SetMotorTorque, 300.0f);
    RunSeconds(3.0);
    EXPECT_GT(tow.body->Position().z, 4.0f);
    EXPECT_LT(Gap(*joint), 0.01f);

    const Vector3 left = joint->Transform().Position();
    DestroyNow(tow.body->Owner());
    RunSeconds(0.5);
    // The joint is still read through its reference here, and the trailer must roll on with the
    // speed it had rather than stop with the car.
    EXPECT_GT(joint->Transform().Position().z, left.z + 1.0f);
}

} // namespace
} // namespace host
