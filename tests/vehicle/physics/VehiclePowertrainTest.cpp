#include "vehicle/VehicleTest.h"

#include "content/vehicles/VehicleTuning.h"

#include "host/input/Devices.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/RigidBody.h"

using namespace Trevant::Core;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class PowertrainTest : public VehicleTest {
protected:
    double RunUntilGear(std::string_view label, double limit) {
        return RunUntil([&] { return car->CurrentGearToString() == label; }, limit);
    }

    /// The labels shown after each of some taps, once the change has finished.
    std::string GearsAfter(std::initializer_list<Key> keys) {
        std::string labels;
        for (const Key key : keys) {
            Tap(key);
            RunSeconds(0.4);
            labels += car->CurrentGearToString();
        }
        return labels;
    }
};

TEST_F(PowertrainTest, ThrottleStartsTheEngineAndClimbsTheGears) {
    Settings().engineStartMode = Trevant::EngineStartMode::AnyKeyPress;
    Spawn();
    Press(Key::W);
    ASSERT_LT(RunUntilGear("1", 2), 2);
    for (const char* next : {"2", "3", "4"}) {
        ASSERT_LT(RunUntilGear("N", 10), 10);
        EXPECT_NEAR(RunUntilGear(next, 1), 0.25, 0.035);
        EXPECT_NEAR(RunUntil([&] { return car->CanShiftDown(); }, 1), 0.5, 0.025);
    }
}

TEST_F(PowertrainTest, BrakeStopsThenReversesAndIdlingShutsOff) {
    Settings().engineStartMode = Trevant::EngineStartMode::AnyKeyPress;
    Spawn();
    AccelerateTo(80);
    Press(Key::S);
    ASSERT_LT(RunUntilGear("R", 5), 5);
    EXPECT_LT(RunUntil([&] { return Speed() < -15; }, 4), 4);
    Release(Key::S);

    Press(Key::Space);
    ASSERT_LT(RunUntil([&] { return car->Stats().isStationary; }, 10), 10);
    Release(Key::Space);
    EXPECT_EQ(car->CurrentGearToString(), "N");
    EXPECT_NEAR(RunUntil([&] { return !car->Stats().isEngineRunning; }, 70), 60, 0.5);
}

// Let go at a crawl, the automatic holds first while the engine brakes the car to rest, and only then falls into
// neutral: neither a neutral that leaves the car creeping on, nor one that it leaves again each time the car rolls.
TEST_F(PowertrainTest, IdlingAutomaticHoldsFirstUntilTheCarHasStopped) {
    Spawn();
    AccelerateTo(10);
    std::string labels = car->CurrentGearToString();
    RunUntil(
        [&] {
            if (const std::string label = car->CurrentGearToString(); label != labels.substr(labels.size() - 1))
                labels += label;
            return false;
        },
        8);
    EXPECT_EQ(labels, "1N");
    const host::Vector3 stopped = car->Transform().Position();
    RunSeconds(10);
    EXPECT_LT(host::Distance(stopped, car->Transform().Position()), 0.25f);
}

TEST_F(PowertrainTest, CoupeReaches100StraightAndAlikeAtEveryFrameRate) {
    std::vector<double> times;
    for (const double frameRate : {30, 60, 144, 240}) {
        NewWorld();
        Spawn();
        times.push_back(AccelerateTo(100, 1 / frameRate));
        EXPECT_THAT(times.back(), AllOf(Ge(4), Le(7))) << frameRate;
        EXPECT_NEAR(car->Transform().Position().x, 0, 0.5f) << frameRate;
    }
    EXPECT_LT(std::ranges::max(times) / std::ranges::min(times), 1.05);
}

TEST_F(PowertrainTest, ShiftKeysWalkThroughTheGears) {
    Settings().transmissionType = Trevant::TransmissionType::Manual;
    Spawn();
    StartEngine();
    EXPECT_EQ(GearsAfter({Key::E, Key::E, Key::Q, Key::Q, Key::Q, Key::Q, Key::E}), "121NRRN");

    Tuning().transmission = {};
    Tuning().transmission.SetGearsCount(1);
    Spawn("Coupe", {10, 0, 0});
    EXPECT_EQ(GearsAfter({Key::Q, Key::E, Key::E, Key::E}), "RN11");
}

