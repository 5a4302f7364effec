/*
 * Lets AI drivers take cars along paths and measures the outcome: distance from the path, speed,
 * gears, pedals and contacts. Most tests begin with `Follow`, which lays a loop, spawns `car` on
 * it and attaches `driver`, whose settings the test then changes. Some run the world for seconds
 * and judge where the car ended up; others ask `Decision` for a single answer at a standstill of
 * the clock. The circuit tests skip `Follow` and watch the racers that the scene brings with it.
 */
#include "vehicle/ai/VehicleAIPathFollower.h"

#include "content/ai/AiRoutes.h"
#include "content/scenes/Circuit.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Contact.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Time.h"
#include "support/Allocations.h"
#include "vehicle/VehicleTest.h"
#include "vehicle/ai/VehicleAIPath.h"
#include "vehicle/core/VehicleManager.h"

#include <fmt/format.h>

#include <map>

namespace {

using namespace Trevant::AI;
using host::Ref;
using host::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using Trevant::Core::InputsAccess;

constexpr float pathWidth = 10; // m

// Measures sideways only. The offset from the nearest spaced point is projected onto that point's
// right, so the part along the path drops out: 3 m to the side and 0.4 m ahead gives 3.
float OffPath(const VehicleAIPath& path, Vector3 position) {
    const auto& point = path.GetSpacedPoint(path.ClosestSpacedPointIndex(position)).Frame();
    return std::abs(Dot(position - point.position, point.right));
}

class PathFollowerTest : public VehicleTest {
protected:
    /// Puts `car` at the origin, half-way along a side of a square loop that turns right with a radius of 25 m.
    void Follow(float side, float speedLimit = host::infinity, float heading = 0, std::string_view vehicle = "Coupe") {
        // With a side of 80 the corners are at z = -40 and 40, and the origin is half-way between
        // them.
        const float half = side / 2;
        path = content::MakeLoopedPath("Loop", {{0, 0, -half}, {0, 0, half}, {side, 0, half}, {side, 0, -half}}, 25,
                                       pathWidth);
        driver = content::FollowPath(Spawn(vehicle, {}, heading), path, speedLimit);
        // The plain setting that most tests share. Those about queues and signals turn `givesWay`
        // on after this call.
        driver->updateType = UpdateType::NormalUpdate;
        driver->givesWay = false;
    }

    // Has a collider and no rigid body, which makes it scenery. The owner is returned so that a
    // test can switch it off, rename it or destroy it.
    static Ref<host::SceneObject> Block(Vector3 center, Vector3 size) {
        const auto box = Make<host::BoxCollider>("Block");
        box->SetCenter(center);
        box->SetSize(size);
        return box->Owner();
    }

    /// What the driver would do now, were its pedals instant.
    InputsAccess Decision() {
        // Stays set after the call, so the driver's pedals remain instant for the rest of the
        // test.
        driver->inputInterpolation = InputInterpolation::Instant;
        // The driver writes to a copy, so asking does not change what the car itself is being
        // told. The driver's own state does move on.
        InputsAccess inputs = car->inputs;
        driver->OnUpdate(inputs);
        return inputs;
    }

    Ref<VehicleAIZone> ZoneAhead(AIZoneType type) {
        const auto zone = path->AddAIZone(car->Transform().Position(), type);
        // So long that the car is still inside after the frames that a test runs. Callers run two
        // frames before they ask for a decision.
        zone->Transform().SetLocalScale({20, 10, 400});
        return zone;
    }

