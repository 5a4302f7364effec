/*
 * Builds the lane network, turns it to a hand of traffic and finds the places where cars may
 * appear. `UpdateAllWayPoints` gathers the start of each lane into the shared `wpData` and then
 * lets the lanes link themselves with it. `DeffineDirection` repeats that after switching the
 * hand, since the links depend on which end of a lane is its start. The spawn points come last, as
 * they are measured along the final node order.
 */
#include "city/traffic/TrafficSystem.h"

#include "city/traffic/CarvikWaypointsContainer.h"
#include "city/traffic/TFShiftHand2.h"

#include "host/scene/Scene.h"
#include "host/system/Console.h"

namespace Carvik {

using host::Scene;

namespace {

constexpr float shortestSpawnSegment = 20.0f; // m; a segment must be longer to get a spawn point

// Holders without marks of that name are passed over.
void ShowRoadMarks(std::string_view holderName, std::string_view marksName, bool shown) {
    for (const host::Ref<host::SceneObject>& holder : Scene::FindAll(holderName))
        if (const host::Ref<host::Transform> marks = holder->Transform().Find(marksName))
            marks->Owner().SetActive(shown);
}

} // namespace

// Each lane must have its waypoints before `GetWpData` reads them, and the starts must be complete
// before any lane looks for its successors.
void TrafficSystem::UpdateAllWayPoints() {
    auto ways = Scene::FindComponents<CarvikWaypointsContainer>();
    for (const auto& way : ways) {
        way->ResetWay();
        way->GetWaypoints();
    }
    GetWpData();

    // All direct joins come first: they decide which starts are left to be the exits of crossings.
    std::erase_if(ways, [](const auto& way) { return way->Transform().ChildCount() < 2; });
    // The lanes share one object, which `GetWpData` empties and refills in place rather than
    // replacing.
    for (const auto& way : ways)
        way->wpData = wpData;
    for (const auto& way : ways)
        way->NextWaysCloseOnly();
    for (const auto& way : ways)
        way->NextWays();
}

// The lists run in parallel with two entries for each lane set, so side 1 of the third set is
// entry 5. Unusable sides keep their entry, marked inactive and with a zero position, so that the
// indices still match.
void TrafficSystem::GetWpData() {
    WpData& starts = *wpData;
    starts = {};
    for (const auto& way : Scene::FindComponents<CarvikWaypointsContainer>()) {
        for (const int side : {0, 1}) {
            // A lane needs two nodes to have a direction, and a single line is entered under side
            // 1 only.
            const bool isActive = way->waypoints.size() >= 2 && !(side == 0 && way->IsSingleLine());
            starts.tsActive.push_back(isActive);
            starts.tf01.push_back(isActive ? way->Node(side, 0) : host::Vector3::zero);
            starts.tsParent.push_back(way);
            starts.tsOneway.push_back(way->oneway);
            starts.tsOnewayDoubleLine.push_back(way->oneway && way->doubleLine);
            starts.tsSide.push_back(side);
        }
    }
}

// The hand is stored even if the scene has the older lights and no switchers; signals, lanes and
// markings then stay as they are, but the lanes are still linked. Hands 1 and 2 show the same
// markings.
void TrafficSystem::DeffineDirection(int hand_Right) {
    trafficLightHand = hand_Right;

    const auto switchers = Scene::FindComponents<TFShiftHand2>();
    if (switchers.empty() && Scene::Find("Traffic-Light-T")) {
        host::Console::Error("It is not compatible with the previous traffic system.\n"
                             "To use the new system you need to generate the city again");
    } else {
        for (const auto& switcher : switchers)
            switcher->RightHand(hand_Right);
        for (const auto& way : Scene::FindComponents<CarvikWaypointsContainer>())
            way->InvertNodesDirection(hand_Right);
        ShowRoadMarks("Road-Mark", "RoadMark", hand_Right == 0);
        ShowRoadMarks("Road-Mark-Rev", "RoadMarkRev", hand_Right != 0);
    }
    UpdateAllWayPoints();
}

void TrafficSystem::PlaceSpawnPoints() {
    wpDataSpawn.clear();
    // A single line gets points for one side only, or each place would be listed twice.
    const int singleLineSide = trafficLightHand == 0 ? 1 : 0;
    for (const auto& way : Scene::FindComponents<CarvikWaypointsContainer>())
        for (const int side : {0, 1})
            if (!way->bloked && (!way->IsSingleLine() || side == singleLineSide))
                PlaceSpawnPointsAlong(*way, side);
}

// `GetTotalNodes` is used as the index of the last node, so `node + 1` stays in range. A segment
// of 50 m gets one point at 25 m, and one of exactly 20 m gets none.
void TrafficSystem::PlaceSpawnPointsAlong(CarvikWaypointsContainer& way, int side) {
    for (int node = 0; node < way.GetTotalNodes(); ++node) {
        const float length = Distance(way.Node(side, node), way.Node(side, node + 1));
        if (length > shortestSpawnSegment)
            PlaceSpawnPoint(way, side, node, length * 0.5f);
    }
}

// There must be a node after `node`, because `MaySpawnAt` and `SpawnCar` both go on to the next
// one.
void TrafficSystem::PlaceSpawnPoint(CarvikWaypointsContainer& f, int side, int node, float locate) {
    wpDataSpawn.push_back({.position = f.AvanceNode(side, node, locate),
                           .rotation = f.NodeRotation(side, node),
                           .locateZ = locate,
                           .side = side,
                           .node = node,
                           .wayScript = f});
}

} // namespace Carvik
