// What every shipped vehicle must do in a player's hands.

#include "vehicle/VehicleTest.h"

#include "content/city/StreetMeasures.h"
#include "content/vehicles/VehicleTuning.h"

#include "vehicle/ai/VehicleAIBehaviour.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "host/input/Devices.h"

using host::Vector3;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

struct Figures {
    const char* name;
    double quickest; // from rest to 100 km/h, s
    double slowest;
    float coasting;               // km/h lost in 10 s let go at 100 km/h
    float longestStop = 50;       // from 100 km/h, m
    float huntingBand = 0.08f;    // below each shift speed from second gear up, where an on/off throttle may hunt
    float quarterThrottle = 50;   // after 30 s at a quarter of the pedal, km/h
    float halfThrottle = 120;     // after 30 s at half of it
    float fastestReverse = 45;    // km/h
    double longestAtRedLine = 2;  // s in one gear, at a steady part throttle
    float lightestMoveOff = 0.1f; // the pedal on which it moves off from rest to a walking pace within 10 s
    double kickDown = 1.6;        // s from 50 to 70 km/h at full throttle, after coasting down from 100 km/h
};

void PrintTo(const Figures& figures, std::ostream* stream) {
    *stream << figures.name;
}

class FleetTest : public VehicleTest, public testing::WithParamInterface<Figures> {
protected:
    void SpawnIt(Vector3 position = {}) { Spawn(GetParam().name, position); }
};

TEST_P(FleetTest, ReachesAHundredAndStopsWithinItsFigures) {
    SpawnIt();
    EXPECT_THAT(TakeInfos(), testing::IsEmpty());
    const double sprint = AccelerateTo(100);
    EXPECT_THAT(sprint, AllOf(Ge(GetParam().quickest), Le(GetParam().slowest)));

    const Vector3 from = car->Transform().Position();
    Press(Key::S);
    bool antiLockActed = false;
    RunUntil(
        [&] {
            antiLockActed |= car->Stats().isABSActive;
            return Speed() < 0.5f;
        },
        10);
    const float stop = host::Distance(from, car->Transform().Position());
    EXPECT_TRUE(antiLockActed);
    EXPECT_THAT(stop, AllOf(Ge(32), Le(GetParam().longestStop)));
    EXPECT_NEAR(Heading(), 0, 2);
    EXPECT_LT(RunUntil([&] { return Speed() < -10; }, 5), 5);

    RecordProperty("sprint", std::to_string(sprint));
    RecordProperty("stop", std::to_string(stop));
}

// The anti-lock brakes hold each tire near its best slip however far the trigger is pulled, so a harder pull never
// stops less hard than a lighter one.
TEST_P(FleetTest, StopsHarderTheFurtherTheBrakeTriggerIsPulled) {
    constexpr float gravity = 9.81f; // m/s²
    float lighter = 0;               // g
    for (int tenths = 1; tenths <= 10; ++tenths) {
        NewWorld();
        host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
        SpawnIt();
        AccelerateTo(100);
        const float from = Speed();
        pad.Feed(host::GamepadControl::LeftTrigger, tenths / 10.0f);
        const double seconds = RunUntil([&] { return Speed() < 30; }, 30);
        const auto deceleration = static_cast<float>((from - Speed()) / 3.6f / seconds / gravity);
        EXPECT_GE(deceleration, lighter) << tenths;
        lighter = deceleration;
    }
    RecordProperty("fullBrake", std::to_string(lighter));
}

// A corner that clips a post glances off it, so that the vehicle drives on rather than hang on the post until it backs
// away.
TEST_P(FleetTest, DrivesOnAfterClippingAPost) {
    SpawnIt();
    ClipAPostAndDriveOn();
}

// Across the street and up onto the kerb at 35 km/h, at every angle from a glance to nearly square, and then round at
// full lock: a tire climbs the kerb's steep face rather than trip the vehicle over it, and nothing leans it far.
TEST_P(FleetTest, StaysUprightInAnSTurnOntoTheKerbAndAtFullLock) {
    const auto tilt = [&] { return Tilt(); };
    for (const double left : {1.0, 1.5, 2.0}) {
        for (const double right : {0.5, 1.0}) {
            NewWorld();
            LayKerb();
            SpawnIt({content::street::laneOffset, 0, -150});
            EXPECT_LT(STurnOntoTheKerb(left, right, tilt), uprightTilt)
                << "left " << left << " s, right " << right << " s";
        }
    }

    NewWorld();
    SpawnIt();
    EXPECT_LT(FullLockAt45(tilt), uprightTilt);
}

