/*
 * Runs the input, fixed-step and rumble jobs directly on records filled by hand, with no world or
 * vehicle object, and checks what they write back. The fixture's members are the shared state: a
 * test changes wheels, pedals or flags, a helper builds a job over the records and executes it,
 * and the next job reads the result. Wheel changes reach the averages in stats only through a
 * fixed step, so a test must step after moving the wheels and before it processes inputs or rumble
 * that depend on them.
 */
#include "vehicle/physics/records/BehaviourAccess.h"
#include "vehicle/physics/records/FixedUpdateJob.h"
#include "vehicle/physics/records/RumbleJob.h"
#include "vehicle/physics/records/TransmissionAccess.h"
#include "vehicle/physics/records/UpdateJob.h"
#include "vehicle/physics/wheel/WheelAccess.h"
#include "vehicle/physics/wheel/WheelStatsAccess.h"

#include <gtest/gtest.h>

using namespace Trevant;
using namespace Trevant::Core;

namespace {

// The time step of both jobs, which turns step counts into time: Step(10) covers 0.2 s and
// Step(100) covers 2 s.
constexpr float step = 0.02f;

/// The records of a two-speed rear-drive car that stands in first gear with its engine running.
class JobsTest : public testing::Test {
protected:
    // The values double as indices into wheels and wheelStats, so the constructor's loop has to
    // append the corners in exactly this order.
    enum Corner { FrontLeft, FrontRight, RearLeft, RearRight };

    JobsTest() {
        engine.mass = 150;
        engine.cylinderCount = 6;
        engine.minimumRPM = 800;
        engine.redlineRPM = 6000;
        engine.overRevRPM = 6500;
        engine.maximumRPM = 7000;
        behaviour.power = 300;
        behaviour.torque = 400;
        behaviour.peakTorqueRPM = 3500;
        behaviour.curbWeight = 1500;
        behaviour.useRevLimiter = true;
        transmission.efficiency = 1;
        transmission.clutchInDelay = transmission.clutchOutDelay = 0.05f;
        transmission.shiftDelay = 0.15f;
        // Speeds are in km/h with one entry per gear, so these lists and the two below must keep
        // the same length.
        transmission.speedTargets = transmission.gearShiftUpOverrideSpeeds = {60, 120};
        transmission.minSpeedTargets = {8, 16};
        transmission.overrideGearShiftUpSpeeds = {false, false};

        for (const Corner corner : {FrontLeft, FrontRight, RearLeft, RearRight}) {
            const bool isFront = corner == FrontLeft || corner == FrontRight;
            WheelAccess& wheel = wheels.emplace_back();
            wheel.position = corner == FrontLeft || corner == RearLeft ? WheelSide::Left : WheelSide::Right;
            wheel.driveTrain = isFront ? WheelDriveTrain::Front : WheelDriveTrain::Rear;
            wheel.isSteerWheel = isFront;
            wheel.isMotorWheel = !isFront;
            wheel.radius = 0.3f;
            wheel.wheelColliderSidewaysFriction.extremumSlip = 0.25f;
            WheelStatsAccess& state = wheelStats.emplace_back();
            state.isGrounded = true;
            state.currentWheelColliderForwardFriction = {0.2f, 1, 0.8f, 0.75f, {}, 1};
        }
        // The counts are written by hand and must agree with the wheels built above: one wheel at
        // each corner, with the two rear ones driven and the two front ones steering. Changing the
        // layout means changing both places.
        stats.frontLeftWheelsCount = stats.frontRightWheelsCount = 1;
        stats.rearLeftWheelsCount = stats.rearRightWheelsCount = 1;
        stats.motorLeftWheelsCount = stats.motorRightWheelsCount = 1;
        stats.frontWheelsCount = stats.rearWheelsCount = stats.leftWheelsCount = stats.rightWheelsCount = 2;
        stats.motorWheelsCount = stats.nonMotorWheelsCount = stats.steerWheelsCount = stats.nonSteerWheelsCount = 2;
        stats.isEngineRunning = true;
        stats.engineRPM = engine.minimumRPM;
        inputs.Direction = 1;
    }