    Ref<VehicleAIPath> path;
    Ref<content::RouteDriver> driver;
};

TEST_F(PathFollowerTest, LapsThreeTimesWithinThePathEitherWay) {
    // The loop turns right when it is followed forwards. The inverse run starts facing the other
    // way and turns left, so its sum of angles is negative and `sign` turns it round.
    for (const auto& [direction, sign] : {std::pair{FollowDirection::Default, 1}, {FollowDirection::Inverse, -1}}) {
        NewWorld();
        Follow(80, 70, sign > 0 ? 0 : 180);
        driver->followDirection = direction;
        EXPECT_TRUE(car->Stats().isNeutral);

        float turned = 0, heading = Heading(), worst = 0;
        const auto lapped = [&] {
            // `std::exchange` hands over the last heading and stores the new one. `DeltaAngle`
            // takes the short way round, so a step from 179 to -179 adds 2 and not -358, and the
            // sum can pass 360.
            turned += host::DeltaAngle(std::exchange(heading, Heading()), Heading());
            worst = host::Max(worst, OffPath(*path, car->Transform().Position()));
            return turned * static_cast<float>(sign) > 3 * 360;
        };
        // A run that never completes three laps, 1080 degrees, lasts the full 70 s and fails here.
        EXPECT_LT(RunUntil(lapped, 70), 70);
        EXPECT_LT(worst, pathWidth / 2);
    }
}

TEST_F(PathFollowerTest, SlowsForABendAndSpeedsUpAfterIt) {
    Follow(300, 80);
    // The side ends at z = 150 and the bend of 25 m radius starts at 125, so at 110 the car should
    // still be at full speed.
    RunUntil([&] { return car->Transform().Position().z > 110; }, 20);
    EXPECT_NEAR(Speed(), 80, 3);

    RunUntil([&] { return car->Transform().Position().x > 10; }, 5);
    // Read inside the bend, as the expected speed rests on the grip there: with a stiffness of 1,
    // sqrt(9.81 * 25) * 3.6 is 56.4 km/h.
    const float grip = car->Stats().averageWheelsForwardFrictionStiffness;
    EXPECT_NEAR(Speed(), 3.6f * std::sqrt(grip * 9.81f * 25), 6);
    RunSeconds(4);
    EXPECT_NEAR(Speed(), 80, 3);
}

// Cruising asks little of the engine, which an AI driver's gearbox takes as leave to change up long before the red
// line, and to stay there: the patrol goes round at 40 km/h in second gear.
TEST_F(PathFollowerTest, CruisesInAHigherGearThanItAcceleratesIn) {
    for (const char* vehicle : {"Coupe", "PoliceCar"}) {
        for (const float limit : {40.0f, 80.0f}) {
            SCOPED_TRACE(testing::Message() << vehicle << " at " << limit);
            NewWorld();
            Follow(300, limit, 0, vehicle);
            // Gear changes are counted only from here on, since those on the way up to speed are
            // wanted.
            RunUntil([&] { return Speed() > limit - 1; }, 20);
            int changes = 0;
            bool changing = false;
            RunUntil(
                [&] {
                    // Counts the frame in which a change begins. One change lasts several frames
                    // and would otherwise count several times.
                    changes += car->Stats().isChangingGear && !changing;
                    changing = car->Stats().isChangingGear;
                    return car->Transform().Position().z > 110;
                },
                20);
            EXPECT_NEAR(Speed(), limit, 3);
            EXPECT_GE(car->Stats().currentGear, 1);
            if (limit == 40.0f) {
                EXPECT_EQ(car->CurrentGearToString(), "2");
            }
            EXPECT_LT(car->Stats().engineRPM, 0.6f * car->Engine()->RedlineRPM());
            EXPECT_LE(changes, 1);
        }
    }
}

TEST_F(PathFollowerTest, HoldsTheWheelStillOnAStraightWhileItsNoseDips) {
    Follow(600);
    // Overrides the setting made by `Follow`, so that the driver updates with the physics.
    driver->updateType = UpdateType::FixedUpdate;
    RunSeconds(4);
    float widest = 0;
    // The side of 600 m has its bend at z = 275, which leaves a long straight to measure on.
    for (int step = 0; step < 200; ++step) {
        RunFrames(1);
        widest = host::Max(widest, std::abs(car->Inputs().SteeringWheel));
    }
    // Rules out a pass by a car that stands still with its wheel straight.
    EXPECT_GT(Speed(), 80);
    EXPECT_LT(widest, 0.01f);
}

TEST_F(PathFollowerTest, PedalsStayInRangeAtThreeFramesASecond) {
    Follow(200);
    for (int frame = 0; frame < 60; ++frame) {
        // A smoothing step that grows with the frame time could carry a pedal past its end in a
        // frame as long as this one.
        RunFrames(1, 1.0 / 3);
        for (const float pedal : {car->inputs.FuelPedal, car->inputs.BrakePedal})
            ASSERT_TRUE(pedal >= 0 && pedal <= 1) << pedal;
    }
}

TEST_F(PathFollowerTest, BoxedInItReversesForLongerEachTime) {
    Follow(300);
    const host::Bounds hull = car->GetComponentInChildren<host::Collider>()->WorldBounds();
    // The block is 1 m thick and its centre 0.51 m off the bumper, so there is 1 cm of room. The
    // one behind mirrors it, and the car can move neither way.
    Block({0, 1, hull.Max().z + 0.51f}, {10, 2, 1});
    Block({0, 1, hull.Min().z - 0.51f}, {10, 2, 1});
    // Asks for the direction to be engaged, with the gear change over.
    const auto isIn = [&](int direction) { return car->inputs.Direction == direction && !car->Stats().isChangingGear; };

    // The driver's clock stands still during a gear change.
    int direction = 1;
    // The wait is the same for one forward and one reverse attempt, and doubles for the next pair.
    for (const double wait : {1.5, 1.5, 3.0, 3.0}) {
        double counted = 0;
        RunUntil(
            [&] {
                // Frames spent changing gear add nothing, to match the driver's clock.
                counted += car->Stats().isChangingGear ? 0 : 0.02;
                return isIn(-direction);
            },
            10);
        EXPECT_NEAR(counted, wait, 0.15);
        // The next wait is for the opposite direction.
        direction = -direction;
    }
}

TEST_F(PathFollowerTest, BrakesForSceneryAheadAndSteersAwayFromIt) {
    Follow(1000, 60);
    RunSeconds(8);
    // Without anything ahead there is no braking, which gives the later values something to stand
    // against.
    EXPECT_NEAR(Decision().BrakePedal, 0, 0.05f);
    for (int sensor = 0; sensor < ObstacleSensors::count; ++sensor)
        EXPECT_FALSE(driver->Sensors().Hit(static_cast<ObstacleSensors::Sensor>(sensor)));

    const Vector3 nose = car->Transform().TransformPoint({0, 1, car->Bounds().Max().z});
    // The near face is as many metres away as half the speed in km/h: at 60 it is 30 m off.
    // Half-way within the braking distance asks for half the brake.
    const auto wall = Block(nose + Vector3{0, 0, Speed() / 2 + 0.5f}, {30, 4, 1});
    EXPECT_NEAR(Decision().BrakePedal, 0.5f, 0.03f);
    // With this value the sensors take no notice of the wall, so the brake comes off. It is put
    // back before the next check.
    driver->sensorsMaximumHits = -1;
    EXPECT_NEAR(Decision().BrakePedal, 0, 0.05f);
    driver->sensorsMaximumHits = 3;
    // With a rigid body the wall is no longer scenery, and a driver that does not give way leaves
    // it alone.
    wall->AddComponent<host::RigidBody>();
    EXPECT_NEAR(Decision().BrakePedal, 0, 0.05f);
    // Destroyed at once, as the next decision is asked for without a frame in between.
    host::DestroyNow(wall);

    for (const float side : {-1.0f, 1.0f}) {
        // Covers 0.5 to 2.5 m to one side of the middle, 4 m ahead of the nose. The wheel must
        // turn to the other side, which makes the product negative.
        const auto post = Block(nose + Vector3{side * 1.5f, 0, 4}, {2, 4, 1});
        EXPECT_LT(Decision().SteeringWheel * side, -0.1f);
        host::DestroyNow(post);
    }
}

TEST_F(PathFollowerTest, ObeysZonesAndBrakingOverrulesNitrous) {
    Follow(2000, 100);
    RunSeconds(3);
    // Stays in place for the whole test, so the later zones overlap it and have to overrule it.
    ZoneAhead(AIZoneType::NOS);
    RunFrames(2);
    EXPECT_TRUE(Decision().NOS);

    const auto brake = ZoneAhead(AIZoneType::Brake);
    RunFrames(2);
    // A target above the present speed needs no brake, yet the zone still holds the nitrous back.
    brake->SetBrakeSpeedTarget(Speed() + 5);
    EXPECT_FALSE(Decision().NOS);
    EXPECT_EQ(Decision().BrakePedal, 0);
    brake->SetBrakeSpeedTarget(Speed() - 5);
    EXPECT_EQ(Decision().BrakePedal, 1);
    // The next line shows that the zone's hold ends with it, without another frame.
    host::DestroyNow(brake);
    EXPECT_TRUE(Decision().NOS);

    // The intensity set on the zone is passed on as the handbrake's value.
    ZoneAhead(AIZoneType::Handbrake)->SetBrakingIntensity(0.4f);
    RunFrames(2);
    EXPECT_FALSE(Decision().NOS);
    EXPECT_EQ(Decision().Handbrake, 0.4f);
}

TEST_F(PathFollowerTest, WithoutAUsablePathItWarnsOnceAndLetsGo) {
    // Three ways for a path to become unusable in mid-drive. The functions read `path` when they
    // are called, so they act on the path of the newest world.
    const std::function<void()> faults[] = {[&] { host::DestroyNow(path->Owner()); }, [&] { path->ResetPath(); },
                                            [&] { path->Initialize(); }};
    // A driver that gives way looks along its path for bodies in the way.
    for (const bool givesWay : {false, true}) {
        for (const auto& fault : faults) {
            NewWorld();
            Follow(200);
            driver->givesWay = givesWay;
            RunFrames(5);
            fault();
            RunFrames(5);
            // Five frames have run since, so a driver that warned in each of them would fail here.
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("has an invalid path, therefore it has been disabled!")))
                << givesWay;
            // No behaviour is active any more.
            EXPECT_EQ(car->ActiveAIBehaviourIndex(), -1);
            // One that still runs once it is no longer active does nothing.
            driver->updateMethod = UpdateMethod::Always;
            RunFrames(5);
            EXPECT_THAT(TakeWarnings(), ElementsAre()) << givesWay;
        }
    }
}