TEST_P(FleetTest, TakesOnOffSteeringAtAHundredWithoutSpinning) {
    for (const double hold : {0.5, 1.0, 3.0}) {
        NewWorld();
        SpawnIt();
        AccelerateTo(100);
        Press(Key::W);
        for (const Key key : {Key::D, Key::A, Key::D, Key::A}) {
            Press(key);
            EXPECT_LT(Peak([&] { return SlideAngle(); }, hold), 25) << hold;
            Release(key);
        }
        RunSeconds(2);
        EXPECT_LT(SlideAngle(), 2) << hold;
        EXPECT_TRUE(car->Stats().isFullyGrounded) << hold;
    }
}

// Off the throttle the automatic shifts down at the very speed where it shifts up, and on the throttle it reads the
// speed raised by the driven wheels' slip. So an on/off throttle makes it hunt in a band below each shift speed, as
// deep as the slip of a full throttle there: a few per cent from second gear up, and up to the full quarter in a first
// gear that spins its wheels. Just below and above each band it holds.
TEST_P(FleetTest, HoldsItsGearAtASteadySpeedOutsideTheBandsBelowItsShiftSpeeds) {
    constexpr float fastestCruise = 160;  // km/h
    constexpr float firstGearBand = 0.3f; // of the first shift speed
    constexpr float aboveShift = 1.04f;   // of the shift speed, where the higher gear holds

    SpawnIt();
    std::vector<float> cruises;
    for (int gear = 0; gear + 1 < car->Transmission()->GearsCount(); ++gear) {
        const float shift = car->GearShiftSpeed(gear);
        if (shift * aboveShift > fastestCruise)
            break;
        cruises.push_back(shift * (1 - (gear == 0 ? firstGearBand : GetParam().huntingBand)));
        cruises.push_back(shift * aboveShift);
    }
    for (const float cruise : cruises) {
        NewWorld();
        SpawnIt();
        AccelerateTo(cruise);
        int changes = 0;
        for (int frame = 0; frame < 500; ++frame) {
            Speed() < cruise ? Press(Key::W) : Release(Key::W);
            const int gear = car->Stats().currentGear;
            RunFrames(1);
            changes += car->Stats().currentGear != gear;
        }
        EXPECT_LE(changes, 1) << cruise;
    }
}

// A part throttle must pull through the gears as a full one does, only more gently: the engine may not brake against
// an open pedal, and the gearbox may not hold the engine at its red line.
TEST_P(FleetTest, PartThrottlePullsThroughTheGearsAndFasterTheMoreItOpens) {
    float slower = 0;
    for (const float throttle : {0.25f, 0.5f, 0.75f}) {
        NewWorld();
        host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
        SpawnIt();
        StartEngine();
        pad.Feed(host::GamepadControl::RightTrigger, throttle);
        const float redLine = car->Engine()->RedlineRPM();
        double nearRedLine = 0, longestNearRedLine = 0;
        float fastest = 0, worstLoss = 0;
        int highestGear = 0;
        for (int step = 0; step < 300; ++step) {
            const int gear = car->Stats().currentGear;
            RunSeconds(0.1);
            const bool near = car->Stats().engineRPM > 0.97f * redLine && car->Stats().currentGear == gear;
            nearRedLine = near ? nearRedLine + 0.1 : 0;
            longestNearRedLine = std::max(longestNearRedLine, nearRedLine);
            highestGear = std::max(highestGear, car->Stats().currentGear);
            fastest = std::max(fastest, Speed());
            worstLoss = std::max(worstLoss, fastest - Speed());
        }
        EXPECT_LE(longestNearRedLine, GetParam().longestAtRedLine) << throttle;
        EXPECT_LT(worstLoss, 3) << throttle;
        EXPECT_GT(Speed(), slower) << throttle;
        slower = Speed();
        if (throttle == 0.25f) {
            EXPECT_GE(Speed(), GetParam().quarterThrottle);
        } else if (throttle == 0.5f) {
            EXPECT_GE(Speed(), GetParam().halfThrottle);
            EXPECT_GE(highestGear, std::min(2, car->Transmission()->GearsCount() - 1));
        }
    }
}

