/*
 * Tests the lane network alone, on hand-made ways and without driving cars: where nodes lie, which
 * ways are linked, who holds node zero and when a refresh runs. Ways have to exist before Link,
 * which builds the links for the chosen hand; a test that changes the hand links again and reads
 * the same ways.
 */
#include "city/traffic/RoadsTest.h"

namespace {

using host::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

class LaneTest : public RoadsTest {};

// Side 1 follows the order of the points and side 0 runs against it, each 2.5 m from the middle.
// The third argument of Node moves an end node back, from z = 0 to -3 on side 1, but leaves a
// middle node alone. AvanceNode goes onward instead: 7 m past side 0's last node is z = -7.
TEST_F(LaneTest, NodesLieOnTheLaneLinesOfTheHandOfTraffic) {
    const Way twoWay = AddWay({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    const Way single = AddWay({{200, 0, 0}, {200, 0, 100}}, Lines::Single);
    const Way twin = AddWay({{400, 0, 0}, {400, 0, 100}}, Lines::Double);

    Link(0);
    EXPECT_THAT(twoWay->Node(1, 0), IsNear({2.5f, 0, 0}));
    EXPECT_THAT(twoWay->Node(0, 0), IsNear({-2.5f, 0, 100}));
    EXPECT_THAT(twoWay->Node(1, 0, 3), IsNear({2.5f, 0, -3}));
    EXPECT_THAT(twoWay->Node(0, 0, 3), IsNear({-2.5f, 0, 103}));
    EXPECT_THAT(twoWay->Node(1, 1, 3), IsNear({2.5f, 0, 50}));
    EXPECT_THAT(twoWay->AvanceNode(0, 2, 7), IsNear({-2.5f, 0, -7}));
    EXPECT_THAT(twoWay->NodeRotation(0, 0) * Vector3::forward, IsNear(Vector3::back));
    EXPECT_THAT(single->AvanceNode(1, 0, 10), IsNear({200, 0, 10}));
    // Both lines of a double road run the same way, so side 0 starts at z = 0 like side 1.
    EXPECT_THAT(twin->Node(0, 0), IsNear({397.5f, 0, 0}));
    EXPECT_THAT(twin->AvanceNode(0, 0, 0), IsNear(twin->Node(0, 0)));

    // The other hand mirrors the lanes of a two-way road and reverses one-way roads, whose node 0
    // is now at z = 100.
    Link(1);
    EXPECT_THAT(twoWay->Node(1, 0), IsNear({-2.5f, 0, 0}));
    EXPECT_THAT(single->Node(0, 0), IsNear({200, 0, 100}));
    EXPECT_THAT(twin->Node(0, 0), IsNear({402.5f, 0, 100}));
    EXPECT_THAT(twin->AvanceNode(1, 0, 0), IsNear(twin->Node(0, 0)));
}

// Below 3 m the ends count as joined, from 3 m up to just under 30 m as a crossing, and from 30 m
// on there is no link and the way is blocked.
TEST_F(LaneTest, TheGapDecidesBetweenAJoinACrossingAndADeadEnd) {
    const struct {
        float gap;
        bool linked;
        bool joined;
    } cases[] = {{2.9f, true, true}, {3, true, false}, {29.9f, true, false}, {30, false, false}};
    for (const auto& [gap, linked, joined] : cases) {
        SCOPED_TRACE(gap);
        // Ways left from the case before would link with the new ones.
        NewWorld();
        const Way first = AddWay({{0, 0, -100}, {0, 0, 0}}, Lines::Single);
        const Way second = AddWay({{0, 0, gap}, {0, 0, 100}}, Lines::Single);
        Link();
        EXPECT_EQ(first->nextWay1.size(), linked ? 1u : 0u);
        EXPECT_EQ(first->directConnectSide[1] == second, joined);
        EXPECT_EQ(first->bloked, !linked);
    }
}

// The middle road has a join at both ends, and each line must keep its own side number through
// them.
TEST_F(LaneTest, BothLinesOfADoubleRoadGoOnThroughEveryJoin) {
    const Way first = AddWay({{0, 0, 0}, {0, 0, 100}}, Lines::Double);
    const Way second = AddWay({{0, 0, 100}, {0, 0, 200}}, Lines::Double);
    const Way third = AddWay({{0, 0, 200}, {0, 0, 300}}, Lines::Double);
    Link();

    EXPECT_THAT(first->nextWay0, ElementsAre(second));
    EXPECT_THAT(second->nextWay0, ElementsAre(third));
    EXPECT_THAT(second->nextWaySide0, ElementsAre(0));
    EXPECT_THAT(second->nextWaySide1, ElementsAre(1));
}

TEST_F(LaneTest, ACrossingLeadsOutOfEveryOtherArmThatIsNotExcluded) {
    const Way south = AddArm(Vector3::back);
    const Way west = AddArm(Vector3::left);
    const Way north = AddArm(Vector3::forward);
    const Way east = AddArm(Vector3::right);
    const Way stub = AddWay({{5, 0, 5}});
    // Set on one arm only, yet the expected lists lose the link in both directions.
    west->doNotConnectTo = {north};

    for (const int hand : {0, 1}) {
        Link(hand);
        EXPECT_THAT(south->nextWay0, ElementsAre(west, north, east));
        // Every exit is entered on side 1, the side that leads away from the crossing.
        EXPECT_THAT(south->nextWaySide0, ElementsAre(1, 1, 1));
        EXPECT_THAT(west->nextWay0, ElementsAre(south, east));
        EXPECT_THAT(north->nextWay0, ElementsAre(south, east));
        EXPECT_THAT(stub->nextWay1, IsEmpty());
        EXPECT_TRUE(south->bloked) << "its far end leads nowhere";
    }
}

// Each side has its own booking. Another car is refused while it is held and cannot release it;
// the last argument of SetNodeZero takes it over by force, and a destroyed holder counts as none.
TEST_F(LaneTest, NodeZeroHasOneHolderUntilItLetsGoIsForcedOrIsDestroyed) {
    const Way way = AddArm(Vector3::forward);
    const host::Ref<host::Transform> first = content::AddObject("First", {})->Transform();
    const host::Ref<host::Transform> second = content::AddObject("Second", {})->Transform();

    EXPECT_TRUE(way->SetNodeZero(1, {}, first));
    EXPECT_FALSE(way->SetNodeZero(1, {}, second));
    EXPECT_FALSE(way->UnSetNodeZero(1, second));
    EXPECT_TRUE(way->SetNodeZero(0, {}, second));
    EXPECT_TRUE(way->UnSetNodeZero(0, second));

    EXPECT_TRUE(way->SetNodeZero(1, {}, second, true));
    host::DestroyNow(second->Owner());
    EXPECT_TRUE(way->SetNodeZero(1, {}, first));
}

TEST_F(LaneTest, RefreshingNeedsATrafficSystemAndIsRationed) {
    const Way way = AddArm(Vector3::forward);
    // Lets the waiting time between refreshes run out. Of the two calls that follow, only the
    // first gets through, hence a single error.
    RunSeconds(0.3);
    way->RefreshAllWayPoints();
    way->RefreshAllWayPoints();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Traffic System.prefab was not found")));

    Make<Carvik::TrafficSystem>()->SetEnabled(false);
    RunSeconds(0.3);
    way->RefreshAllWayPoints();
    // Three waypoints give 2, the index of the last node.
    EXPECT_EQ(way->GetTotalNodes(), 2);
}

} // namespace
