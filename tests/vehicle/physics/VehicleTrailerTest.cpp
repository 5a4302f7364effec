#include "vehicle/VehicleTest.h"

#include "content/city/StreetMeasures.h"
#include "content/vehicles/VehicleTuning.h"

#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "host/input/Devices.h"
#include "host/physics/ConfigurableJoint.h"

#include <fmt/format.h>

using host::Vector3;
using Trevant::Base::VehicleTrailer;

namespace {

constexpr Vector3 hitch{0, 0.45f, -2.5f};
constexpr Vector3 coupling{0, 0.45f, 2.4f};

/// The coupe with a hitch, and a small unbraked trailer.
class TrailerTest : public VehicleTest {
protected:
    /// Parks the trailer with its coupling a distance behind the hitch.
    void SpawnRig(float gap) {
        Tuning().hitch = {.linkPoint = hitch};
        Spawn();

        content::VehicleTuning& tuning = *host::Create<content::VehicleTuning>();
        tuning.displayName = "Trailer";
        tuning.body = {.length = 2.6f, .width = 1.4f, .height = 1, .groundClearance = 0.4f};
        tuning.axles = {{.position = -0.2f, .track = 1.7f, .tireCompound = Tuning().axles[0].tireCompound}};
        tuning.trailer.emplace().behaviour.SetCurbWeight(500);
        tuning.trailer->joint.SetPosition(coupling);
        trailer = content::SpawnVehicle(tuning, hitch - coupling + Vector3::back * gap)->TrailerInstance();
    }

    bool IsLinked() const { return static_cast<bool>(trailer->Joint().ConnectedVehicle()); }
    float StandsHeight() const { return trailer->Stands()->LocalPosition().y; }
    float Gap() const {
        return host::Distance(trailer->Transform().TransformPoint(coupling), car->TrailerLink()->WorldLinkPoint());
    }

    /// The tow truck, with the shipped trailer on its hitch.
    void SpawnTruckAndTrailer(Vector3 position = {}) {
        const Vector3 ball = Spawn("TowTruck", position).TrailerLink()->WorldLinkPoint();
        const float reach = Tuning("Trailer").trailer->joint.Position().z;
        trailer = content::SpawnVehicle("Trailer", {ball.x, 0, ball.z - reach})->TrailerInstance();
    }
    /// Of the trailer from the truck, in degrees; positive when its nose points to the truck's right.
    float HitchAngle() const {
        return host::DeltaAngle(car->Transform().EulerAngles().y, trailer->Transform().EulerAngles().y);
    }

    void MoveCar(float metres) {
        car->Transform().Translate(Vector3::forward * metres);
        RunFrames(3);
    }

    host::Ref<VehicleTrailer> trailer;
};

TEST_F(TrailerTest, LinksWithinReachLiftsItsStandsAndIsDrawnOnToTheHitch) {
    SpawnRig(0.4f);
    trailer->Joint().SetBreakForce(1e6f);
    RunSeconds(1);
    EXPECT_FALSE(IsLinked());

    MoveCar(-0.1f);
    ASSERT_TRUE(IsLinked());
    EXPECT_NEAR(RunUntil([&] { return StandsHeight() > 0.2999f; }, 5), 2, 0.1);
    EXPECT_EQ(trailer->GetComponent<host::ConfigurableJoint>()->BreakForce(), host::infinity);
    RunSeconds(3);
    EXPECT_LT(Gap(), 0.01f);
    EXPECT_EQ(trailer->GetComponent<host::ConfigurableJoint>()->BreakForce(), 1e6f);
}

TEST_F(TrailerTest, ComesAlongWhenItsVehicleIsPutElsewhere) {
    SpawnRig(0);
    car->Transform().SetPositionAndRotation({300, 0, 0}, host::Quaternion::Euler(0, 90, 0));
    EXPECT_LT(Peak([&] { return car->Stats().currentSpeed; }, 1), 2);
    EXPECT_LT(Gap(), 0.05f);
    EXPECT_NEAR(car->Transform().Position().x, 300, 0.5f);
}

TEST_F(TrailerTest, FollowsThroughATurnAndReportsReverse) {
    SpawnRig(0);
    ASSERT_TRUE(IsLinked());
    EXPECT_FLOAT_EQ(StandsHeight(), 0.3f);

    AccelerateTo(25);
    Press(Key::D);
    RunUntil([&] { return Heading() > 80; }, 10);
    Release(Key::D);
    AccelerateTo(60);
    EXPECT_LT(host::Angle(trailer->Transform().Rotation(), car->Transform().Rotation()), 5);
    EXPECT_LT(Gap(), 0.05f);

    Press(Key::S);
    EXPECT_LT(RunUntil([&] { return trailer->Stats().isReversing; }, 8), 8);
}

TEST_F(TrailerTest, OnePressLetsGoAtAnyFrameRateAndItRelinksOnlyAfterLeaving) {
    for (const double frameRate : {20, 144}) {
        SCOPED_TRACE(frameRate);
        NewWorld();
        SpawnRig(0);
        RunSeconds(1);
        Tap(Key::T, 1 / frameRate);
        EXPECT_NEAR(RunUntil([&] { return !IsLinked(); }, 5, 1 / frameRate), 2, 0.15);
        EXPECT_EQ(StandsHeight(), 0);

        MoveCar(0.9f);
        MoveCar(-0.9f);
        EXPECT_FALSE(IsLinked());
        MoveCar(1.1f);
        MoveCar(-1.1f);
        EXPECT_TRUE(IsLinked());
    }
}

TEST_F(TrailerTest, ManualLinkingTakesOnePressAndNoneFromAfar) {
    for (const double frameRate : {20, 144}) {
        SCOPED_TRACE(frameRate);
        NewWorld();
        Settings().linkTrailerManually = true;
        SpawnRig(0);
        RunSeconds(1);
        MoveCar(5);
        Tap(Key::T);
        MoveCar(-5);
        ASSERT_FALSE(IsLinked());

        Tap(Key::T, 1 / frameRate);
        RunSeconds(3, 1 / frameRate);
        EXPECT_TRUE(IsLinked() && trailer->LiftStands);
    }
}

// Whether the trailer links on contact or waits for the driver, a press of T or of south on the pad lets it go, and
// the truck drives off alone.
TEST_F(TrailerTest, TheTruckLeavesItsTrailerAtAPressInEitherWayOfLinking) {
    for (const bool manually : {false, true}) {
        for (const bool onThePad : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", manually ? "linked by the driver" : "linked on contact",
                                     onThePad ? "south on the pad" : "T"));
            NewWorld();
            Settings().linkTrailerManually = manually;
            host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
            const auto press = [&] {
                onThePad ? pad.Feed(host::GamepadControl::ButtonSouth, 1) : Press(Key::T);
                RunFrames(1);
                onThePad ? pad.Feed(host::GamepadControl::ButtonSouth, 0) : Release(Key::T);
                RunFrames(1);
            };
            SpawnTruckAndTrailer();
            EXPECT_NE(IsLinked(), manually);
            if (manually)
                press();
            RunSeconds(3);
            ASSERT_TRUE(IsLinked() && trailer->LiftStands);

            press();
            EXPECT_LT(RunUntil([&] { return !IsLinked(); }, 5), 5);
            const Vector3 left = trailer->Transform().Position();
            Press(Key::W);
            RunSeconds(4);
            Release(Key::W);
            EXPECT_FALSE(IsLinked());
            EXPECT_GT(host::Distance(car->TrailerLink()->WorldLinkPoint(), left), 10);
            EXPECT_LT(host::Distance(trailer->Transform().Position(), left), 0.5f);
        }
    }
}