// A full-throttle start on dry asphalt spins the driven tires past their best slip, where a warm tire smokes, for a
// moment at most, five steps: the traction control holds them near it once the car rolls, and so the engine stays
// short of its red line until the change up. A tire smokes only past that slip, so no smoke follows the first metre.
TEST_P(FleetTest, MovesOffAtFullThrottleWithoutALastingSpinOrPassingItsRedLine) {
    constexpr float firstMetre = 1;  // m
    constexpr double aMoment = 0.11; // s
    SpawnIt();
    StartEngine();
    const Vector3 from = car->Transform().Position();
    double spinning = 0; // s, past the first metre
    float revs = 0;      // the most in first gear, rpm
    Press(Key::W);
    RunUntil(
        [&] {
            bool spins = false;
            for (const auto& wheel : car->Wheels()) {
                const Trevant::Core::VehicleWheel& tire = *wheel->Instance;
                spins |= wheel->IsMotorWheel() && tire.TotalSlip() >= tire.AverageExtremumSlip();
            }
            if (spins && host::Distance(from, car->Transform().Position()) > firstMetre)
                spinning += host::Time::DeltaTime();
            if (car->Stats().currentGear == 0 && !car->Stats().isChangingGear)
                revs = std::max(revs, car->Stats().engineRPM);
            return Speed() > 100;
        },
        40);
    RecordProperty("spinning", std::to_string(spinning));
    EXPECT_LT(spinning, aMoment);
    if (car->Transmission()->GearsCount() > 1) {
        EXPECT_LT(revs, car->Engine()->RedlineRPM());
    }
}

// Let go at speed, the automatic keeps its gear, so that the car runs on rather than rev its engine up to brake itself;
// only at town speeds does it come down the gears. Floored after a long coast, it comes down at once to the gear that
// it would have been in had it changed down on the way, and pulls as quickly as it then would. Under the brake it
// still comes down them towards a stop.
TEST_P(FleetTest, KeepsItsGearWhenLetGoAtSpeedAndChangesDownUnderTheBrake) {
    constexpr float townSpeed = 35; // km/h
    for (const float speed : {40.0f, 60.0f, 80.0f, 106.0f, 130.0f}) {
        NewWorld();
        SpawnIt();
        if (AccelerateTo(speed) >= 60)
            break;
        const int letGoIn = car->Stats().currentGear;
        int lowest = letGoIn;
        RunUntil(
            [&] {
                lowest = std::min(lowest, car->Stats().currentGear);
                return Speed() < townSpeed;
            },
            20);
        EXPECT_EQ(lowest, letGoIn) << "let go at " << speed;
    }

    NewWorld();
    SpawnIt();
    AccelerateTo(100);
    ASSERT_LT(RunUntil([&] { return Speed() < 50; }, 90), 90);
    Press(Key::W);
    EXPECT_LT(RunUntil([&] { return Speed() > 70; }, 10), GetParam().kickDown);
    Release(Key::W);

    NewWorld();
    SpawnIt();
    AccelerateTo(100);
    Press(Key::S);
    int lowest = car->Stats().currentGear;
    RunUntil(
        [&] {
            if (!car->Stats().isReversing)
                lowest = std::min(lowest, car->Stats().currentGear);
            return Speed() < 1;
        },
        10);
    EXPECT_EQ(lowest, 0);
}

/// Holds the throttle pedal where it is set, and nothing else.
class SteadyDriver final : public Trevant::AI::VehicleAIBehaviour {
public:
    void OnUpdate(Trevant::Core::InputsAccess& inputs) override { inputs.FuelPedal = pedal; }
    float pedal = 0;
};

// An AI driver that holds its pedal still changes only up, and leaves each gear no earlier than a player's automatic
// does: a gear changed up early pulls the less at any pedal, and a knock read into a change up that came early turns
// it into a change down, after which the driver asks for the gear again.
TEST_P(FleetTest, AnAIDriverAtASteadyPedalChangesOnlyUpAndKeepsUpWithAPlayer) {
    constexpr double holding = 30; // s
    for (const float pedal : {0.2f, 0.3f, 0.35f, 0.4f, 0.5f, 0.7f, 1.0f}) {
        NewWorld();
        host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
        SpawnIt();
        StartEngine();
        pad.Feed(host::GamepadControl::RightTrigger, pedal);
        RunSeconds(holding);
        const float player = Speed();

        NewWorld();
        SpawnIt();
        StartEngine();
        car->Owner().AddComponent<SteadyDriver>()->pedal = pedal;
        car->SetActiveAIBehaviourIndex(0);
        car->RequestGearShiftToForward();
        std::vector<int> gears;
        RunUntil(
            [&] {
                if (!car->Stats().isNeutral && !car->Stats().isChangingGear &&
                    (gears.empty() || gears.back() != car->Stats().currentGear))
                    gears.push_back(car->Stats().currentGear);
                return false;
            },
            holding);
        EXPECT_TRUE(std::ranges::is_sorted(gears)) << testing::PrintToString(gears) << " at " << pedal;
        EXPECT_GE(Speed(), player - 0.5f) << pedal;
    }
}

