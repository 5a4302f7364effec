/*
 * Drives complete cars through a simulated world and measures how they handle: steering, driver
 * aids, recovery from a flip, lamps and steady cornering. A test spawns a car, brings it to speed,
 * holds keys or sets its inputs, and lets time run while it samples heading, slide or position.
 * Driver aids are judged by comparing two otherwise equal runs rather than against fixed figures.
 * Spawning makes the new vehicle the current car, so a test that needs an earlier one has to keep
 * its own reference.
 */
#include "vehicle/VehicleTest.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "host/assets/Json.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"

#include <fmt/format.h>

using namespace Trevant::Core;
using host::Quaternion;

namespace {

class HandlingTest : public VehicleTest {
protected:
    /// Runs a trial with an aid on and then off, each in a new world.
    std::pair<float, float> WithAndWithout(bool StabilityModule::*aid, const std::function<float()>& trial) {
        const auto run = [&](bool on) {
            NewWorld();
            // The flag has to be set between the two calls, so that the car spawned next is built
            // from the changed tuning. The member pointer lets one helper serve every aid.
            Tuning().stability.*aid = on;
            Spawn();
            return trial();
        };
        const float with = run(true);
        // The run without the aid comes last, so its world and car are the ones that remain after
        // the return.
        return {with, run(false)};
    }

    // Replaces the whole angular velocity, so any pitch or roll rate the car had is dropped along
    // with its former yaw.
    void KickTheTailOut() { car->Rigidbody()->SetAngularVelocity({0, 2.5f, 0}); }