TEST_F(PathFollowerTest, TheSearchEndsOnALoopThatHasShrunkAndAtTheEndOfAnOpenPath) {
    Follow(200);
    RunSeconds(2);
    // A single curve that leaves its start and returns to it, far shorter than the loop on which
    // the driver found its present place.
    path->SetBezierCurves({{{}, {0, 0, 3}, {3, 0, 0}, {}}});
    // Brings the new curve to the car's front wheels, so that the search starts near it.
    path->OffsetCurves(car->FrontWheelsPosition());
    path->Restart();
    // Nothing is expected of the result: a search that went round for ever would never return.
    driver->FindPathPoint();

    path->NewPath();
    path->OffsetCurves(car->FrontWheelsPosition());
    path->Restart();
    driver->startPoint = StartPoint::PathStartPoint;
    // On an open path the search has to stop at the end it is heading for, index 0 backwards and
    // the last index forwards, and must not wrap round.
    for (const auto& [direction, end] :
         {std::pair{FollowDirection::Inverse, 0}, {FollowDirection::Default, path->SpacedPointsCount() - 1}}) {
        driver->followDirection = direction;
        Decision();
        EXPECT_EQ(driver->PathCurrentPointIndex(), end);
    }
}

TEST_F(PathFollowerTest, AnUpdateAllocatesNothing) {
    Follow(300);
    // Lets what is set up on first use be allocated before the count.
    RunSeconds(2);
    EXPECT_EQ(CountAllocations([&] { Decision(); }), 0u);
}