TEST_P(FleetTest, ReversesNoFasterThanItsReverseGearAllows) {
    SpawnIt();
    StartEngine();
    Press(Key::S);
    EXPECT_LT(Peak([&] { return -Speed(); }, 25), GetParam().fastestReverse);
}

// Held through the stop from 30 km/h, the brake trigger backs the car away briskly and smoothly, at full pull and at
// part: the traction control holds the tires near their best slip as they turn backwards, as it does forwards, so that
// past the first metre backwards the speed never falls back while the trigger is held, as it did in a judder, and no
// tire spins for long.
TEST_P(FleetTest, BacksAwayBrisklyWithoutAJudderOrALastingSpin) {
    constexpr float firstMetre = 1; // m
    constexpr double notLong = 0.3; // s
    constexpr float steady = 0.2f;  // km/h, that the speed may fall back as the tires settle
    for (const float pull : {1.0f, 0.5f}) {
        NewWorld();
        host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
        SpawnIt();
        AccelerateTo(30);
        pad.Feed(host::GamepadControl::LeftTrigger, pull);
        RunUntil([&] { return car->Stats().isReversing && !car->Stats().isChangingGear; }, 10);
        const float towards = 0.6f * car->Transmission()->GetSpeedTarget(-1, 0); // km/h backwards
        const Vector3 from = car->Transform().Position();
        double spinning = 0; // s, past the first metre
        float fastest = 0;   // km/h backwards
        float fallBack = 0;  // the most that the speed fell below its fastest, km/h
        const double taken = RunUntil(
            [&] {
                if (host::Distance(from, car->Transform().Position()) <= firstMetre)
                    return false;
                bool spins = false;
                for (const auto& wheel : car->Wheels()) {
                    const Trevant::Core::VehicleWheel& tire = *wheel->Instance;
                    spins |= wheel->IsMotorWheel() && tire.TotalSlip() >= tire.AverageExtremumSlip();
                }
                if (spins)
                    spinning += host::Time::DeltaTime();
                fastest = std::max(fastest, -Speed());
                fallBack = std::max(fallBack, fastest + Speed());
                return -Speed() > towards;
            },
            4);
        EXPECT_LT(taken, 4) << pull;
        EXPECT_LT(fallBack, steady) << pull;
        EXPECT_LT(spinning, notLong) << pull;
        RecordProperty("backing" + std::to_string(pull), std::to_string(taken));
    }
}

// Let go at 100 km/h, a car slows as its figure says, give or take a little: an engine's drag that brings a crawl to
// rest may not brake a cruise as well.
TEST_P(FleetTest, CoastsFromAHundredAsItsFigureSays) {
    SpawnIt();
    AccelerateTo(100);
    const float from = Speed();
    RunSeconds(10);
    EXPECT_NEAR(from - Speed(), GetParam().coasting, 0.06f * GetParam().coasting);
}

// A pedal barely touched at 100 km/h slows the car nearly as a closed one does: the engine's drag, or a motor's
// regenerative braking, fades out over the first of the pedal's travel, and what so light a pedal asks of the engine is
// next to nothing. Over that travel the car slows the less the further the pedal opens, as the automatic keeps its gear
// there as it does on a closed pedal.
TEST_P(FleetTest, SlowsOnAPedalBarelyTouchedNearlyAsOnAClosedOne) {
    const auto lost = [&](float trigger) {
        NewWorld();
        host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
        SpawnIt();
        AccelerateTo(100);
        pad.Feed(host::GamepadControl::RightTrigger, trigger);
        const float from = Speed();
        RunSeconds(10);
        return from - Speed();
    };
    const float closed = lost(0);
    const float touched = lost(0.05f);
    EXPECT_NEAR(touched, closed, 0.15f * closed);
    float more = touched;
    for (const float trigger : {0.1f, 0.15f, 0.2f}) {
        const float less = lost(trigger);
        EXPECT_LE(less, more + 0.1f) << trigger;
        more = less;
    }
    RecordProperty("closed", std::to_string(closed));
    RecordProperty("touched", std::to_string(touched));
}

