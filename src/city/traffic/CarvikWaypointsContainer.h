#pragma once

#include "host/scene/Script.h"

#include <array>
#include <memory>
#include <vector>

namespace Carvik {

class TrafficCar;
class TrafficSystem;
struct WpData;

/// The lanes of one piece of road. Lives on that piece's root, and everything below it is a waypoint of the centre
/// line.
///
/// Side 1 runs from the first waypoint to the last and side 0 back again; node indices count along the side. Node zero,
/// where a side is entered from a crossing, is booked by one car at a time.
class CarvikWaypointsContainer final : public host::Script {
public:
    using Ways = std::vector<host::Ref<CarvikWaypointsContainer>>;

    host::Ref<TrafficSystem> trafficSystem; // only for `RefreshAllWayPoints`
    bool oneway = false;                    // carries one direction only
    bool doubleLine = false;                // one-way, with two lanes side by side
    float width = 2.0f;                     // m from the centre line to a lane line
    Ways doNotConnectTo;                    // never linked to this one, in either direction
    float limitNodeDistance = 30.0f;        // m; a crossing is narrower than this

    // Worked out whenever the network is built.
    float widthToUse = 2.0f; // m to the right of the centre line; negative where traffic keeps left
    std::vector<host::Ref<host::Transform>> waypoints;
    Ways nextWay0; // what follows the end of side 0
    Ways nextWay1;
    std::vector<int> nextWaySide0; // the side by which each of them goes on
    std::vector<int> nextWaySide1;
    int rightHand = 0;   // the traffic system's hand of traffic
    bool bloked = false; // there is no way onward

    host::Ref<host::Transform> nodeZeroCar0; // the car that has booked node zero of side 0
    host::Ref<host::Transform> nodeZeroCar1;
    host::Ref<host::Transform> nodeZeroWay0; // the lane set that it came from
    host::Ref<host::Transform> nodeZeroWay1;

    std::array<host::Ref<CarvikWaypointsContainer>, 2> directConnectSide; // joined end to start, by side
    std::shared_ptr<const WpData> wpData;

    /// On a two-way piece, node 0 is drawn back against the direction of travel by `nodeSteerCarefully` metres.
    host::Vector3 Node(int side, int idx, float nodeSteerCarefully = 0.0f) const;
    /// The point `mts` metres straight on from a node. Where traffic keeps left, the two lines of a one-way piece are
    /// numbered the other way round here than in `Node`.
    host::Vector3 AvanceNode(int side, int idx, float mts) const;
    /// Looks from a node towards the next one.
    host::Quaternion NodeRotation(int side, int idx) const;
    /// The index of the last node.
    int GetTotalNodes() const { return static_cast<int>(waypoints.size()) - 1; }

    bool IsSingleLine() const { return oneway && !doubleLine; }
    const Ways& Successors(int side) const { return side == 0 ? nextWay0 : nextWay1; }
    const std::vector<int>& SuccessorSides(int side) const { return side == 0 ? nextWaySide0 : nextWaySide1; }
    static int OtherSide(int side) { return side == 0 ? 1 : 0; }

    void ResetWay();
    void GetWaypoints();
    /// Turns each waypoint along the centre line.
    void WaypointsSetAngle();
    void InvertNodesDirection(int hand_Right);
    bool TestDoNotConnectTo(const CarvikWaypointsContainer& t) const;
    /// The unsigned angle between where `origem` faces and where the target lies.
    static float GetAngulo180(const host::Transform& origem, host::Vector3 target);

    /// Joins each side to a lane that starts where it ends.
    void NextWaysCloseOnly();
    /// Links each side that was not joined to the lanes that leave the crossing at its end.
    void NextWays();
    /// Has the whole network built again, at most five times a second. For use while editing.
    void RefreshAllWayPoints();

    /// Returns whether the car now holds the node.
    bool SetNodeZero(int side, host::Ref<host::Transform> nodeWay, host::Ref<host::Transform> nodeCar,
                     bool force = false);
    /// Returns whether the node is now free.
    bool UnSetNodeZero(int side, host::Ref<host::Transform> carTransform, bool force = false);
    host::Ref<host::Transform> GetNodeZeroCar(int side) const { return side == 0 ? nodeZeroCar0 : nodeZeroCar1; }
    host::Ref<host::Transform> GetNodeZeroWay(int side) const { return side == 0 ? nodeZeroWay0 : nodeZeroWay1; }
    /// The lane set that the holder has just left.
    host::Ref<host::Transform> GetNodeZeroOldWay(int side) const;
    /// The holder as a traffic car; empty while the node is free.
    host::Ref<TrafficCar> NodeZeroHolder(int side) const;
    /// Returns whether the car may enter: it holds the node, or follows the holder out of the same lane.
    bool BookNodeZero(const TrafficCar& trafficCar);

    void Describe(host::Fields& fields) override;

private:
    bool RunsReversed(int side) const { return oneway ? rightHand != 0 : side == 0; }
    const host::Transform& Waypoint(int side, int idx) const;
    host::Vector3 End(int side) const { return Node(side, GetTotalNodes()); }

    bool NeedsLinks(int side) const;
    bool MayLinkTo(const CarvikWaypointsContainer& other) const;
    void JoinDirectly(int side);
    void LinkAcrossCrossing(int side);
    bool IsCrossingExit(int side, std::size_t entry, float gap) const;
    void ClearSuccessors(int side);
    void AddSuccessor(int side, std::size_t entry);

    float _timer = 0.0f; // s; when the network was last refreshed
};

} // namespace Carvik