    // Asks whether the vehicle layer ignores itself. This is one setting for all vehicles, not a
    // state of a single car.
    static bool VehiclesPassThroughEachOther() {
        return host::Physics::IsLayerCollisionIgnored(Settings().vehiclesLayer, Settings().vehiclesLayer);
    }
};

TEST_F(HandlingTest, SteersEitherWayWithTheInnerWheelFurther) {
    for (const auto& [key, side] : {std::pair{Key::D, 1}, {Key::A, -1}}) {
        NewWorld();
        Spawn();
        AccelerateTo(20);
        Press(key);
        RunSeconds(1.5);
        const float left = car->FrontLeftWheels()[0]->Instance->steerAngle;
        const float right = car->FrontRightWheels()[0]->Instance->steerAngle;
        // Multiplying by side makes a turn either way count as positive, so one limit serves both.
        EXPECT_GT(Heading() * side, 20);
        EXPECT_GT(std::min(left * side, right * side), 5);
        // Angles are signed with right positive, so this one test means that the inner wheel turns
        // further both ways: 30 against 25 in a right turn, and -25 against -30 in a left turn.
        EXPECT_GT(right, left + 2) << "the wheels toe out in a turn";
    }
}

TEST_F(HandlingTest, CoupeDriftsOnTheHandbrake) {
    Spawn();
    AccelerateTo(55);
    Press(Key::D);
    Press(Key::Space);
    // Slides at 15 km/h or less count as 0, so the angle of a car that has almost stopped cannot
    // pass the test.
    EXPECT_GT(Peak([&] { return Speed() > 15 ? SlideAngle() : 0; }, 2), 20);
}

TEST_F(HandlingTest, AntiLockBrakesKeepTheCarSteerable) {
    const auto [with, without] = WithAndWithout(&StabilityModule::useABS, [&] {
        AccelerateTo(100);
        Press(Key::S);
        RunSeconds(0.5);
        // The brake key is still held here, so the car has to steer while braking. The result is
        // how far it gets to the right before it slows to 20 km/h or 5 s pass.
        Press(Key::D);
        RunUntil([&] { return Speed() < 20; }, 5);
        return car->Transform().Position().x;
    });
    EXPECT_GT(with, without * 1.5f);
}

TEST_F(HandlingTest, TractionControlCutsWheelspinOnIce) {
    const auto [with, without] = WithAndWithout(&StabilityModule::useTCS, [&] {
        const auto names = Settings().GetGroundsNames(false);
        // The ground belongs to the world, which is new for each run, so the surface is changed
        // inside the trial. The index is looked up by name and therefore follows the order of the
        // settings' list.
        ground->GetComponent<VehicleGroundMapper>()->Map()[0].index = std::ranges::find(names, "Ice") - names.begin();
        Spawn("Coupe", {10, 0, 0});
        StartEngine();
        Press(Key::W);
        // On ice the aid only slows the run-up. Its cut matches the drive to the grip at a slip of some 0.9 only, so
        // the wheels turn ten times as fast as the car rolls, and after two seconds they reach the limiter with it as
        // well.
        RunSeconds(1);
        return car->Stats().averageMotorWheelsSpeed - Speed();
    });
    EXPECT_LT(with, without * 0.7f);
}

TEST_F(HandlingTest, StabilityControlLessensASlide) {
    const auto [with, without] = WithAndWithout(&StabilityModule::useESP, [&] {
        AccelerateTo(110);
        KickTheTailOut();
        RunSeconds(0.2);
        EXPECT_EQ(car->Stats().isESPActive, car->Stability()->useESP);
        return Peak([&] { return SlideAngle(); }, 3);
    });
    EXPECT_LT(with, without);

    // This car joins the world left by the run without the aid, so the aid is switched on for the
    // car itself. It starts far to the side of the other one.
    Spawn("Coupe", {-200, 0, 0});
    car->Stability()->useESP = true;
    AccelerateTo(110);
    KickTheTailOut();
    RunSeconds(3);
    EXPECT_LT(SlideAngle(), 2);
    EXPECT_FALSE(car->Stats().isESPActive);
}

TEST_F(HandlingTest, AntiRollBarsLessenRoll) {
    const auto [with, without] = WithAndWithout(&StabilityModule::useAntiSwayBars, [&] {
        AccelerateTo(60);
        Press(Key::D);
        RunSeconds(2);
        // Euler angles may wrap at 360, and the difference folds them back: a roll of 358 degrees
        // counts as 2.
        return std::abs(host::DeltaAngle(0, car->Transform().EulerAngles().z));
    });
    EXPECT_LT(with, without * 0.9f);
}

TEST_F(HandlingTest, FlippedCarIsRightedThenBlinksAndPassesThroughOthers) {
    // The car lies on its roof, raised by its own height and a small gap because the body now
    // hangs below its origin. The heading of 70 degrees must survive the righting.
    Spawn().Transform().SetPositionAndRotation({0, Tuning().body.height + 0.02f, 0}, Quaternion::Euler(0, 70, 180));
    EXPECT_NEAR(RunUntil([&] { return car->Transform().Up().y > 0.99f; }, 5), 3, 0.1);
    EXPECT_NEAR(Heading(), 70, 2);
    EXPECT_NEAR(car->Transform().Position().y, 0, 0.1f);

    const auto body = car->GetComponentInChildren<host::MeshRenderer>();
    int blinks = 0;
    bool wasShown = true;
    const double ghostTime = RunUntil(
        [&] {
            // Counts only changes from shown to hidden. The exchange returns the state of the
            // previous frame and stores the current one, so a body that stays hidden for several
            // frames adds one blink.
            blinks += std::exchange(wasShown, body->Enabled()) && !body->Enabled();
            return !VehiclesPassThroughEachOther();
        },
        10);
    EXPECT_NEAR(ghostTime, 5, 0.05);
    EXPECT_EQ(blinks, 8);
    EXPECT_TRUE(body->Enabled());
    EXPECT_LT(AccelerateTo(30), 5);
}

TEST_F(HandlingTest, GhostPeriodEndsWithTheCarVisibleHoweverItIsCutShort) {
    const auto body = Spawn().GetComponentInChildren<host::MeshRenderer>();
    // The second reset arrives while the first period is still running, so it also covers a
    // restart during a blink.
    for (int resets = 0; resets < 2; ++resets) {
        Tap(Key::R);
        ASSERT_FALSE(body->Enabled());
    }
    EXPECT_TRUE(VehiclesPassThroughEachOther());
    // Deactivating the car in mid-period has to restore both things the period changed: the
    // visible body and the collisions between vehicles.
    car->Owner().SetActive(false);
    EXPECT_TRUE(body->Enabled());
    EXPECT_FALSE(VehiclesPassThroughEachOther());

    // A period that is a whole number of frames lands on exactly 0.
    car->Owner().SetActive(true);
    // 0.5 s at frames of 0.125 s is four frames, and both numbers are exact in binary, so the
    // countdown meets 0 without a rounding remainder.
    Settings().resetPreviewTime = 0.5f;
    Tap(Key::R, 0.125);
    RunSeconds(1, 0.125);
    EXPECT_FALSE(VehiclesPassThroughEachOther());
}

TEST_F(HandlingTest, GhostPeriodOutlastsAnotherThatEndsFirst) {
    Vehicle& first = Spawn();
    Spawn("Coupe", {10, 0, 0});
    first.ResetVehicle();
    // Periods last 5 s, so the first ends at 5 s and the second, begun at 3 s, at 8 s. The check
    // at 6 s falls between them: the end of one must not restore collisions that the other still
    // suspends.
    RunSeconds(3);
    car->ResetVehicle();
    RunSeconds(3);
    EXPECT_TRUE(VehiclesPassThroughEachOther());
}

TEST_F(HandlingTest, IndicatorSwitchesTakeOverFromEachOther) {
    const auto& stats = Spawn().Stats();
    const auto lamps = [&] {
        return fmt::format("{}{}", stats.isSignalLeftLightsOn ? '<' : '-', stats.isSignalRightLightsOn ? '>' : '-');
    };
    // The presses run in sequence on one car, so each expectation depends on the state before it.
    // Pressing the active switch again turns it off, and pressing another replaces it, even when
    // both sides were flashing.
    const std::pair<Key, const char*> presses[] = {{Key::Z, "<-"}, {Key::X, "->"}, {Key::X, "--"}, {Key::Z, "<-"},
                                                   {Key::J, "<>"}, {Key::J, "--"}, {Key::J, "<>"}, {Key::Z, "<-"}};
    for (const auto& [key, expected] : presses) {
        Tap(key);
        EXPECT_EQ(lamps(), expected);
    }
    // Half a second after the last press the left indicator is in the dark part of its flash,
    // although it has not been switched off.
    RunSeconds(0.5);
    EXPECT_EQ(lamps(), "--");

    Trevant::Toolkit::Manager()->fogTime = true;
    RunSeconds(0.5);
    EXPECT_EQ(lamps(), "<>");
}

TEST_F(HandlingTest, HighBeamFlashesAndLatchesOnADoublePress) {
    const auto& stats = Spawn().Stats();
    Press(Key::K);
    RunSeconds(1);
    EXPECT_TRUE(stats.isHighBeamHeadlightsOn);
    Release(Key::K);
    RunSeconds(1);
    EXPECT_FALSE(stats.isHighBeamHeadlightsOn);

    // Two quick taps keep the beam on after the key is released, whereas the long press above lit
    // it only while held. One more tap ends it.
    Tap(Key::K);
    Tap(Key::K);
    RunSeconds(1);
    EXPECT_TRUE(stats.isHighBeamHeadlightsOn);
    Tap(Key::K);
    EXPECT_FALSE(stats.isHighBeamHeadlightsOn);
}

TEST_F(HandlingTest, SteadyCircleKeepsItsCentre) {
    Spawn();
    InputsAccess::SetOverrideInputs(*car, true);
    InputsAccess::SetDirection(*car, 1);
    InputsAccess::SetFuelPedal(*car, 0.4f);
    InputsAccess::SetSteeringWheel(*car, 1);
    RunSeconds(30);
    // The mean position over one whole lap is the circle's centre.
    const auto centre = [&] {
        host::Vector3 sum;
        int frames = 0;
        // Adds up the change of heading frame by frame until it reaches a full turn either way.
        // The wrapped difference makes a step from 359 to 1 count as 2 degrees rather than -358.
        for (float turned = 0; std::abs(turned) < 360; ++frames) {
            const float heading = Heading();
            RunFrames(1);
            turned += host::DeltaAngle(heading, Heading());
            sum += car->Transform().Position();
        }
        return sum / static_cast<float>(frames);
    };
    const host::Vector3 first = centre();
    RunSeconds(60);
    const host::Vector3 last = centre();
    EXPECT_LT(Distance(last, first), 0.3f) << "each lap carries the velocity all the way round";
}

TEST_F(HandlingTest, LowHandlingRateLoosensTheTail) {
    // Each call makes its own world, so the order in which the comparison below evaluates its two
    // calls does not matter.
    const auto slideAt = [&](float handlingRate) {
        NewWorld();
        Spawn().Stability()->SetHandlingRate(handlingRate);
        AccelerateTo(40);
        Press(Key::W);
        Press(Key::D);
        return Peak([&] { return SlideAngle(); }, 3);
    };
    EXPECT_GT(slideAt(0), slideAt(1) * 1.5f);
}

} // namespace