TEST_F(PathFollowerTest, APatrolQueuesBehindAStandingCarAndDrivesOnAfterIt) {
    Follow(300, 45);
    driver->givesWay = true;
    const auto ahead = content::SpawnVehicle("Hatchback", {0, 0, 60});
    RunSeconds(20);
    // From bumper to bumper, as the bounds are those in the world.
    const float gap = ahead->WorldBounds().Min().z - car->WorldBounds().Max().z;
    EXPECT_TRUE(gap > 1 && gap < 4) << gap;
    // The standing car has not been pushed along, so the gap is not the result of a collision.
    EXPECT_NEAR(ahead->Transform().Position().z, 60, 0.2f);
    EXPECT_NEAR(Speed(), 0, 0.5f);

    // Takes the obstacle away. Within 4 s the patrol must be back near its limit of 45.
    ahead->Owner().SetActive(false);
    RunSeconds(4);
    EXPECT_GT(Speed(), 35);
}

TEST_F(PathFollowerTest, APatrolBacksAwayFromACarThatStandsTooLongGoesRoundItAndWaitsAgainWhereItStandsNext) {
    Follow(300, 45);
    driver->givesWay = true;
    // Longer than the 3 s checked below, so the car is seen waiting before its patience runs out.
    driver->queuePatience = 5;
    const auto ahead = content::SpawnVehicle("Hatchback", {0, 0, 60});
    // The position is part of the condition because the car also stands still at the start, at z =
    // 0.
    const double queued = RunUntil([&] { return car->Transform().Position().z > 30 && Speed() < 0.5f; }, 12);
    // What follows makes sense only for a car that has queued, so the test ends here otherwise.
    ASSERT_LT(queued, 12);
    RunSeconds(3);
    EXPECT_NEAR(Speed(), 0, 0.5f) << "it waits first";

    const double passed = RunUntil([&] { return car->WorldBounds().Min().z > ahead->WorldBounds().Max().z; }, 20);
    EXPECT_LT(passed, 20);
    EXPECT_NEAR(ahead->Transform().Position().z, 60, 0.1f) << "untouched";

    // Once it has moved on, and stands in the way again, it is waited for anew.
    const Vector3 further{0, ahead->Transform().Position().y, 110};
    // Still on the straight, which ends at z = 125, and ahead of the patrol after its detour.
    ahead->Transform().SetPosition(further);
    // Beyond the first place at 60, so only a second stop can satisfy it.
    const double requeued = RunUntil([&] { return car->Transform().Position().z > 80 && Speed() < 0.5f; }, 12);
    ASSERT_LT(requeued, 12);
    RunSeconds(3);
    EXPECT_NEAR(Speed(), 0, 0.5f) << "it waits again";
    EXPECT_LT(car->WorldBounds().Max().z, ahead->WorldBounds().Min().z);
    EXPECT_LT(RunUntil([&] { return car->WorldBounds().Min().z > ahead->WorldBounds().Max().z; }, 20), 20);
    EXPECT_NEAR(ahead->Transform().Position().z, further.z, 0.1f) << "untouched";
}

