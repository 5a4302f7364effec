/*
 * Derives the lanes of a road piece from one centre line of waypoints, and keeps the booking of
 * each side's first node. GetWaypoints has to fill the list and InvertNodesDirection to set the
 * hand before nodes are asked for, since their order and their sideways offset depend on both.
 * BookNodeZero decides who may enter and rests on SetNodeZero, which replaces a holder only when
 * forced.
 */
#include "city/traffic/CarvikWaypointsContainer.h"

#include "city/traffic/TrafficCar.h"
#include "city/traffic/TrafficSystem.h"

#include "host/assets/Fields.h"

namespace Carvik {

using host::Quaternion;
using host::Ref;
using host::Vector3;

namespace {

// Goes depth first, each parent before its children. This order becomes the order of the centre
// line.
void AppendDescendants(const host::Transform& parent, std::vector<Ref<host::Transform>>& list) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        list.emplace_back(parent.Child(index));
        AppendDescendants(parent.Child(index), list);
    }
}

} // namespace

const host::Transform& CarvikWaypointsContainer::Waypoint(int side, int idx) const {
    // Of 5 waypoints, node 1 of side 0 on a two-way piece is waypoint 4 - 1 = 3. An index outside
    // the list makes at() throw.
    return *waypoints.at(RunsReversed(side) ? GetTotalNodes() - idx : idx);
}

Vector3 CarvikWaypointsContainer::Node(int side, int idx, float nodeSteerCarefully) const {
    const host::Transform& waypoint = Waypoint(side, idx);
    if (IsSingleLine())
        return waypoint.Position();

    // Side 0 of a two-way piece runs against the waypoint's forward axis, so the lane on its right
    // lies to the waypoint's left. The same sign turns the draw-back below around.
    const float sense = side == 0 ? -1.0f : 1.0f;
    const Vector3 node = waypoint.Position() + waypoint.Right() * (sense * widthToUse);
    if (!oneway && idx == 0 && nodeSteerCarefully > 0.0f)
        return node - waypoint.Forward() * (sense * nodeSteerCarefully);
    return node;
}

Vector3 CarvikWaypointsContainer::AvanceNode(int side, int idx, float mts) const {
    const host::Transform& waypoint = Waypoint(side, idx);
    const float sideways = side == 0 && doubleLine ? -widthToUse : widthToUse;
    const Vector3 offset = waypoint.Forward() * mts + waypoint.Right() * sideways;
    // Subtracting reverses the way onward and the sideways shift together: on side 0 of a two-way
    // piece, 5 m onward at a width of 2 is 5 m behind the waypoint and 2 m to its left.
    return RunsReversed(side) ? waypoint.Position() - offset : waypoint.Position() + offset;
}

Quaternion CarvikWaypointsContainer::NodeRotation(int side, int idx) const {
    // The index must be below GetTotalNodes(): the last node has no next one, and Waypoint would
    // throw.
    return Quaternion::LookRotation(Waypoint(side, idx + 1).Position() - Waypoint(side, idx).Position());
}

void CarvikWaypointsContainer::GetWaypoints() {
    waypoints.clear();
    AppendDescendants(Transform(), waypoints);
    WaypointsSetAngle();
}

void CarvikWaypointsContainer::WaypointsSetAngle() {
    const int last = GetTotalNodes();
    if (last < 1)
        return;

    waypoints[0]->LookAt(waypoints[1]->Position());
    for (int index = 1; index <= last; ++index) {
        // An inner waypoint faces along the line between its two neighbours, which evens out a
        // bend. For the last one, Min picks the waypoint itself, so it faces away from the one
        // before.
        const Vector3 ahead = waypoints[host::Min(index + 1, last)]->Position();
        waypoints[index]->SetRotation(Quaternion::LookRotation(ahead - waypoints[index - 1]->Position()));
    }
}

void CarvikWaypointsContainer::InvertNodesDirection(int hand_Right) {
    rightHand = hand_Right;
    // The magnitude is taken first, so the sign depends on the hand alone and repeated calls give
    // the same result.
    widthToUse = rightHand == 0 ? std::abs(width) : -std::abs(width);
}

float CarvikWaypointsContainer::GetAngulo180(const host::Transform& origem, Vector3 target) {
    return Angle(target - origem.Position(), origem.Forward());
}

bool CarvikWaypointsContainer::SetNodeZero(int side, Ref<host::Transform> nodeWay, Ref<host::Transform> nodeCar,
                                           bool force) {
    Ref<host::Transform>& holder = side == 0 ? nodeZeroCar0 : nodeZeroCar1;
    // A car that already holds the node gets true again, but the way stored at its booking stays
    // unless forced.
    if (!holder || force) {
        holder = nodeCar;
        (side == 0 ? nodeZeroWay0 : nodeZeroWay1) = nodeWay;
    }
    return holder == nodeCar;
}

bool CarvikWaypointsContainer::UnSetNodeZero(int side, Ref<host::Transform> carTransform, bool force) {
    // A car that is not the holder leaves the booking as it is, unless forced.
    if (force || GetNodeZeroCar(side) == carTransform)
        SetNodeZero(side, nullptr, nullptr, true);
    return !GetNodeZeroCar(side);
}

Ref<TrafficCar> CarvikWaypointsContainer::NodeZeroHolder(int side) const {
    const Ref<host::Transform> holder = GetNodeZeroCar(side);
    return holder ? holder->GetComponent<TrafficCar>() : nullptr;
}

Ref<host::Transform> CarvikWaypointsContainer::GetNodeZeroOldWay(int side) const {
    const Ref<TrafficCar> holder = NodeZeroHolder(side);
    // This is the holder's myOldWay as it is now, whereas GetNodeZeroWay returns the way stored at
    // the booking.
    return holder ? holder->myOldWay : nullptr;
}

bool CarvikWaypointsContainer::BookNodeZero(const TrafficCar& trafficCar) {
    const int side = trafficCar.sideAtual;
    // Succeeds when the node was free or this car holds it already. Past this point another car
    // has it.
    if (SetNodeZero(side, trafficCar.myOldWay, trafficCar.Transform()))
        return true;

    // A holder that has not begun to cross the oncoming lane gives way, unless it already stands in this car's path.
    const Ref<TrafficCar> holder = NodeZeroHolder(side);
    const bool turnsCarefully = trafficCar.nodeSteerCarefully || (side == 0 && trafficCar.nodeSteerCarefully2);
    if (!turnsCarefully && holder->Get_avanceNode() && trafficCar.GetBehind() != GetNodeZeroCar(side))
        return SetNodeZero(side, trafficCar.myOldWay, trafficCar.Transform(), true);

    // A follower is let in without becoming the holder, so the booking still names the car ahead.
    return GetNodeZeroWay(side) == trafficCar.myOldWay && holder->myOldSideAtual == trafficCar.myOldSideAtual;
}

void CarvikWaypointsContainer::Describe(host::Fields& fields) {
    fields("trafficSystem", trafficSystem);
    fields("oneway", oneway);
    fields("doubleLine", doubleLine);
    fields("width", width);
    fields("doNotConnectTo", doNotConnectTo);
    fields("limitNodeDistance", limitNodeDistance);
    fields("widthToUse", widthToUse);
    fields("waypoints", waypoints);
    fields("rightHand", rightHand);
}

} // namespace Carvik
