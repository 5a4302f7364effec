/*
 * Tests where and when the traffic system adds cars and when it takes them away. A test first lays
 * its roads, then lets a few frames run so that the system links them and makes its first fill;
 * later passes are left to time or called directly. The player's place and the walls that hide the
 * road from it decide which spawn points may be used and which cars may go.
 */
#include "city/traffic/RoadsTest.h"

#include "content/city/Traffic.h"

namespace {

using Carvik::TrafficCar;
using host::Ref;
using host::Scene;
using host::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

class TrafficSystemTest : public RoadsTest {
protected:
    /// A road along z with spawn points at the middles of its segments, in both lanes. It counts as open because a
    /// stub at either end carries on; those are dead ends, and get no cars.
    static Way AddRoad(const std::vector<float>& nodes, float x = 0) {
        std::vector<Vector3> points;
        for (const float z : nodes)
            points.push_back({x, 0, z});
        AddWay({points.front() + Vector3::back * 100, points.front()});
        AddWay({points.back(), points.back() + Vector3::forward * 100});
        return AddWay(points);
    }

    static std::vector<Ref<TrafficCar>> Cars() { return Scene::FindComponents<TrafficCar>(); }

    static void ClearTheStreets() {
        for (const auto& car : Cars())
            host::DestroyNow(car->Owner());
    }

    // Must stay above system, whose initialiser uses it. It stands 20 m beside the road at z = 0.
    Ref<host::Transform> player = content::AddObject("Player", {}, {-20, 0, 0})->Transform();
    Ref<Carvik::TrafficSystem> system = content::AddTraffic(player);
};

// Of the segments of 20, 40, 160 and 40 m the first is too short, and three segments in two lanes
// make six spawn points. Their middles lie at z = 40, 140 and 240; the last pair is out of the
// player's range, which leaves four cars.
TEST_F(TrafficSystemTest, TheFirstFillUsesEveryLongSegmentAroundThePlayerUpToTheMaximum) {
    AddRoad({0, 20, 60, 220, 260});
    RunFrames(2);
    EXPECT_EQ(system->wpDataSpawn.size(), 6u);
    EXPECT_EQ(system->nVehicles, 4);
    EXPECT_EQ(Scene::Find("CarContainer")->Transform().ChildCount(), 4);

    ClearTheStreets();
    // Makes the next pass count as a first fill again, which may place cars in plain view.
    system->firstTime = true;
    system->maxVehiclesWithPlayer = 3;
    system->LoadCars2();
    EXPECT_EQ(Cars().size(), 3u);
    EXPECT_FALSE(system->firstTime);
}

// The spawn points lie at z = 30, 100 and 210. Without the wall the player sees the road and
// nothing appears. With it, only the points at 100 are used, and the obstacle at z = 70 rules out
// the lane at x = 2.5.
TEST_F(TrafficSystemTest, LaterCarsAppearOnlyUnseenAtADistanceAndOnAFreeStretch) {
    AddRoad({0, 60, 140, 280});
    RunFrames(2);
    ClearTheStreets();
    system->LoadCars2();
    EXPECT_TRUE(Cars().empty());

    AddBox("Wall", {-15, 5, 0}, {1, 10, 600});
    AddBox("Obstacle", {2.5f, 1, 70}, {1, 2, 1});
    system->LoadCars2();
    ASSERT_EQ(Cars().size(), 1u);
    EXPECT_THAT(Cars()[0]->Transform().Position(), IsNear({-2.5f, 0.1f, 100}));
}

// The times fit a check every five seconds. The one at 5 finds the cars hidden, the one at 10 sees
// them and starts the count again, and those at 15 and 20 are the two needed: 6 + 5 + 9 = 20.
TEST_F(TrafficSystemTest, FarCarsGoAtTheirSecondUnseenCheck) {
    AddRoad({-200, 200});
    RunFrames(2);
    player->SetPosition({-400, 0, 0});
    const auto wall = AddBox("Wall", {-390, 5, 0}, {1, 10, 600});

    RunSeconds(6);
    wall->SetEnabled(false);
    RunSeconds(5);
    wall->SetEnabled(true);
    EXPECT_NEAR(RunUntil([] { return Cars().empty(); }, 20), 9, 0.1);
    EXPECT_EQ(system->nVehicles, 0);
}

TEST_F(TrafficSystemTest, WithoutAPlayerTheWholeCityIsFilledOnceAndAgainAfterItIsRebuilt) {
    system->player = nullptr;
    // Has no effect without a player: two segments in two lanes still give four cars.
    system->maxVehiclesWithPlayer = 1;
    AddRoad({0, 300, 600});
    RunSeconds(1);
    EXPECT_EQ(Cars().size(), 4u);

    // Removes the cars together with their container, so the four counted next are new. Each of
    // the two fills logs its own warning.
    host::DestroyNow(*Scene::Find("CarContainer"));
    system->LoadCars(1);
    EXPECT_EQ(Cars().size(), 4u);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("not set the player"), HasSubstr("not set the player")));
}