TEST_F(PathFollowerTest, APatrolWaitsAtTheStopLineOfARedSignalWhenItIsToldTo) {
    for (const bool stopsAtSignals : {true, false}) {
        NewWorld();
        Follow(300, 45);
        driver->givesWay = true;
        driver->stopsAtSignals = stopsAtSignals;
        // The near face is at 60.25 - 0.25 = 60, and this is the line that the bounds below refer
        // to.
        const auto stop = Block({0, 1, 60.25f}, {3, 2, 0.5f});
        stop->SetName("Stop");
        // A trigger stops nothing by contact. A car that is told to ignore signals drives through
        // it, as the second round checks.
        stop->GetComponent<host::BoxCollider>()->SetTrigger(true);
        RunSeconds(15);
        const float front = car->WorldBounds().Max().z;
        if (!stopsAtSignals) {
            EXPECT_GT(front, 100);
            continue;
        }
        // Short of the line, but by no more than 3 m.
        EXPECT_TRUE(front > 57 && front < 60) << front;
        EXPECT_NEAR(Speed(), 0, 0.5f);

        // Stands for the light turning green.
        stop->SetActive(false);
        RunSeconds(4);
        EXPECT_GT(car->WorldBounds().Min().z, 60);
    }
}

TEST_F(PathFollowerTest, TheCircuitsThreeCarsRaceWithoutLeavingTheRoad) {
    // Set up before the circuit, as there is no call of `Spawn` here to do so.
    Trevant::VehicleManager::GetOrCreateInstance();
    content::BuildCircuit();
    // `Follow` is not used, so the fixture's path is set to the circuit's for `OffPath`.
    path = host::Scene::FindComponent<VehicleAIPath>();
    const auto racers = host::Scene::FindComponents<Vehicle>();
    ASSERT_EQ(racers.size(), 3u);
    EXPECT_EQ(racers.back()->Name(), "AI 3");

    // Leaves the racers time to get away from a standing start before a lowest speed is asked of
    // them.
    RunSeconds(5);
    for (int second = 5; second < 70; ++second) {
        RunSeconds(1);
        for (const auto& racer : racers) {
            // Ends the test at the first racer to stray more than 7 m sideways from the path.
            ASSERT_LT(OffPath(*path, racer->Transform().Position()), 7) << racer->Name();
            ASSERT_GT(racer->Stats().currentSpeed, 25) << racer->Name();
        }
    }
}

