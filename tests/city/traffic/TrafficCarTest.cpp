/*
 * Drives single cars on small hand-made road networks and checks how they queue, turn, choose an
 * exit, stop and disappear. A test lays its ways, links them, and only then places cars with
 * AddCar, because a car's position comes from the linked lane. Time then runs in steps while the
 * test reads the car's status, lights, position and bookings.
 */
#include "city/traffic/RoadsTest.h"

#include "content/city/TrafficCars.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"
#include "host/scene/Templates.h"

namespace {

using Carvik::TrafficCar;
using host::Ref;
using host::Vector3;
using testing::ElementsAre;
using Status = TrafficCar::StatusCar;

class TrafficCarTest : public RoadsTest {
protected:
    /// A car that stands `metres` beyond a node.
    Ref<TrafficCar> AddCar(Way way, int side, int node, float metres) {
        const auto car = host::Spawn(*model, way->AvanceNode(side, node, metres), way->NodeRotation(side, node))
                             ->GetComponent<TrafficCar>();
        car->atualWay = way->Transform();
        car->sideAtual = side;
        // currentNode is the node the car is heading for, so one placed beyond node 0 aims at node
        // 1.
        car->currentNode = node + 1;
        return car;
    }

    /// Links the lanes, and lets cars into the streets that end at the edge of the test.
    static void LinkOpenEnded(int hand = 0) {
        // Linking marks ways that lead nowhere as blocked, so the flag can only be cleared
        // afterwards.
        Link(hand);
        for (const Way& way : host::Scene::FindComponents<Carvik::CarvikWaypointsContainer>())
            way->bloked = false;
    }