    void ProcessInputs(bool manualTransmission = false) {
        InputsAccess::UpdateJob{inputs, transmission, stats, step, manualTransmission}.Execute();
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Each run gets a fresh zeroed array, one entry per wheel, so whatever carries over
            // from step to step does so through the fixture's records.
            std::array<int, 4> appearances{};
            StatsAccess::FixedUpdateJob{wheels,       wheelStats, appearances, stats, engine, behaviour,
                                        transmission, inputs,     step,        9.81f, 12345}
                .Execute();
        }
    }

    // Steps once first, so that the wheel state a test has just changed is in the averages that
    // the rumble job reads from stats. The test itself chooses the output by setting
    // usingGamepadInput or usingMobileInput.
    void Rumble(bool levelled, bool separateSides) {
        Step();
        InputsAccess::RumbleJob{inputs,     camera,   behaviour,     stats, 20, rumbleType, GamepadRumbleMask{-1},
                                {150, 300}, levelled, separateSides, 4}
            .Execute();
    }

    std::pair<float, float> Motors() const { return {inputs.gamepadLeftSideRumble, inputs.gamepadRightSideRumble}; }

    // Takes km/h, negative for rolling backwards. The velocity is in m/s, hence the 3.6, and 0.377
    // turns km/h over a radius in metres into rpm: 30 / 0.3 / 0.377 is about 265 rpm. The 0.3 must
    // match the wheel radius set in the constructor. The averages in stats stay as they were until
    // the next Step.
    void RollAt(float speed) {
        stats.velocity = {0, 0, speed / 3.6f};
        for (WheelStatsAccess& wheel : wheelStats) {
            wheel.speed = speed;
            wheel.rpm = speed / 0.3f / 0.377f;
        }
    }

    Base::VehicleEngineAccess engine;
    BehaviourAccess behaviour;
    TransmissionAccess transmission;
    VehicleCameraAccess camera;
    GamepadRumbleType rumbleType = GamepadRumbleType::Independent;
    std::vector<WheelAccess> wheels;
    std::vector<WheelStatsAccess> wheelStats;
    StatsAccess stats;
    InputsAccess inputs;
};

// The reversing flag is the same in both calls, so only the manual argument decides the swap: a
// manual keeps 0.25 as fuel, while an automatic takes the 0.75 of the brake pedal.
TEST_F(JobsTest, PedalsSwapOnlyWhenAnAutomaticReverses) {
    inputs.FuelPedal = 0.25f;
    inputs.BrakePedal = 0.75f;
    stats.isReversing = true;
    ProcessInputs(true);
    EXPECT_EQ(std::pair(inputs.RawFuel, inputs.Brake), std::pair(0.25f, 0.75f));
    ProcessInputs(false);
    EXPECT_EQ(std::pair(inputs.RawFuel, inputs.Brake), std::pair(0.75f, 0.25f));

    // With both flags set, RawFuel rises to 1 whatever the pedals say while Fuel ends at 0, so the
    // two values must stay separate. A stopped engine then brings RawFuel to 0 even though the
    // boost flag is still set.
    stats.isNOSActive = stats.isRevLimiting = true;
    ProcessInputs();
    EXPECT_EQ(std::pair(inputs.RawFuel, inputs.Fuel), std::pair(1.0f, 0.0f));
    stats.isEngineRunning = false;
    ProcessInputs();
    EXPECT_EQ(inputs.RawFuel, 0);
}

TEST_F(JobsTest, AutomaticClutchBitesFromRestAndClosesWithSpeed) {
    // A clutch of 1 is fully open and 0 is closed. The rows at exact rest fit 1 - 0.7 * throttle:
    // 1 without throttle, 0.65 at half and 0.3 at full. The overloaded row fits 1 - efficiency,
    // which gives 0.1 for 0.9, and the handbrake row ends at the handbrake's own 0.6.
    const struct {
        const char* name;
        float speed, throttle, handbrake, efficiency, clutch;
    } cases[] = {
        {"idling at rest", 0, 0, 0, 1, 1},
        {"pulling away from exact rest", 0, 1, 0, 1, 0.3f},
        {"pulling away gently", 0, 0.5f, 0, 1, 0.65f},
        {"creeping off", 0.4f, 1, 0, 1, 0.3f},
        {"half way to idle", 4, 1, 0, 1, 0.25f},
        {"rolling back", -4, 0, 0, 1, 0},
        {"under way", 30, 0, 0, 1, 0},
        {"on the handbrake", 30, 1, 0.6f, 1, 0.6f},
        {"overloaded", 30, 1, 0, 0.9f, 0.1f},
    };
    transmission.gearbox = GearboxType::Automatic;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RollAt(row.speed);
        Step();
        // Set after the step, so the fixed step runs at full efficiency in every row and only the
        // input job sees the 0.9 of the last one.
        transmission.efficiency = row.efficiency;
        inputs.FuelPedal = row.throttle;
        inputs.Handbrake = row.handbrake;
        // Each row starts from the middle, so no row inherits the previous result and the clutch
        // has to move to reach any of the expected values.
        inputs.Clutch = 0.5f;
        // Five frames make 0.1 s, twice the clutch delays of 0.05 s, so the check sees where the
        // clutch settles rather than a point on its way.
        for (int frame = 0; frame < 5; ++frame)
            ProcessInputs();
        EXPECT_NEAR(inputs.Clutch, row.clutch, 1e-5);
    }
}