TEST_F(PathFollowerTest, TheCircuitsCarsSlowForACarStoppedInTheirLineAndGoRoundIt) {
    Trevant::VehicleManager::GetOrCreateInstance();
    content::BuildCircuit();
    const auto racers = host::Scene::FindComponents<Vehicle>();
    RunSeconds(15); // they have gone by
    constexpr Vector3 stopped{150, 0.3f, 150};
    const auto coupe = content::SpawnVehicle("Coupe", stopped);
    RunSeconds(1);
    // Taken after a second, when the car has dropped onto its springs, so that settling does not
    // count as being hit.
    const Vector3 standing = coupe->Transform().Position();

    std::map<std::string, int> passes;
    std::map<std::string, float> passingSpeed;
    // Starts at 16 because 15 s and 1 s have run already.
    for (double time = 16; time < 140; time += 0.02) {
        // The positions before the frame are needed to tell a crossing of the stopped car's z from
        // merely being near it.
        const std::map<std::string, float> before = [&] {
            std::map<std::string, float> along;
            for (const auto& racer : racers)
                along[racer->Name()] = racer->Transform().Position().z;
            return along;
        }();
        RunFrames(1);
        for (const auto& racer : racers) {
            const Vector3 position = racer->Transform().Position();
            // Only what happens within 8 m across and 5 m along counts. A frame at 40 km/h covers
            // 0.22 m, so a car going by cannot skip the box.
            if (std::abs(position.x - stopped.x) > 8 || std::abs(position.z - stopped.z) > 5)
                continue;
            passingSpeed[racer->Name()] = host::Max(passingSpeed[racer->Name()], racer->Stats().currentSpeed);
            // Adds 1 in the frame that goes from below z = 150 to 150 or more.
            passes[racer->Name()] += before.at(racer->Name()) < stopped.z && position.z >= stopped.z;
        }
        ASSERT_LT(Distance(coupe->Transform().Position(), standing), 0.1f) << "hit at " << time << " s";
    }
    for (const auto& racer : racers) {
        // Reading a racer that never came creates a speed of 0, which would pass the check below.
        // The number of passes rules that out.
        EXPECT_GE(passes[racer->Name()], 1) << racer->Name();
        EXPECT_LT(passingSpeed[racer->Name()], 40) << racer->Name();
    }
}

/// A car stopped across the circuit at a place on it: on the start straight at full speed, after a bend, beyond the
/// crest, after the hairpin and on the straight that comes back to the start.
struct StoppedAcross {
    // The height is not used; the test finds the ground below this place by itself.
    Vector3 place;
    float heading;
};

/// The vehicles that have touched the one that it lies on, and when.
class Touches final : public host::Script {
public:
    std::vector<std::string> seen;

private:
    // Contacts with anything that belongs to no vehicle, such as the road, are left out. A vehicle
    // that touches twice is listed twice.
    void OnContactEnter(const host::Contact& contact) override {
        if (const auto other = contact.transform->GetComponentInParent<Trevant::Core::Vehicle>())
            seen.push_back(fmt::format("{} at {:.2f} s", other->Name(), host::Time::Now()));
    }
};