TEST_F(TrafficSystemTest, CarsFromBeforeTheFirstPassAreKeptOnlyNearThePlayerOrInView) {
    system->player = nullptr;
    // The cars stand at z = 50 and z = 500 in both lanes. The wall hides them all, so only
    // nearness can save the first pair.
    AddRoad({0, 100, 900});
    AddBox("Wall", {-15, 5, 0}, {1, 10, 2000});
    RunFrames(1);
    ASSERT_EQ(Cars().size(), 4u);
    TakeWarnings();

    system->player = player;
    system->firstTime = true;
    system->LoadCars(0);
    RunFrames(2);
    ASSERT_EQ(Cars().size(), 2u);
    // Cars placed while there was no player are given one by the later pass.
    EXPECT_EQ(Cars()[0]->player, player);
}

// The wall keeps the roads out of view so that new cars may appear. After the first road and then
// the container are gone, the system makes a new container and fills the two lanes of the road
// that remains.
TEST_F(TrafficSystemTest, TrafficOutlivesItsLanesAndItsContainer) {
    AddBox("Wall", {-15, 5, 0}, {1, 10, 600});
    const Way old = AddRoad({0, 200});
    AddRoad({0, 200}, 50);
    RunSeconds(1);

    host::DestroyNow(old->Owner());
    RunSeconds(1);
    host::DestroyNow(*Scene::Find("CarContainer"));
    RunSeconds(4);
    EXPECT_EQ(Scene::Find("CarContainer")->Transform().ChildCount(), 2);
}

TEST_F(TrafficSystemTest, KeepingLeftSwapsTheMarkingsAndCarsStayOnTheLineTheyWerePutOn) {
    const auto marks = content::AddObject("RoadMark", content::AddObject("Road-Mark", {})->Transform());
    const auto reversed = content::AddObject("RoadMarkRev", content::AddObject("Road-Mark-Rev", {})->Transform());
    // With hand 1 these roads run towards smaller z, so the first leads into the second. The
    // second is a dead end and gets no cars, which leaves one car for each line of the first.
    AddWay({{0, 0, 0}, {0, 0, 100}}, Lines::Double);
    AddWay({{0, 0, -100}, {0, 0, 0}}, Lines::Double);
    system->trafficLightHand = 1;
    RunFrames(2);

    EXPECT_FALSE(marks->ActiveSelf());
    EXPECT_TRUE(reversed->ActiveSelf());
    ASSERT_EQ(Cars().size(), 2u);
    // The car's x must match that of the node it is heading for, or it would change lines as it
    // sets off.
    for (const auto& car : Cars())
        EXPECT_NEAR(car->Transform().Position().x, car->GetNodePosition().x, 0.01f);
}

// An empty scene gives a hint only. A missing list of cars gives one error for each of the two
// passes, and none are added in the six seconds after.
TEST_F(TrafficSystemTest, FaultsOfTheSetUpAreReported) {
    RunFrames(2);
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Need to generate the city again")));

    AddRoad({0, 100});
    system->IaCars.clear();
    system->LoadCars(0);
    system->LoadCars(0);
    RunSeconds(6);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IaCars"), HasSubstr("IaCars"))) << "one for each pass";

    content::AddObject("Traffic-Light-T", {});
    system->DeffineDirection(1);
    system->maxVehiclesWithPlayer = 0;
    system->LoadCars(0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not compatible"), HasSubstr("maximum number of vehicles")));
}

} // namespace