// From rest on the flat a light pedal moves the car off, the electric saloon's too: what drags on a closed pedal at
// speed, an engine's or a motor's regenerative braking, holds back no wheels that stand or crawl under an open one.
// Held, it pulls on past town-crawling speeds, rather than meet that drag again as the car gets going.
TEST_P(FleetTest, MovesOffOnALightPedal) {
    constexpr float crawling = 19; // km/h
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    SpawnIt();
    StartEngine();
    pad.Feed(host::GamepadControl::RightTrigger, GetParam().lightestMoveOff);
    const double movedOff = RunUntil([&] { return Speed() > 5; }, 10);
    EXPECT_LT(movedOff, 10);
    RunSeconds(30 - movedOff);
    EXPECT_GT(Speed(), crawling);
}

// Let go at a crawl in a forward gear, the engine brakes the car to rest, and nothing sets it creeping on afterwards.
TEST_P(FleetTest, ComesToRestWhenLetGoAtACrawl) {
    SpawnIt();
    AccelerateTo(10);
    EXPECT_LT(RunUntil([&] { return Speed() < 0.5f; }, 10), 5);
    const Vector3 stopped = car->Transform().Position();
    RunSeconds(10);
    EXPECT_LT(host::Distance(stopped, car->Transform().Position()), 1);
}

// Having stopped the car, the brake pedal backs it; let go then, it must come to rest as it does in a forward gear.
TEST_P(FleetTest, ComesToRestWhenLetGoAfterBackingOff) {
    SpawnIt();
    AccelerateTo(30);
    Press(Key::S);
    ASSERT_LT(RunUntil([&] { return Speed() < -3; }, 10), 10);
    Release(Key::S);
    EXPECT_LT(RunUntil([&] { return Speed() > -0.5f; }, 10), 3);
    const Vector3 stopped = car->Transform().Position();
    RunSeconds(10);
    EXPECT_LT(host::Distance(stopped, car->Transform().Position()), 1);
}

TEST_P(FleetTest, StaysPutOnASlopeOnTheHandbrake) {
    const auto slope = host::Quaternion::Euler(-15, 0, 0);
    ground->Transform().SetRotation(slope);
    Trevant::VehicleManager::GetOrCreateInstance();
    car = content::SpawnVehicle(GetParam().name);
    car->Transform().SetRotation(slope);
    Press(Key::Space);
    RunSeconds(2);

    const Vector3 parked = car->Transform().Position();
    RunSeconds(10);
    EXPECT_LT(host::Distance(parked, car->Transform().Position()), 0.02f);
}

// Stopped half-way up a steep slope, on the brake pedal or on the handbrake, a full throttle moves it off uphill: its
// wheels stand or creep under the weight that they lift, and a coupling that closed on standing wheels and opened on
// creeping ones would jerk from one to the other and never get it going.
TEST_P(FleetTest, MovesOffUphillHalfWayUpASteepSlope) {
    for (const bool fromHandbrake : {false, true}) {
        NewWorld();
        SpawnIt();
        LaySlope();
        EXPECT_LT(MoveOffHalfWayUpTheSlope(fromHandbrake, 4), 4) << (fromHandbrake ? "from the handbrake" : "");
    }
}

const Figures fleet[] = {{"Coupe", 4, 7, 22.8f, 50, 0.08f, 50, 120, 45, 2, 0.25f, 1.3},
                         {"Hatchback", 8, 12, 25.4f, 50, 0.08f, 50, 120, 45, 2, 0.1f, 1.55},
                         {"RallyCar", 3.5, 6, 35.6f, 50, 0.08f, 50, 120, 45, 2, 0.15f, 0.95},
                         {"ElectricSaloon", 4, 7, 87.2f, 50, 0.08f, 50, 120, 45, 2, 0.05f, 1.35},
                         {"PoliceCar", 5, 9, 16.8f, 50, 0.08f, 50, 120, 45, 2, 0.1f, 1.65},
                         {"TowTruck", 11, 30, 12.3f, 65, 0.1f, 25, 60, 25, 2, 0.25f, 3.1}};

INSTANTIATE_TEST_SUITE_P(Shipped, FleetTest, testing::ValuesIn(fleet), testing::PrintToStringParamName());

} // namespace