// Two that run side by side come up to a car that stands in the way of one of them, and go round it at once, as
// the circuit's racers do: the one in line with it has to pull out across the other's line, and drops in behind
// rather than squeeze between the other and the car.
TEST_F(PathFollowerTest, OfTwoSideBySideTheOneThatMustPullOutAcrossTheOtherToGoRoundAStandingCarDropsInBehind) {
    Follow(300, 45);
    driver->givesWay = true;
    // Without patience it goes round at once and does not queue first.
    driver->queuePatience = 0;
    const auto beside = content::SpawnVehicle("Hatchback", {-2.4f, 0, 0});
    content::FollowPath(*beside, path, 45)->queuePatience = 0;
    // Nearly in line with `car` at x = 0, and clear of most of the line of the other at x = -2.4.
    const auto ahead = content::SpawnVehicle("Coupe", {0.5f, 0, 80});
    RunSeconds(1);
    const Vector3 standing = ahead->Transform().Position();
    // Added after the second of settling. The second recorder lies on the moving neighbour, to
    // catch `car` brushing it while pulling across.
    const auto& touches = *ahead->Owner().AddComponent<Touches>();
    const auto& brushes = *beside->Owner().AddComponent<Touches>();

    const float far = ahead->WorldBounds().Max().z;
    // Zero means not yet past. The clock has run for a second already, so a real time cannot be
    // mistaken for it.
    double besidePassed = 0, carPassed = 0;
    RunUntil(
        [&] {
            if (besidePassed == 0 && beside->WorldBounds().Min().z > far)
                besidePassed = host::Time::Now();
            if (carPassed == 0 && car->WorldBounds().Min().z > far)
                carPassed = host::Time::Now();
            return besidePassed > 0 && carPassed > 0;
        },
        30);
    EXPECT_THAT(touches.seen, ElementsAre());
    EXPECT_THAT(brushes.seen, ElementsAre());
    EXPECT_LT(Distance(ahead->Transform().Position(), standing), 0.1f) << "untouched";
    EXPECT_GT(besidePassed, 0);
    // Both times are above zero here if the checks hold, so this compares two real passes.
    EXPECT_GT(carPassed, besidePassed) << "it drops in behind";
}

// Adds a place as parameter to the same fixture, so each place runs as a test of its own in a new
// world.
class CarStoppedAcrossTest : public PathFollowerTest, public testing::WithParamInterface<StoppedAcross> {};

TEST_P(CarStoppedAcrossTest, NoCircuitCarTouchesIt) {
    Trevant::VehicleManager::GetOrCreateInstance();
    content::BuildCircuit();
    const auto racers = host::Scene::FindComponents<Vehicle>();
    RunSeconds(1);
    const Vector3 place = GetParam().place;
    // The circuit is not level, so the height is looked up with a ray from 50 m above that reaches
    // 50 m below zero.
    const auto ground = host::Physics::Raycast({place.x, 50, place.z}, Vector3::down, 100);
    ASSERT_TRUE(ground);
    const auto stopped = content::SpawnVehicle("Coupe", ground.point + Vector3::up * 0.3f, GetParam().heading);
    // Attached before another frame runs, so no contact is missed.
    const auto& touches = *stopped->Owner().AddComponent<Touches>();

    std::map<std::string, int> cameBy;
    for (double time = 1; time < 110; time += 0.5) {
        RunSeconds(0.5);
        // Looks twice a second. The circle is 24 m across, so a racer through its middle is seen
        // up to 48 m/s, about 170 km/h.
        for (const auto& racer : racers)
            cameBy[racer->Name()] += Distance(racer->Transform().Position(), stopped->Transform().Position()) < 12;
    }
    EXPECT_THAT(touches.seen, ElementsAre());
    // Without this, a place that the racers never reach would pass as untouched.
    for (const auto& racer : racers)
        EXPECT_GT(cameBy[racer->Name()], 0) << racer->Name() << " never came by";
}

INSTANTIATE_TEST_SUITE_P(Places, CarStoppedAcrossTest,
                         testing::Values(StoppedAcross{{150, 0, 150}, 90}, StoppedAcross{{150, 0, 60}, 90},
                                         StoppedAcross{{300, 0, 290}, 0}, StoppedAcross{{410, 0, 100}, 90},
                                         StoppedAcross{{290, 0, -100}, 90}, StoppedAcross{{220, 0, -170}, 0}));

} // namespace