    // Cars are spawned as copies of this model, so changes to a spawned car do not reach the next
    // one.
    Ref<host::SceneObject> model = content::MakeTrafficCars().front();
};

// A second Configure takes over the new spring value but adds no children. The wheel radius is 92%
// of the measured 0.33, about 0.304, and the remaining 8% appears as the height of shiftCentre.
TEST_F(TrafficCarTest, ConfiguringMeasuresTheModelAndMayBeRepeated) {
    const auto car = host::Spawn(*model)->GetComponent<TrafficCar>();
    const int children = car->Transform().ChildCount();
    car->carSetting.springs = 30000;
    car->Configure();

    EXPECT_EQ(car->Transform().ChildCount(), children);
    EXPECT_THAT(car->mRayC1->LocalPosition(), IsNear({-0.81f, 0.8f, 2.1f}, 0.01f));
    EXPECT_EQ(car->wCollider[2]->Name(), "BR - WheelCollider");
    EXPECT_EQ(car->wCollider[2]->SuspensionSpring().spring, 30000);
    EXPECT_NEAR(car->wCollider[2]->Radius(), 0.33f * 0.92f, 1e-3f);
    EXPECT_THAT(car->shiftCentre, IsNear({0, 0.33f * 0.08f, 0.05f}, 1e-3f));
    EXPECT_EQ(car->carSetting.maxSteerAngle, 35);

    // Without a box collider, or without wheels, Configure reports the lack and returns.
    host::DestroyNow(*car->GetComponent<host::BoxCollider>());
    car->Configure();
    Make<TrafficCar>()->Configure();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Adicione um collider e então tente novamente", "wheelsTransforms absent in inspector"));
}

TEST_F(TrafficCarTest, CarsQueueAtAStopWithoutTouchingAndLeaveWhenItOpens) {
    const Way road = AddWay({{0, 0, 0}, {0, 0, 400}});
    LinkOpenEnded();
    // The near face lies at 100.25 - 0.25 = 100, the line that the first car's front must not
    // pass. As a trigger it stops cars by being noticed, not by contact.
    const auto stop = AddBox("Stop", {2.5f, 1, 100.25f}, {3, 2, 0.5f});
    stop->SetTrigger(true);
    const auto first = AddCar(road, 1, 0, 40);
    const auto second = AddCar(road, 1, 0, 10);

    // The first car has 60 m to the stop, enough to get near its full speed before it must brake.
    RunSeconds(6);
    EXPECT_NEAR(first->GetSpeed(), 28, 2.5f);
    EXPECT_FALSE(first->BreakLight->ActiveSelf());

    RunSeconds(14);
    for (const auto& car : {first, second}) {
        EXPECT_LT(car->GetSpeed(), 0.1f);
        EXPECT_EQ(car->status, Status::stoppedAtTrafficLights);
        EXPECT_TRUE(car->BreakLight->ActiveSelf());
        EXPECT_NEAR(car->Transform().Position().x, 2.5f, 0.05f);
    }
    // The generic lambda makes the type of car dependent, which is why the call needs the word
    // template.
    const auto bounds = [](const auto& car) { return car->template GetComponent<host::BoxCollider>()->WorldBounds(); };
    EXPECT_LT(bounds(first).Max().z, 100);
    EXPECT_GT(bounds(first).Min().z - bounds(second).Max().z, 0.5f);

    stop->Owner().SetActive(false);
    RunSeconds(6);
    EXPECT_GT(second->Transform().Position().z, 100);
    EXPECT_EQ(second->status, Status::transitingNormally);
}

class TurnTest : public TrafficCarTest, public testing::WithParamInterface<int> {};

// With hand 0 a left turn crosses the oncoming lane, with hand 1 a right turn, so the exit and the
// indicator swap with the hand. The car must hold node zero of both the oncoming lane and the exit
// before it goes.
TEST_P(TurnTest, ATurnAcrossTheOncomingLaneBlinksWaitsForItsBookingsAndFreesThem) {
    const int hand = GetParam();
    const Way south = AddArm(Vector3::back);
    const Way across = AddArm(hand == 0 ? Vector3::left : Vector3::right);
    LinkOpenEnded(hand);
    // Side 0 starts 200 m out, so 165 m on puts the car 35 m from the crossing, 13 m before its
    // next node.
    const auto car = AddCar(south, 0, 0, 165);
    const Ref<host::SceneObject> indicator = hand == 0 ? car->LightLeft : car->LightRight;
    // A bare, disabled car serves only as the holder of the oncoming lane's node zero.
    const Ref<host::Transform> oncoming = Make<TrafficCar>()->Transform();
    oncoming->GetComponent<TrafficCar>()->SetEnabled(false);
    south->SetNodeZero(1, {}, oncoming);

    RunSeconds(10);
    EXPECT_EQ(car->status, Status::waitingForAnotherVehicleToPass);
    EXPECT_TRUE(car->Get_avanceNode());
    EXPECT_LT(car->GetSpeed(), 0.1f);
    // Waits for the light to go off and on again, so that the third wait times one whole lit phase
    // from its start.
    RunUntil([&] { return !indicator->ActiveSelf(); }, 1);
    RunUntil([&] { return indicator->ActiveSelf(); }, 1);
    EXPECT_NEAR(RunUntil([&] { return !indicator->ActiveSelf(); }, 1), 0.34, 1e-3);

    south->UnSetNodeZero(1, oncoming);
    RunSeconds(1);
    EXPECT_TRUE(south->GetNodeZeroCar(1) == &car->Transform());
    RunUntil([&] { return !car->Get_avanceNode(); }, 5);
    EXPECT_NEAR(car->Transform().Position().x, south->Node(0, 2).x, 0.1f) << "it goes straight on at first";

    // On the new way, node 1 becomes the target once node 0 is passed, which is when both bookings
    // must be free. A result below the limit shows that the wait did not time out.
    EXPECT_LT(RunUntil([&] { return car->currentNode == 1; }, 10), 10);
    EXPECT_FALSE(south->GetNodeZeroCar(1));
    EXPECT_FALSE(across->GetNodeZeroCar(1));
    EXPECT_FALSE(indicator->ActiveSelf());
    RunSeconds(6);
    EXPECT_NEAR(car->Transform().Position().z, across->Node(1, 2).z, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BothHands, TurnTest, testing::Values(0, 1));

TEST_F(TrafficCarTest, ACarThatStillWaitsToTurnAcrossGivesUpItsBookingToTheOncomingOne) {
    const Way south = AddArm(Vector3::back);
    const Way north = AddArm(Vector3::forward);
    const Way west = AddArm(Vector3::left);
    LinkOpenEnded();
    // Blocking north and south leaves west as the only open exit, so both cars want the same node
    // zero.
    north->bloked = south->bloked = true;
    const auto turningLeft = AddCar(south, 0, 1, 4);
    const auto turningRight = AddCar(north, 0, 1, 2);
    // The slower car is still waiting when the other one, which need not cross oncoming traffic,
    // reaches the crossing.
    turningLeft->carSetting.limitSpeed = 8;

    RunUntil([&] { return west->NodeZeroHolder(1) == turningLeft; }, 5);
    RunUntil([&] { return turningRight->currentNode == 0; }, 5);
    RunFrames(8);
    EXPECT_EQ(west->NodeZeroHolder(1), turningRight);
    EXPECT_EQ(turningLeft->status, Status::waitingForAnotherVehicleToPass);

    EXPECT_LT(RunUntil([&] { return turningLeft->currentNode == 1; }, 30), 30);
    // The car that went first is further along the westward street, so its x is smaller.
    EXPECT_LT(turningRight->Transform().Position().x, turningLeft->Transform().Position().x);
}

TEST_F(TrafficCarTest, AnExitWithAQueueInItIsAvoided) {
    const Way south = AddArm(Vector3::back);
    const Way west = AddArm(Vector3::left);
    const Way north = AddArm(Vector3::forward);
    AddArm(Vector3::right);
    LinkOpenEnded();
    west->bloked = true;
    const auto car = AddCar(south, 0, 1, 0);
    // Stands 22 + 4.25 = 26.25 m from the crossing. It is disabled so that it stays there, yet
    // still counts as traffic.
    AddCar(north, 1, 1, 4.25f)->SetEnabled(false);
    RunFrames(1);

    // From the exit's start at 12 m to the car's origin it is 14.25 m; the 12 measured ends at its
    // near side.
    EXPECT_NEAR(car->VerifyTraffic(1, 30), 12, 0.01f);
    // The exits are listed as west, north, east. With west blocked and north occupied, only index
    // 2 is left, whatever is drawn.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(car->TestWay(), 2);
}

// The first road is a dead end itself. The second is open when linked but leads only into a dead
// end, and it is marked as blocked once cars have found no way on.
TEST_F(TrafficCarTest, ACarWithNoWayOnwardStopsForGood) {
    const Way deadEnd = AddWay({{0, 0, 0}, {0, 0, 40}});
    const Way approach = AddWay({{100, 0, 0}, {100, 0, 40}}, Lines::Single);
    AddWay({{100, 0, 40}, {100, 0, 80}}, Lines::Single);
    Link();
    ASSERT_FALSE(approach->bloked);

    // They arrive in different steps, among them one in which the road is watched.
    for (int run = 0; run < 4; ++run) {
        // Starts of 20, 20.12, 20.24 and 20.36 m shift the moment of arrival by a few steps.
        const auto cars = {AddCar(deadEnd, 1, 0, 20 + 0.12f * run), AddCar(approach, 1, 0, 20 + 0.12f * run)};
        RunSeconds(8);
        for (const auto& car : cars) {
            EXPECT_EQ(car->status, Status::bloked);
            EXPECT_LT(car->GetComponent<host::RigidBody>()->Velocity().Magnitude(), 0.05f);
            // The next pair needs an empty road, or it would queue behind this one.
            host::DestroyNow(car->Owner());
        }
    }
    EXPECT_TRUE(approach->bloked);
}

TEST_F(TrafficCarTest, AStuckCarGoesAfterThirtySecondsInViewOrFiftyAtARedLight) {
    const Way road = AddWay({{0, 0, 0}, {0, 0, 400}});
    LinkOpenEnded();
    AddBox("Stop", {2.5f, 1, 103}, {3, 2, 0.5f});
    AddBox("Wall", {2.5f, 1, 125}, {3, 2, 0.5f});
    const auto atRed = AddCar(road, 1, 0, 100);
    const auto stuck = AddCar(road, 1, 0, 120);
    const auto system = host::Scene::FindComponent<Carvik::TrafficSystem>();
    system->nVehicles = 2;
    // AddCar sets neither the system nor the player, and the watch for stuck cars has to be
    // started by hand.
    for (const auto& car : {atRed, stuck}) {
        car->tSystem = system;
        car->player = content::AddObject("Player", {}, {-50, 0, 100})->Transform();
        car->ActivateSelfDestructWhenAwayFromThePlayer();
    }

    EXPECT_NEAR(RunUntil([&] { return !stuck; }, 60), 35, 0.1);
    // Counted from the end of the first wait: 35 + 15 = 50 seconds in all.
    EXPECT_NEAR(RunUntil([&] { return !atRed; }, 60), 15, 0.5);
    EXPECT_EQ(system->nVehicles, 1);
}

} // namespace
