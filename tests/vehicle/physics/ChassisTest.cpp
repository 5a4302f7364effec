/*
 * Spawns a car, drives it or moves its parts, and reads back what its chassis does with the wing,
 * engine position, exhaust and colliders. Settings that the car is to start with are edited
 * through `Tuning()` before `Spawn()`; later changes go to the live chassis. Changes of a part's
 * parent, the exhaust model or the ignored colliders are followed by `Chassis().Restart()` before
 * their effect is checked.
 */
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"

#include "support/MathMatchers.h"
#include "vehicle/VehicleTest.h"

using namespace Trevant::Core;
using host::Vector3;
using Condition = VehicleChassisWingBehaviour;

namespace {

class ChassisTest : public VehicleTest {
protected:
    // Needs a spawned car, as it dereferences `car`; `Wing()` and `RearLoad()` depend on it
    // likewise.
    VehicleChassis& Chassis() { return *car->Chassis(); }
    WingModule& Wing() { return Chassis().wings.at(0); }

    float RearLoad() {
        float load = 0;
        for (const auto& wheel : car->RearWheels())
            load += wheel->Instance->HitInfo().force;
        return load;
    }
};

TEST_F(ChassisTest, WingRisesWithSpeedStandsUpUnderBrakingAndSinksAgain) {
    Spawn();
    EXPECT_EQ(Chassis().CurrentWingsDownforce(), 0);

    AccelerateTo(170);
    EXPECT_TRUE(Wing().IsSpeedActive());
    EXPECT_THAT(Wing().transform->LocalPosition(), IsNear(Wing().speed.localPosition, 0.005f));
    EXPECT_NEAR(Chassis().CurrentWingsDownforce(), Wing().speed.downforce, 10);

    Press(Key::S);
    RunSeconds(1.5);
    EXPECT_TRUE(Wing().IsBrakeActive());
    EXPECT_NEAR(Wing().transform->LocalEulerAngles().x, Wing().brake.localRotation.x, 1);

    // S also backs the car once it has stopped, so it is let go below 5 km/h, where neither speed
    // nor braking keeps the wing up.
    RunUntil([&] { return Speed() < 5; }, 10);
    Release(Key::S);
    RunSeconds(1);
    EXPECT_FALSE(Wing().IsActive());
    EXPECT_THAT(Wing().transform->LocalPosition(), IsNear(Vector3::zero, 0.005f));
}

TEST_F(ChassisTest, FixedWingLoadsTheAxleUnderItOnlyWhileEveryWheelIsDown) {
    Tuning().wing->aerodynamics.behaviour = Condition::None;
    // With no downforce at first, the load measured after spawning is free of the wing, and the
    // later rise can be held against the full 1000.
    Tuning().wing->aerodynamics.fixedDownforce = 0;
    Spawn("Coupe", {}, 180);
    const float load = RearLoad();

    Wing().fixedDownforce = 1000;
    StartEngine();
    AccelerateTo(5);
    RunSeconds(3);
    EXPECT_GT(RearLoad(), load + 1000);

    // Lifted clear of the ground, the car is still falling after four frames, so the downforce
    // must be 0 although `fixedDownforce` is still 1000.
    car->Transform().Translate(Vector3::up);
    RunFrames(4);
    EXPECT_EQ(Chassis().CurrentWingsDownforce(), 0);
}

TEST_F(ChassisTest, SteeringWingBlendsBetweenItsTwoPoses) {
    WingModule& tuned = Tuning().wing->aerodynamics;
    tuned.behaviour = Condition::Steer;
    tuned.steer.activationThreshold = 0.5f;
    tuned.steer.localPosition = {1, 1, 0};
    tuned.steer.localPositionAlt = {-1, 1, 0};
    Spawn();
    // Up to the threshold of 0.5 the wing stays midway between the poses, at x = 0. Beyond it the
    // rest of the travel is rescaled: 0.75 gives (0.75 - 0.5) / (1 - 0.5) = 0.5, and -1 reaches
    // the alternative pose in full.
    for (const auto& [steering, x] : {std::pair{0.0f, 0.0f}, {0.4f, 0.0f}, {0.75f, 0.5f}, {-1.0f, -1.0f}}) {
        car->inputs.SteeringWheel = steering;
        EXPECT_THAT(Wing().steer.LocalPosition(0), IsNear(Vector3{x, 1, 0})) << steering;
    }
}

TEST_F(ChassisTest, WingKeepsItsTargetInPlaceUnderANewParent) {
    Spawn();
    // Taken in world space before the move, since `speed.localPosition` is relative to the parent.
    // The restart has to re-express it for the new parent, or the wing would rise to another
    // place.
    const Vector3 target = Wing().transform->Parent()->TransformPoint(Wing().speed.localPosition);
    Wing().transform->SetParent(Chassis().Transform());
    EXPECT_FALSE(Wing().IsValid());

    Chassis().Restart();
    EXPECT_TRUE(Wing().IsValid());
    EXPECT_THAT(Chassis().Transform().TransformPoint(Wing().speed.localPosition), IsNear(target));
}

TEST_F(ChassisTest, EngineSitsBetweenItsEndAndTheCentre) {
    using Trevant::Base::EnginePosition;
    Spawn("Coupe", {}, 70);
    const host::Bounds body = car->ChassisBounds();
    // Distance from the body's centre in half-lengths: 0 is the centre, 1 the end towards +z, and
    // -0.5 half-way to the other end.
    const auto along = [&] { return (Chassis().EngineCenterPosition().z - body.center.z) / body.extents.z; };
    EXPECT_NEAR(along(), 1, 1e-4);
    Chassis().SetEnginePosition(EnginePosition::MidRear);
    EXPECT_NEAR(along(), -0.5f, 1e-4);
    // Moved on by 3 from -0.5, the engine would pass the centre; the expected 0 shows that it
    // stops there.
    Chassis().SetEnginePositionOffset(3);
    Chassis().SetEnginePosition(EnginePosition::MidRear);
    EXPECT_NEAR(along(), 0, 1e-4);
}

TEST_F(ChassisTest, ExhaustShakesAboutItsRestAndReturnsOnARestart) {
    Spawn();
    const Vector3 rest{0.4f, 0.25f, -2.2f};
    host::Transform& pipe = host::SceneObject::Create("Pipe", Chassis().Transform())->Transform();
    pipe.SetLocalPosition(rest);
    Chassis().SetExhaustModel(pipe);
    Chassis().Restart();

    AccelerateTo(40);
    EXPECT_NE(pipe.LocalPosition(), rest);
    EXPECT_THAT(pipe.LocalPosition(), IsNear(rest, 0.002f));
    Chassis().Restart();
    // Compared exactly, not within a tolerance: a restart that took the shaken pose for the rest
    // would let the pipe drift a little each time.
    EXPECT_EQ(pipe.LocalPosition(), rest);
}

TEST_F(ChassisTest, OnlyItsOwnCollidersAreKeptOffTheGround) {
    Spawn();
    const auto stranger = Make<host::BoxCollider>("Stranger");
    const auto splitter = Make<host::BoxCollider>("Splitter", Chassis().Transform());
    Chassis().ignoredColliders = {stranger, nullptr, splitter};
    Chassis().Restart();

    const host::Collider& road = *ground->GetComponent<host::Collider>();
    // Exactly one error is expected, the stranger's: the null entry is passed over silently, and
    // the splitter, a child of the chassis, is accepted.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is not a part of the Chassis colliders")));
    EXPECT_FALSE(host::Physics::IsCollisionIgnored(*stranger, road));
    EXPECT_TRUE(host::Physics::IsCollisionIgnored(*splitter, road));
}

} // namespace
