/*
 * Links each lane end to the starts that traffic may drive to next, out of the shared table
 * wpData. A like start closer than 3 m is joined as the same road; farther ones within
 * limitNodeDistance become the exits of a crossing. All pieces must have made their joins before
 * NextWays runs on one of them, because the crossing search reads directConnectSide of the other
 * pieces. ResetWay has to come before both passes, since NeedsLinks skips a side whose join is
 * still recorded.
 */
#include "city/traffic/CarvikWaypointsContainer.h"

#include "city/traffic/TrafficSystem.h"

#include "host/scene/Scene.h"
#include "host/system/Console.h"

#include <algorithm>

namespace Carvik {

namespace {

constexpr float joinDistance = 3.0f;    // m; an end and a start that are closer are one road, not a crossing
constexpr float refreshInterval = 0.2f; // s

} // namespace

void CarvikWaypointsContainer::ResetWay() {
    nextWay0.clear();
    nextWay1.clear();
    directConnectSide = {};
    width = std::abs(width);
}

// Compares addresses, and only one way; MayLinkTo asks both pieces, so an entry on either one bars
// the link.
bool CarvikWaypointsContainer::TestDoNotConnectTo(const CarvikWaypointsContainer& t) const {
    return std::ranges::any_of(doNotConnectTo, [&](const auto& way) { return way == &t; });
}

void CarvikWaypointsContainer::NextWaysCloseOnly() {
    for (const int side : {1, 0})
        if (NeedsLinks(side))
            JoinDirectly(side);
}

void CarvikWaypointsContainer::NextWays() {
    for (const int side : {1, 0})
        if (NeedsLinks(side))
            LinkAcrossCrossing(side);

    InvertNodesDirection(rightHand);
    if (IsSingleLine())
        widthToUse = 0.0f;
    // A one-way piece is blocked only when neither side leads on, a two-way piece as soon as one
    // side does not: with two successors on side 0 and none on side 1, only the two-way piece is
    // blocked.
    bloked = oneway ? nextWay0.empty() && nextWay1.empty() : nextWay0.empty() || nextWay1.empty();
}

void CarvikWaypointsContainer::RefreshAllWayPoints() {
    if (host::Time::Now() - _timer < refreshInterval)
        return;
    // Stamped before the search, so a failed one also waits 0.2 s before it reports again.
    _timer = host::Time::Now();

    if (!trafficSystem)
        trafficSystem = host::Scene::FindComponent<TrafficSystem>();
    if (trafficSystem)
        trafficSystem->UpdateAllWayPoints();
    else
        host::Console::Error("Traffic System.prefab was not found in 'Assets/Orvane City Generator/Traffic System'");
}

bool CarvikWaypointsContainer::NeedsLinks(int side) const {
    return wpData && !(side == 0 && IsSingleLine()) && !directConnectSide[side];
}

bool CarvikWaypointsContainer::MayLinkTo(const CarvikWaypointsContainer& other) const {
    return &other != this && !TestDoNotConnectTo(other) && !other.TestDoNotConnectTo(*this);
}

void CarvikWaypointsContainer::JoinDirectly(int side) {
    const WpData& starts = *wpData;
    const host::Vector3 end = End(side);
    // The first start that fits is taken, not the nearest.
    for (std::size_t entry = 0; entry < starts.tf01.size(); ++entry) {
        if (!starts.tsActive[entry] || Distance(end, starts.tf01[entry]) >= joinDistance)
            continue;
        CarvikWaypointsContainer& next = *starts.tsParent[entry];
        const bool isAlike =
            starts.tsOneway[entry] == oneway && starts.tsOnewayDoubleLine[entry] == (oneway && doubleLine);
        if (!isAlike || !MayLinkTo(next))
            continue;

        ClearSuccessors(side);
        AddSuccessor(side, entry);
        // Marks the side as settled, so that NeedsLinks keeps NextWays from replacing this one
        // successor.
        directConnectSide[side] = next;
        // A single line has no side 0, so that slot is free to say that its start is taken.
        if (IsSingleLine())
            next.directConnectSide[0] = this;
        return;
    }
}

void CarvikWaypointsContainer::LinkAcrossCrossing(int side) {
    const WpData& starts = *wpData;
    const host::Vector3 end = End(side);
    ClearSuccessors(side);
    for (std::size_t entry = 0; entry < starts.tf01.size(); ++entry) {
        const float gap = Distance(end, starts.tf01[entry]);
        if (gap < limitNodeDistance && gap >= joinDistance && IsCrossingExit(side, entry, gap))
            AddSuccessor(side, entry);
    }
}

bool CarvikWaypointsContainer::IsCrossingExit(int side, std::size_t entry, float gap) const {
    const WpData& starts = *wpData;
    if (!starts.tsActive[entry] || !starts.tsParent[entry] || !MayLinkTo(*starts.tsParent[entry]))
        return false;

    // A start that continues another piece lies along a road. So does one that is nearer to the far end of this piece.
    const CarvikWaypointsContainer& next = *starts.tsParent[entry];
    const int nextSide = starts.tsSide[entry];
    if (next.IsSingleLine() && (nextSide != 1 || next.directConnectSide[0]))
        return false;
    // Of the two starts of a two-way piece, only the one nearer to this end may be an exit: with a
    // gap of 12 m and the opposite start 9 m away, this one is refused.
    if (!next.oneway) {
        const int opposite = OtherSide(nextSide);
        if (next.directConnectSide[opposite] || Distance(next.Node(opposite, 0), End(side)) <= gap)
            return false;
    }
    return oneway || Distance(End(OtherSide(side)), starts.tf01[entry]) > gap;
}

// Successors and their sides are parallel lists, so both are cleared and filled together.
void CarvikWaypointsContainer::ClearSuccessors(int side) {
    (side == 0 ? nextWay0 : nextWay1).clear();
    (side == 0 ? nextWaySide0 : nextWaySide1).clear();
}

void CarvikWaypointsContainer::AddSuccessor(int side, std::size_t entry) {
    (side == 0 ? nextWay0 : nextWay1).push_back(wpData->tsParent[entry]);
    (side == 0 ? nextWaySide0 : nextWaySide1).push_back(wpData->tsSide[entry]);
}

} // namespace Carvik