TEST_F(JobsTest, NothingRumblesInACarThatJustRolls) {
    inputs.usingGamepadInput = true;
    RollAt(50);
    for (const bool levelled : {false, true}) {
        for (const bool separateSides : {false, true}) {
            Rumble(levelled, separateSides);
            EXPECT_EQ(Motors(), std::pair(0.0f, 0.0f)) << levelled << separateSides;
        }
    }
}

TEST_F(JobsTest, RumbleComesFromTheSideThatCausesIt) {
    inputs.usingGamepadInput = true;
    RollAt(50);
    wheelStats[FrontLeft].isOffRoading = true;
    Rumble(true, true);
    EXPECT_EQ(Motors(), std::pair(0.0f, 0.0f)) << "a side counts only when all its wheels are off the road";
    // Without levelling, one wheel off the road is enough to drive its side's motor fully.
    Rumble(false, true);
    EXPECT_EQ(Motors(), std::pair(1.0f, 0.0f));

    wheelStats[FrontLeft].isOffRoading = false;
    wheelStats[RearRight].forwardSlip = 1;
    Rumble(true, true);
    EXPECT_EQ(Motors(), std::pair(0.0f, 1.0f));
    // With the sides merged, both motors get the mean of the separate run's 0 and 1.
    Rumble(true, false);
    EXPECT_EQ(Motors(), std::pair(0.5f, 0.5f));

    // Mobile input has a single rumble value, so it gets the same 0.5 as the merged sides even
    // though separate sides are asked for, and the gamepad values return to 0.
    inputs.usingGamepadInput = false;
    inputs.usingMobileInput = true;
    Rumble(true, true);
    EXPECT_EQ(Motors(), std::pair(0.0f, 0.0f));
    EXPECT_EQ(inputs.mobileRumble, 0.5f);

    // In this mode the slip counts only if the camera has the matching shake feature: the same
    // wheel state gives 0 without it and 0.5 with it.
    rumbleType = GamepadRumbleType::FollowCamera;
    Rumble(true, true);
    EXPECT_EQ(inputs.mobileRumble, 0);
    camera.followerFeatures = VehicleCamera::FollowerFeature::ForwardSlipShaking;
    Rumble(true, true);
    EXPECT_EQ(inputs.mobileRumble, 0.5f);
}

TEST_F(JobsTest, WheelsAreAveragedByGroupAndVoteOnTheGround) {
    RollAt(36);
    // The rear wheels are the driven ones, so these speeds average to -20, while the front pair
    // stays at 36. The sign is kept in the plain average and dropped in the one ending in Abs.
    wheelStats[RearLeft].speed = -10;
    wheelStats[RearRight].speed = -30;
    wheelStats[RearRight].sidewaysSlip = 0.5f;
    wheelStats[FrontLeft].clampedCurrentGroundIndex = wheelStats[FrontRight].clampedCurrentGroundIndex = 3;
    wheelStats[RearLeft].clampedCurrentGroundIndex = wheelStats[RearRight].clampedCurrentGroundIndex = 1;
    Step();
    EXPECT_EQ(stats.averageMotorWheelsSpeed, -20);
    EXPECT_EQ(stats.averageRearRightWheelsSpeedAbs, 30);
    EXPECT_EQ(stats.averageNonMotorWheelsSpeed, 36);
    EXPECT_EQ(stats.averageRightWheelsSidewaysSlip, 0.25f);
    // The rear slip averages (0 + 0.5) / 2 = 0.25, and a single step moves the smoothed value a
    // tenth of the way there from 0.
    EXPECT_FLOAT_EQ(stats.averageRearWheelsSmoothSidewaysSlip, 0.025f);
    EXPECT_EQ(stats.groundIndex, 1) << "the lower index wins a tie";

    // A lifted wheel loses its vote, so ground 3 now wins by two to one. One wheel in the air is
    // also enough to make the braking distance infinite.
    wheelStats[RearLeft].isGrounded = false;
    Step();
    EXPECT_EQ(stats.groundIndex, 3);
    EXPECT_EQ(stats.groundedMotorWheelsCount, 1);
    EXPECT_EQ(stats.brakingDistance, host::infinity);
}

