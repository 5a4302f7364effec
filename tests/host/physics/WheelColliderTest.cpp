/*
 * Drives cars built on wheel colliders and compares speeds, distances, slips and loads with closed
 * formulas. The parameterised tests run at the origin and 4 km out on two axes, where a float
 * resolves only about 0.24 mm, and so measure positions relative to their origin. They usually let
 * the car settle or launch it first, and then track an extreme value in a callback on each step.
 * The remaining tests run near the origin and cover signs, sleep, collisions, determinism and
 * refused input.
 */
#include "host/physics/PhysicsTest.h"

#include <bit>

namespace host {
namespace {

constexpr float slope = 15.0f;       // degrees
constexpr float slidingGrip = 0.75f; // of the default curves
constexpr float peakGrip = 1.0f;

/// What a driver expects of a bare car, each against its closed form: at the origin, and far from it.
class DrivingTest : public PhysicsTest, public testing::WithParamInterface<Vector3> {
protected:
    /// The mass that a force has to speed up, with the four wheels that it must set spinning.
    static constexpr float rollingMass = Car::mass + 4 * Car::wheelMass / 2;

    Car CarOnGround(Quaternion tilt = {}, float yaw = 0.0f) {
        Ground(origin, tilt);
        // The yaw is applied first and the tilt after it, so the car turns within the plane of the
        // slope and its wheels stay on it.
        return MakeCar(origin, tilt * Quaternion::Euler(0.0f, yaw, 0.0f));
    }

    /// Brings the wheels up to a speed along z as well as the body.
    void Launch(const Car& car, float speed) {
        // Holding the speed for a second gives the tyres time to spin the wheels up. The vertical
        // velocity is passed through so that the suspension can go on working; sideways motion is
        // cleared.
        RunAwake(car.body, 1.0, [&] { car.body->SetVelocity({0.0f, car.body->Velocity().y, speed}); });
    }

    // Needs a surface about 500 m long, already built by the caller: eight seconds at 55.6 m/s
    // cover some 444 m from z = 5.
    void ExpectNoBumps() {
        const Car car = MakeCar(origin + Vector3{0.1f, 0.0f, 5.0f});
        Launch(car, 200.0f / 3.6f);
        // Any bounce left from the launch has to die out before the vertical speed is recorded.
        RunAwake(car.body, 2.0);
        float fastest = 0.0f;
        RunAwake(car.body, 5.0, [&] { fastest = Max(fastest, std::abs(car.body->Velocity().y)); });
        EXPECT_LT(fastest, 0.01f);
        EXPECT_NEAR(car.Speed(), 200.0f / 3.6f, 0.1f);
    }