TEST_F(TrailerTest, TruckTowsTheShippedTrailerWithoutANotice) {
    SpawnTruckAndTrailer();
    EXPECT_THAT(TakeInfos(), testing::IsEmpty());

    AccelerateTo(40);
    Press(Key::A);
    RunUntil([&] { return Heading() < -80; }, 10);
    Release(Key::A);
    AccelerateTo(90);
    EXPECT_TRUE(IsLinked() && trailer->Stats().isFullyGrounded);
    EXPECT_LT(host::Angle(trailer->Transform().Rotation(), car->Transform().Rotation()), 5);
}

// The trailer rides up the kerb behind the truck, and neither of them leans far, in an S-turn onto the kerb and at full
// lock.
TEST_F(TrailerTest, TruckAndTrailerStayUprightInAnSTurnOntoTheKerbAndAtFullLock) {
    const auto tilt = [&] { return std::max(Tilt(), host::Angle(trailer->Transform().Up(), Vector3::up)); };
    for (const double left : {1.0, 1.5, 2.0}) {
        NewWorld();
        LayKerb();
        SpawnTruckAndTrailer({content::street::laneOffset, 0, -150});
        EXPECT_LT(STurnOntoTheKerb(left, 1, tilt), uprightTilt) << left;
        EXPECT_TRUE(IsLinked()) << left;
    }

    NewWorld();
    SpawnTruckAndTrailer();
    EXPECT_LT(FullLockAt45(tilt), uprightTilt);
}

// Backed at walking pace from a straight hitch, the trailer keeps to the truck's line: nothing at the hitch or in its
// wheels pushes it aside.
TEST_F(TrailerTest, TruckBacksTheTrailerStraightAtWalkingPace) {
    SpawnTruckAndTrailer();
    StartEngine();
    const Vector3 from = car->Transform().Position();
    float widest = 0;
    const double seconds = RunUntil(
        [&] {
            Speed() > -2 ? Press(Key::S) : Release(Key::S);
            widest = std::max(widest, std::abs(HitchAngle()));
            return host::Distance(from, car->Transform().Position()) > 20;
        },
        60);
    EXPECT_LT(seconds, 60);
    EXPECT_LT(widest, 5);
}

// Stopped half-way up a steep slope with its trailer on, a full throttle moves the truck off uphill.
TEST_F(TrailerTest, TruckMovesOffUphillHalfWayUpASteepSlopeWithTheTrailerOn) {
    for (const bool fromHandbrake : {false, true}) {
        NewWorld();
        SpawnTruckAndTrailer();
        LaySlope();
        EXPECT_LT(MoveOffHalfWayUpTheSlope(fromHandbrake, 4), 4) << (fromHandbrake ? "from the handbrake" : "");
    }
}

// The loaded truck that clips a post glances off it and drives on.
TEST_F(TrailerTest, TruckDrivesOnAfterClippingAPostWithTheTrailerOn) {
    SpawnTruckAndTrailer();
    ClipAPostAndDriveOn();
    EXPECT_TRUE(IsLinked());
}

} // namespace