TEST_F(PowertrainTest, RejectedRequestStopsNothing) {
    Spawn();
    Press(Key::W);
    RunUntilGear("1", 2);
    RunUntilGear("N", 10);
    car->RequestChangeGear(car->Transmission()->GearsCount());
    EXPECT_LT(RunUntilGear("2", 1), 0.3);
}

// A knock that takes the speed off while an automatic changes up from second lands it in the gear that the speed calls
// for, not in third at a crawl, where it would lug the engine and then come down a gear at a time.
TEST_F(PowertrainTest, KnockedInMidShiftTakesTheGearForItsSpeed) {
    for (const char* name : {"Coupe", "TowTruck"}) {
        SCOPED_TRACE(name);
        NewWorld();
        Spawn(name);
        Press(Key::W);
        ASSERT_LT(RunUntilGear("2", 20), 20);
        ASSERT_LT(RunUntilGear("N", 20), 20);
        car->Rigidbody()->SetVelocity(car->Transform().Forward() * 2);
        ASSERT_LT(RunUntil([&] { return !car->Stats().isChangingGear; }, 1), 1);
        EXPECT_EQ(car->CurrentGearToString(), "1");
        Release(Key::W);
    }
}

TEST_F(PowertrainTest, ShiftsAgainAfterBeingSwappedOutInMidShift) {
    Spawn();
    Press(Key::W);
    RunUntilGear("1", 2);
    RunUntilGear("N", 10);
    car->Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(car->CurrentGearToString(), "1");
    car->Owner().SetActive(true);
    EXPECT_LT(RunUntilGear("3", 15), 15);
}

TEST_F(PowertrainTest, NitrousFiresAfterItsDelayAndRefillsAfterItsRest) {
    const auto& stats = Spawn().Stats();
    AccelerateTo(60);
    Press(Key::W);
    Press(Key::LeftShift);
    EXPECT_NEAR(RunUntil([&] { return stats.isNOSActive; }, 2, 0.005), 0.75, 0.05);
    EXPECT_GT(stats.NOSBoost, 0);
    RunSeconds(1);
    Release(Key::LeftShift);
    RunUntil([&] { return !stats.isNOSActive; }, 1);

    const float left = stats.NOS;
    EXPECT_NEAR(RunUntil([&] { return stats.NOS > left; }, 5), 3, 0.05);
}

TEST_F(PowertrainTest, OneShotOfNitrousEmptiesOneBottle) {
    Settings().useOneShotNOS = true;
    Settings().useNOSDelay = false;
    const auto& stats = Spawn().Stats();
    AccelerateTo(60);
    const float full = stats.NOS;
    Tap(Key::LeftShift);
    RunUntil([&] { return !stats.isNOSActive; }, 20);
    EXPECT_NEAR(full - stats.NOS, car->Behaviour()->NOSCapacity(), 0.03f);
}

TEST_F(PowertrainTest, EmptyTankStopsTheEngineUntilItIsRefilled) {
    Settings().engineStartMode = Trevant::EngineStartMode::AnyKeyPress;
    Spawn().stats.fuelTank = 0.0001f;
    StartEngine();
    Press(Key::W);
    EXPECT_LT(RunUntil([&] { return !car->Stats().isEngineRunning; }, 10), 10);
    Release(Key::W);
    Tap(Key::F);
    RunSeconds(3);
    EXPECT_FALSE(car->Stats().isEngineRunning || car->Stats().isEngineStarting);

    car->RefillFuelTank();
    StartEngine();
    EXPECT_TRUE(car->Stats().isEngineRunning);
}

TEST_F(PowertrainTest, LaunchControlHoldsTheRevsUntilTheCarMoves) {
    const auto& stats = Spawn().Stats();
    StartEngine();
    Tap(Key::G);
    Press(Key::LeftCtrl);
    RunSeconds(0.5);
    Press(Key::W);
    RunSeconds(3);
    EXPECT_TRUE(stats.isLaunchControlActive);
    EXPECT_LT(stats.engineRPM, car->Engine()->OverRevRPM());

    Release(Key::LeftCtrl);
    RunSeconds(1);
    EXPECT_FALSE(stats.isLaunchControlActive);
}