    const Vector3 origin = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Places, DrivingTest, testing::Values(Vector3{}, Vector3{4000.0f, 0.0f, -4000.0f}),
                         [](const auto& place) { return place.index == 0 ? "AtTheOrigin" : "FarAway"; });

TEST_P(DrivingTest, RestsAtItsTargetWithoutShaking) {
    const Car car = CarOnGround();
    float fastest = 0.0f;
    // Recorded from the first step, so the car must be created already in balance rather than
    // settle into it. Speed and spin are added so that neither can hide.
    RunAwake(car.body, 60.0, [&] { fastest = Max(fastest, car.Speed() + car.body->AngularVelocity().Magnitude()); });

    EXPECT_THAT(car.body->Position(), IsNear(origin, 0.001f));
    EXPECT_LT(fastest, 0.001f);
    float load = 0.0f;
    for (const auto& wheel : car.wheels) {
        const WheelHit hit = wheel->GroundHit();
        load += hit.force;
        // At rest the wheel hangs half the travel below its mount, which leaves the same room for
        // bump and rebound.
        EXPECT_NEAR(wheel->Transform().Position().y - wheel->WorldPose().position.y, Car::travel / 2, 0.002f);
        EXPECT_NEAR(std::abs(hit.forwardSlip) + std::abs(hit.sidewaysSlip), 0.0f, 0.001f);
    }
    EXPECT_NEAR(load / (Car::mass * gravity), 1.0f, 0.01f);
}

TEST_P(DrivingTest, BrakesHoldOnASlopeFacingAlongItOrAcross) {
    // Nose down, across and nose up. Across the slope the brakes do not help, and the sideways
    // grip alone has to hold the car.
    for (const float yaw : {0.0f, 90.0f, 180.0f}) {
        NewWorld();
        const Car car = CarOnGround(Quaternion::Euler(slope, 0.0f, 0.0f), yaw);
        car.SetAll(&WheelCollider::SetBrakeTorque, 1500.0f);
        RunAwake(car.body, 3.0);
        const Vector3 parked = car.body->Position();
        // Even a creep of 0.1 mm per second would add up to 3 mm in this time and fail.
        RunAwake(car.body, 30.0);
        EXPECT_THAT(car.body->Position(), IsNear(parked, 0.002f)) << yaw;
        EXPECT_THAT(parked, IsNear(origin, 0.02f)) << yaw;
    }
}

TEST_P(DrivingTest, LockedWheelsStopStraightInTheDistanceThatTheGripGives) {
    const Car car = CarOnGround();
    const float speed = 100.0f / 3.6f;
    Launch(car, speed);
    const Vector3 start = car.body->Position();
    car.SetAll(&WheelCollider::SetBrakeTorque, 20000.0f);
    RunAwake(car.body, 1.0);
    // Checked while the car is still sliding, since the slip of a locked wheel is -1 only as long
    // as the ground moves under it.
    EXPECT_FLOAT_EQ(car.wheels[0]->GroundHit().forwardSlip, -1.0f);
    EXPECT_EQ(car.wheels[0]->RPM(), 0.0f);
    RunAwake(car.body, 6.0);

    const Vector3 way = car.body->Position() - start;
    // Expects v² / (2 * grip * g): 27.8 m/s at a grip of 0.75 gives about 52 m. The stop takes
    // under four of the seven seconds.
    EXPECT_NEAR(way.z / (speed * speed / (2 * slidingGrip * gravity)), 1.0f, 0.03f);
    EXPECT_NEAR(way.x, 0.0f, 0.01f);
    EXPECT_LT(Angle(car.body->Rotation(), {}), 0.1f);
    EXPECT_LT(car.Speed(), 0.001f);
}

TEST_P(DrivingTest, MotorTorqueSpeedsUpTheBodyAndTheWheels) {
    const Car car = CarOnGround();
    car.wheels[2]->SetMotorTorque(600.0f);
    car.wheels[3]->SetMotorTorque(600.0f);
    RunAwake(car.body, 5.0);

    // Two wheels at 600 give a torque of 1200, and dividing by the radius gives the force on the
    // road. That force also has to spin the wheels, hence rollingMass.
    EXPECT_NEAR(car.body->Velocity().z / (5.0f * 1200.0f / Car::radius / rollingMass), 1.0f, 0.02f);
    // An undriven wheel rolls almost without slip, so its rim speed matches the car's. The driven
    // one has to slip forwards to push at all.
    EXPECT_NEAR(car.wheels[0]->RPM() * 2 * pi / 60 * Car::radius, car.Speed(), 0.1f);
    EXPECT_GT(car.wheels[2]->GroundHit().forwardSlip, 0.01f);
}

TEST_P(DrivingTest, RollsFreelyDownASlope) {
    const Car car = CarOnGround(Quaternion::Euler(slope, 0.0f, 0.0f));
    RunAwake(car.body, 5.0);
    // Gravity pulls on the car's mass alone, while the spinning wheels add to what has to be sped
    // up.
    const float acceleration = gravity * std::sin(slope * degreesToRadians) * Car::mass / rollingMass;
    EXPECT_NEAR(car.Speed() / (5.0f * acceleration), 1.0f, 0.02f);
}

TEST_P(DrivingTest, CorneringPeaksAtTheGripOfTheTires) {
    const Car car = CarOnGround();
    car.Steer(10.0f);
    float wanted = 0.0f;
    float peak = 0.0f;
    Vector3 before;
    RunAwake(car.body, 50.0, [&] {
        const Vector3 velocity = car.body->Velocity();
        // The cross product with the previous direction leaves the part of the new velocity at
        // right angles to it; divided by the step, that is the sideways acceleration. It is
        // positive for a right turn, the way the car steers.
        peak = Max(peak, Cross(before.Normalized(), velocity).y / Time::FixedDeltaTime());
        before = velocity;
        wanted += 0.4f * Time::FixedDeltaTime();
        // The wanted speed creeps up to 20 m/s over the 50 seconds. The torque follows the
        // shortfall and never goes below zero, so no braking eats into the grip.
        car.SetAll(&WheelCollider::SetMotorTorque, Clamp((wanted - car.Speed()) * 300.0f, 0.0f, 400.0f));
    });
    EXPECT_NEAR(peak / (peakGrip * gravity), 1.0f, 0.1f);
}

TEST_P(DrivingTest, SettlesAfterADropWithoutSinkingIn) {
    for (const float height : {1.0f, 30.0f}) {
        NewWorld();
        // Four cells meet exactly under the car, and the longer drop arrives at about 24 m/s,
        // nearly half a metre per step.
        Sheet(origin - Vector3{10.0f, 0.0f, 10.0f}, 2, 2, 10.0f);
        const Car car = MakeCar(origin + Vector3::up * height);
        float lowest = 0.0f;
        RunAwake(car.body, height == 1.0f ? 3.0 : 6.0, [&] { lowest = Min(lowest, car.body->Position().y); });
        // The body rests at mid travel, so it can sink by half the travel before the suspension is
        // fully compressed. Two centimetres more are allowed.
        EXPECT_GT(lowest, -Car::travel / 2 - 0.02f) << height;
        EXPECT_NEAR(car.body->Position().y, 0.0f, 0.002f) << height;
        EXPECT_LT(std::abs(car.body->Velocity().y), 0.005f) << height;
    }
}

TEST_P(DrivingTest, FeelsNoEdgesOfTriangles) {
    Sheet(origin - Vector3::right * 3.0f, 6, 500, 1.0f);
    ExpectNoBumps();
}

TEST_P(DrivingTest, FeelsNoSeamsBetweenBoxes) {
    for (int index = 0; index < 100; ++index)
        Box(origin + Vector3{0.0f, -0.5f, index * 5.0f}, {10.0f, 1.0f, 5.0f});
    ExpectNoBumps();
}

TEST_P(DrivingTest, NeverPassesThroughAWall) {
    // The wall stands at several points of the 1.4 m that the car covers in a step.
    for (int trial = 0; trial < 12; ++trial) {
        NewWorld();
        // The heading repeats every three trials and the kind of wall every two, so six trials
        // cover each pairing and twelve cover it twice.
        const Car car = CarOnGround({}, trial % 3 * 10.0f);
        const float face = 20.0f + trial * 0.27f;
        if (trial % 2 == 0)
            Box(origin + Vector3{0.0f, 2.0f, face + 0.25f}, {200.0f, 4.0f, 0.5f});
        else
            Sheet(origin + Vector3{-100.0f, 0.0f, face}, 50, 1, 4.0f)->Transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        car.body->SetVelocity(car.body->Transform().Forward() * (250.0f / 3.6f));
        float farthest = 0.0f;
        RunAwake(car.body, 1.5, [&] { farthest = Max(farthest, car.body->WorldCenterOfMass().z - origin.z); });
        EXPECT_LT(farthest, face - 0.4f) << trial;
        // The lower bound proves that the car really reached the wall, without which the upper one
        // would mean nothing.
        EXPECT_GT(farthest, face - 2.5f) << trial;
    }
}

using WheelColliderTest = PhysicsTest;

TEST_F(WheelColliderTest, SameInputsGiveTheSameBits) {
    const auto drive = [&] {
        NewWorld();
        Sheet({-100.0f, 0.0f, -100.0f}, 20, 20, 10.0f);
        std::vector<Car> cars;
        for (int index = 0; index < 8; ++index) {
            const Quaternion heading = Quaternion::Euler(0.0f, index * 45.0f, 0.0f);
            // The cars start in a ring and head for the crates in the middle, each a metre farther
            // out than the last, so that they arrive at different times.
            cars.push_back(MakeCar(heading * Vector3::back * (15.0f + index), heading));
            cars.back().SetAll(&WheelCollider::SetMotorTorque, 500.0f);
            Crate({index - 4.0f, 0.5f + index, 0.0f});
        }
        // Frames of 1/60 s do not match the step, so the division of time into steps has to repeat
        // as well.
        RunFrames(300, 1.0 / 60.0);
        std::vector<std::array<std::uint32_t, 3>> bits;
        for (const Car& car : cars)
            bits.push_back(std::bit_cast<std::array<std::uint32_t, 3>>(car.body->Position()));
        return bits;
    };
    EXPECT_EQ(drive(), drive());
}

TEST_F(WheelColliderTest, SteeringAndSlipArePositiveToTheRight) {
    const auto ground = Ground();
    const Car car = MakeCar();
    car.body->SetVelocity({5.0f, 0.0f, 10.0f});
    car.Steer(20.0f);
    world->Step();

    const WheelHit rear = car.wheels[3]->GroundHit();
    EXPECT_EQ(rear.collider, ground);
    // Slip is the sideways share of the speed: 5 / 11.18 = 0.447, positive because the car drifts
    // right.
    EXPECT_NEAR(rear.sidewaysSlip, 5.0f / std::hypot(5.0f, 10.0f), 0.02f);
    EXPECT_THAT(rear.sidewaysDir, IsNear(Vector3::right, 0.001f));
    EXPECT_THAT(rear.point, IsNear(car.wheels[3]->WorldPose().position + Vector3::down * Car::radius, 0.002f));
    const Quaternion steer = Quaternion::Euler(0.0f, 20.0f, 0.0f);
    EXPECT_THAT(car.wheels[0]->GroundHit().forwardDir, IsNear(steer * Vector3::forward, 0.001f));
    // The axle is compared because rolling turns the wheel about it and leaves it alone, whereas
    // the wheel's forward would turn with the spin.
    EXPECT_THAT(car.wheels[0]->WorldPose().rotation * Vector3::right, IsNear(steer * Vector3::right, 0.01f));
}

TEST_F(WheelColliderTest, LockedFrontWheelsPloughOnAndLockedRearOnesSwingRound) {
    const auto turnWithLocked = [&](std::initializer_list<int> wheels) {
        NewWorld();
        Ground();
        const Car car = MakeCar();
        RunAwake(car.body, 0.5, [&] { car.body->SetVelocity({0.0f, 0.0f, 20.0f}); });
        car.Steer(5.0f);
        for (const int wheel : wheels)
            car.wheels[wheel]->SetBrakeTorque(5000.0f);
        RunAwake(car.body, 1.5);
        // DeltaAngle takes the short way round, so a heading of 350 degrees counts as 10.
        return std::abs(DeltaAngle(0.0f, car.body->Rotation().EulerAngles().y));
    };
    // The same turn without brakes is the yardstick. Locked tyres have little sideways grip left,
    // so the end of the car that has them slides outwards.
    const float rolling = turnWithLocked({});
    EXPECT_LT(turnWithLocked({0, 1}), rolling * 0.1f);
    EXPECT_GT(turnWithLocked({2, 3}), rolling * 2.0f);
}

TEST_F(WheelColliderTest, FastCarsMeetHeadOnWithoutClimbingOverEachOther) {
    const auto middle = [](const Car& car) {
        return car.body->GetComponentInChildren<Collider>()->WorldBounds().center;
    };
    // The cars close at 100 m/s, or 2 m per step. Gaps 0.7 m apart make them meet at different
    // points within a step.
    for (const float gap : {20.0f, 20.7f, 21.4f}) {
        NewWorld();
        Ground();
        const Car first = MakeCar();
        const Car second = MakeCar({0.2f, 0.0f, gap}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
        first.body->SetVelocity({0.0f, 0.0f, 60.0f});
        second.body->SetVelocity({0.0f, 0.0f, -40.0f});
        float closest = infinity;
        RunAwake(first.body, 0.3, [&] { closest = Min(closest, middle(second).z - middle(first).z); });
        EXPECT_NEAR(closest, 4.2f, 0.2f) << gap;
        // The cars have equal masses, so whatever the impact does, their velocities should still
        // add up to 60 - 40 = 20, less a little friction.
        EXPECT_NEAR(first.body->Velocity().z + second.body->Velocity().z, 20.0f, 3.0f) << gap;
    }
}

TEST_F(WheelColliderTest, InTheAirItSpinsByItsInertiaAndBrakesToAHalt) {
    // A trigger lies where the road would be, and the wheels must not find ground on it.
    Box({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f})->SetTrigger(true);
    const Car car = MakeCar();
    const auto wheel = car.wheels[0];
    wheel->SetMotorTorque(10.0f);
    RunAwake(car.body, 1.0);
    EXPECT_NEAR(wheel->RPM() * 2 * pi / 60, 10.0f / (Car::wheelMass * Car::radius * Car::radius / 2), 0.01f);
    EXPECT_FALSE(wheel->GroundHit());
    EXPECT_EQ(wheel->GroundHit().point, Vector3::zero);

    wheel->SetBrakeTorque(50.0f);
    // The motor torque of 10 still acts, leaving 40 to slow the wheel. It stops in a quarter of
    // the time it took to spin up, and the brake must then hold it rather than turn it backwards.
    RunAwake(car.body, 1.0, [&] { EXPECT_GE(wheel->RPM(), 0.0f); });
    EXPECT_EQ(wheel->RPM(), 0.0f);
}

TEST_F(WheelColliderTest, ParkedCarSleepsUntilItsBrakesAreLetGo) {
    const Quaternion tilt = Quaternion::Euler(slope, 0.0f, 0.0f);
    Ground({}, tilt);
    const Car car = MakeCar({}, tilt);
    car.SetAll(&WheelCollider::SetBrakeTorque, 1500.0f);
    RunSeconds(5.0);
    EXPECT_TRUE(car.body->IsSleeping());
    EXPECT_TRUE(car.wheels[0]->IsGrounded());

    // Nothing touches the body here, so the change on the wheels has to wake it.
    car.SetAll(&WheelCollider::SetBrakeTorque, 0.0f);
    RunSeconds(1.0);
    EXPECT_GT(car.Speed(), 2.0f);
}

TEST_F(WheelColliderTest, ShortStiffSuspensionClimbsAKerbWithoutTakingOff) {
    Ground();
    // The top lies at 0.15 m and the edge at z = 10. The step is three times the suspension travel
    // set below, so the springs alone cannot absorb it.
    Box({0.0f, 0.075f, 60.0f}, {20.0f, 0.15f, 100.0f});
    const Car car = MakeCar();
    car.body->SetMass(4000.0f);
    car.SetAll(&WheelCollider::SetSuspensionDistance, 0.05f);
    car.SetAll(&WheelCollider::SetMass, 2000.0f);
    car.SetAll(&WheelCollider::SetMotorTorque, 1500.0f);
    RunAwake(car.body, 1.0);
    // Taken before the kerb, because the changed masses and travel give a resting height of their
    // own.
    const float level = car.body->Position().y;
    float highest = level;
    RunAwake(car.body, 7.0, [&] { highest = Max(highest, car.body->Position().y); });
    EXPECT_GT(car.body->Position().z, 20.0f);
    EXPECT_NEAR(car.body->Position().y, level + 0.15f, 0.02f);
    EXPECT_LT(highest, level + 0.2f);
}

TEST_F(WheelColliderTest, ImpossibleValuesAreRefusedWithOneMessage) {
    const float nan = std::nanf("");
    const std::vector<std::function<void(const Car&)>> abuses{
        [](const Car& car) { car.wheels[0]->SetRadius(0.0f); },
        [](const Car& car) { car.wheels[0]->SetMass(0.0f); },
        [](const Car& car) { car.body->SetMass(0.0f); },
        [&](const Car& car) { car.wheels[0]->SetMotorTorque(nan); },
        [&](const Car& car) { car.wheels[0]->SetBrakeTorque(nan); },
        [&](const Car& car) { car.wheels[0]->SetForwardFriction({.stiffness = nan}); },
        [&](const Car& car) {
            car.body->AddForceAtPosition(Vector3::up, {nan, 0.0f, 0.0f});
        },
        [&](const Car& car) {
            car.body->AddTorque({0.0f, infinity, 0.0f});
        },
        [&](const Car& car) {
            car.body->Transform().SetPosition({nan, 0.0f, 0.0f});
        },
    };
    for (const auto& abuse : abuses) {
        NewWorld();
        Ground();
        const Car car = MakeCar();
        // The call is repeated for ten steps. A setter that reported each refusal would leave ten
        // messages, and one that let the value through would spoil the position.
        RunAwake(car.body, 0.2, [&] { abuse(car); });
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
        EXPECT_THAT(car.body->Position(), IsNear(Vector3::zero, 0.001f));
    }
}

} // namespace
} // namespace host