TEST_F(JobsTest, AirTimeCountsForwardFlightSinceTheLastTakeOff) {
    const auto ground = [this](bool isGrounded) {
        for (WheelStatsAccess& wheel : wheelStats)
            wheel.isGrounded = isGrounded;
    };
    for (const auto& [speed, airTime] : {std::pair{36.0f, 0.2f}, {-36.0f, 0.0f}}) {
        RollAt(speed);
        // The step on the ground ends the previous flight, so the second row does not start with
        // the 0.2 s of the first. Ten airborne steps of 0.02 s then give 0.2 s forwards and
        // nothing backwards.
        ground(true);
        Step();
        ground(false);
        Step(10);
        EXPECT_EQ(stats.groundIndex, -1);
        EXPECT_NEAR(stats.lastAirTime, airTime, 1e-5);
    }
}

TEST_F(JobsTest, EngineFollowsTheWheelsAndRunsDownWhenOff) {
    RollAt(30);
    // Two seconds let the engine settle. 30 km/h is half of first gear's 60 km/h target, and 3400
    // is half way between the idle of 800 and the redline of 6000.
    Step(100);
    EXPECT_NEAR(stats.engineRPM, 3400, 1);

    RollAt(0);
    transmission.efficiency = 0;
    Step(10);
    EXPECT_NEAR(stats.engineRPM, 3400, 1) << "a gearbox without efficiency must not poison the model";

    transmission.efficiency = 1;
    stats.isEngineRunning = false;
    Step(100);
    EXPECT_LT(stats.engineRPM, 1);
}

TEST_F(JobsTest, ManualGearboxStallsBelowHalfOfIdleWithTheClutchIn) {
    stats.useEngineStall = stats.isManualGearbox = true;
    // Half of first gear's minimum target of 8 km/h is 4, so 5 and 3 lie on either side of the
    // limit. At 3 km/h an open clutch, set to 1, still prevents the stall, and closing it brings
    // the request in the next step.
    RollAt(5);
    Step();
    EXPECT_FALSE(stats.requestEngineStall);
    RollAt(3);
    inputs.Clutch = 1;
    Step();
    EXPECT_FALSE(stats.requestEngineStall);
    inputs.Clutch = 0;
    Step();
    EXPECT_TRUE(stats.requestEngineStall);
}

TEST_F(JobsTest, NeutralPopsOnlyAfterTheThrottleIsLetGo) {
    behaviour.useExhaustEffects = true;
    // A probability of 1 takes chance out of the test, so a missing pop can only come from the
    // conditions.
    behaviour.exhaustFlameEmissionProbability = 1;
    stats.isNeutral = true;
    // As in the first step of a car whose engine runs from the start, before its speed has risen.
    stats.engineRPM = 0;
    Step();
    EXPECT_FALSE(stats.requestExhaustPop);

    stats.engineRPM = 5000;
    // The release flag is raised for one step only, like a key event. That step stores the engine
    // speed for the pop, and the pop itself comes later, without the flag.
    inputs.FuelPedalWasReleased = true;
    Step();
    inputs.FuelPedalWasReleased = false;
    EXPECT_GT(stats.exhaustPopRPM, 0);
    // Stops at the first step that asks for the pop, so the check does not depend on the request
    // lasting. The limit of 200 steps is 4 s.
    for (int i = 0; i < 200 && !stats.requestExhaustPop; ++i)
        Step();
    EXPECT_TRUE(stats.requestExhaustPop) << "as the engine falls back to idle";
}

} // namespace