// Nose to a wall, an automatic under the throttle runs its engine up, as a torque converter lets it, rather than sit at
// idle; backed off the wall, it pulls away as before.
TEST_F(PowertrainTest, AutomaticHeldByAWallRunsItsEngineUpAndStillPullsAway) {
    for (const char* name : {"Coupe", "Hatchback", "PoliceCar", "TowTruck"}) {
        SCOPED_TRACE(name);
        NewWorld();
        Spawn(name);
        StartEngine();
        const auto wall = Make<host::BoxCollider>("Wall");
        wall->SetSize({10, 3, 1});
        wall->Transform().SetPosition({0, 1.5f, car->Bounds().Max().z + 0.52f});
        const float idle = car->Stats().engineRPM;
        host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
        pad.Feed(host::GamepadControl::RightTrigger, 0.6f);
        RunSeconds(3);
        EXPECT_GT(car->Stats().engineRPM, idle * 1.8f);
        EXPECT_LT(std::abs(Speed()), 0.5f);

        wall->Owner().SetActive(false);
        EXPECT_LT(RunUntil([&] { return Speed() > 20; }, 10), 6);
    }
}

// Moving off on a light pedal, the wheels creep for a while before they roll; a clutch that took creeping wheels for
// held ones would close on them and pull the engine back down to its idle.
TEST_F(PowertrainTest, AutomaticMovingOffGentlyKeepsItsEngineUp) {
    for (const char* name : {"Coupe", "Hatchback", "PoliceCar", "TowTruck"}) {
        SCOPED_TRACE(name);
        NewWorld();
        Spawn(name);
        StartEngine();
        const float idle = car->Stats().engineRPM;
        host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
        pad.Feed(host::GamepadControl::RightTrigger, 0.3f);
        ASSERT_LT(RunUntil([&] { return car->Stats().engineRPM > 1.5f * idle; }, 3), 3);
        float lowest = car->Stats().engineRPM;
        for (int step = 0; step < 50; ++step) {
            RunSeconds(0.02);
            lowest = std::min(lowest, car->Stats().engineRPM);
        }
        EXPECT_GT(lowest, 1.3f * idle);
    }
}

TEST_F(PowertrainTest, ElectricSaloonRechargesUnderBraking) {
    const auto& stats = Spawn("ElectricSaloon").Stats();
    AccelerateTo(150);
    RunSeconds(1);
    const float charge = stats.fuelTank;
    EXPECT_LT(charge, car->Behaviour()->FuelCapacity());
    Press(Key::S);
    RunSeconds(1);
    EXPECT_GT(stats.fuelTank, charge);
}

// Let go, a motor brakes the car only through its regenerative brakes: with them it slows as an engine's drag would,
// and without them it rolls on.
TEST_F(PowertrainTest, ElectricMotorBrakesOnAClosedPedalThroughItsRegenerativeBrakes) {
    for (const bool regenerates : {true, false}) {
        NewWorld();
        Spawn("ElectricSaloon").Behaviour()->SetUseRegenerativeBrakes(regenerates);
        AccelerateTo(40);
        RunSeconds(1);
        const float rolling = Speed();
        EXPECT_EQ(car->Stats().engineBrakeTorque > 0, regenerates);
        RunSeconds(2);
        if (regenerates)
            EXPECT_GT(rolling - Speed(), 10);
        else
            EXPECT_LT(rolling - Speed(), 2);
    }
}

TEST_F(PowertrainTest, ThrottleAgainstTheBrakeSpinsTheDrivenWheelsOnly) {
    const auto& stats = Spawn().Stats();
    AccelerateTo(5);
    Press(Key::W);
    Press(Key::S);
    RunSeconds(2);
    EXPECT_GT(car->burnoutIntensity, 0.9f);
    EXPECT_GT(stats.averageMotorWheelsSpeed, 40);
    EXPECT_LT(stats.averageNonMotorWheelsSpeed, 15);
}

} // namespace
