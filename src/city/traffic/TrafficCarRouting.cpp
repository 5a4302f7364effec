/*
 * Moves a car from node to node along its lane and, at the lane's end, onto a successor lane.
 * `VerificaPoints` drives this: reaching the last node leads to `ChangeLane`, which picks an exit
 * with `TestWay` and then lets `PlanTurn` classify the turn, while passing node 0 leads to
 * `LeaveCrossing`. `MayCross` takes the reservations a car needs to enter the crossing, and
 * `LeaveCrossing` gives them back. Both work from the lane and side just left, so `myOldWay`,
 * `myOldWayScript` and `myOldSideAtual` must stay unchanged between them.
 */
#include "city/traffic/TrafficCar.h"

#include "city/traffic/CarvikWaypointsContainer.h"

#include "host/math/Random.h"
#include "host/physics/Physics.h"
#include "host/system/Console.h"

namespace Carvik {

using host::Ref;
using host::Vector3;

namespace {

constexpr float nodeReach = 5.0f;       // m at which a node counts as reached
constexpr float lookAhead = 7.0f;       // m into the crossing that a careful turn goes straight on
constexpr float clearStretch = 30.0f;   // m of free lane that make an exit as good as any
constexpr float queueSpeed = 8.0f;      // km/h; a slower car is part of a queue
constexpr float blockedBrake = 6000.0f; // brake demand

// A bearing near straight ahead is no turn, and neither is one behind the car.
bool IsLeftTurn(float bearing) {
    // Bearings run clockwise from 0 to 360 degrees, so 300 is a left turn while 350 still counts
    // as straight on.
    return bearing > 270.0f && bearing < 340.0f;
}

bool IsRightTurn(float bearing) {
    return bearing > 20.0f && bearing < 90.0f;
}

} // namespace

void TrafficCar::DefineNewPath() {
    countWays = atualWay->ChildCount();
}

Vector3 TrafficCar::GetNodePosition() const {
    return atualWayScript->Node(sideAtual, currentNode);
}

// True only while the car is still heading for node 0 of its new lane in a careful turn. A zero
// vector stands for a point that has not been set.
bool TrafficCar::Get_avanceNode() const {
    return currentNode == 0 && nodeSteerCarefully && _avanceNode != Vector3::zero;
}

// With four nodes, reaching node 0 moves the target to 1 and ends the crossing, nodes 1 and 2 just
// advance it, and node 3 changes lanes.
void TrafficCar::VerificaPoints() {
    if (distanceToNode >= nodeReach)
        return;

    if (currentNode >= countWays - 1)
        ChangeLane();
    else if (++currentNode == 1)
        LeaveCrossing();
}

void TrafficCar::LeaveCrossing() {
    atualWayScript->UnSetNodeZero(sideAtual, Transform());
    status = StatusCar::transitingNormally;

    // The bookings are released before the two flags are cleared, because the flags are what tells
    // that there are extra bookings. The old lane can be null for a car that has not changed lanes
    // yet.
    if ((nodeSteerCarefully || nodeSteerCarefully2) && myOldWayScript) {
        myOldWayScript->UnSetNodeZero(CarvikWaypointsContainer::OtherSide(myOldSideAtual), Transform());
        BookAllPathOptions(*myOldWayScript, myOldSideAtual, false);
    }
    nodeSteerCarefully = nodeSteerCarefully2 = false;

    if (lightDirection) {
        toSignalLeft = toSignalRight = false;
        SwitchOffIndicators();
    }
}

// At a dead end the car keeps its lane and node, so it is blocked again whenever this is reached.
// Otherwise the order matters: the choice and `hadNoChoice` are read with the old side, and the
// old lane is saved before it is overwritten. `way` stays bound to the old lane even after
// `atualWayScript` moves on.
void TrafficCar::ChangeLane() {
    const CarvikWaypointsContainer& way = *atualWayScript;
    const int linkedSide = way.IsSingleLine() ? 1 : sideAtual; // a single line keeps its successors under side 1
    if (way.Successors(linkedSide).empty()) {
        Block();
        return;
    }
    const int choice = TestWay();
    const bool hadNoChoice = way.Successors(sideAtual).size() == 1;

    myOldWay = atualWay;
    myOldWayScript = atualWayScript;
    myOldSideAtual = sideAtual;
    sideAtual = way.SuccessorSides(linkedSide).at(choice);
    atualWayScript = way.Successors(linkedSide).at(choice);
    atualWay = atualWayScript->Transform();

    // A blocked lane spreads backwards: if the only exit is blocked, the lane leading to it is
    // marked too, and `TestWay` then steers other cars away from it where they have a choice.
    if (hadNoChoice && atualWayScript->bloked) {
        myOldWayScript->bloked = true;
        Block();
    }
    DefineNewPath();
    currentNode = 0;
    PlanTurn();
}

// Needs the new lane, its side and `currentNode` 0 in place, since the bearing is taken to the new
// lane's first node. With `rightHand` 0 a left turn crosses the oncoming lane, otherwise a right
// turn does.
void TrafficCar::PlanTurn() {
    const float bearing = GetAngulo(GetNodePosition(), Transform());
    const bool crossesOncoming = atualWayScript->rightHand == 0 ? IsLeftTurn(bearing) : IsRightTurn(bearing);
    nodeSteerCarefully = crossesOncoming && !myOldWayScript->IsSingleLine();

    if (lightDirection) {
        toSignalLeft = IsLeftTurn(bearing);
        toSignalRight = IsRightTurn(bearing);
    }
    if (nodeSteerCarefully)
        _avanceNode = myOldWayScript->AvanceNode(myOldSideAtual, myOldWayScript->GetTotalNodes(), lookAhead);
}

void TrafficCar::Block() {
    brake2 = blockedBrake;
    status = StatusCar::bloked;
}

// The drawn exit is taken at once if it is open, clear for 30 m and no turn of the kind
// `VerifyNodeSteerCarefully2` reports. Otherwise the exits are scanned in order for the longest
// stretch, ending at the first that reaches 30 m: 12, 29 and 30 give the third. If all are
// blocked, the drawn one stands.
int TrafficCar::TestWay() const {
    const int count = static_cast<int>(atualWayScript->Successors(sideAtual).size());
    const int drawn = host::Random::Range(0, count);
    if (count < 2)
        return drawn;
    if (!CheckStoped(drawn) && VerifyTraffic(drawn, clearStretch) >= clearStretch && !VerifyNodeSteerCarefully2(drawn))
        return drawn;

    int freest = drawn;
    float longestStretch = 0.0f;
    for (int way = 0; way < count && longestStretch < clearStretch; ++way) {
        if (CheckStoped(way))
            continue;
        if (const float stretch = VerifyTraffic(way, clearStretch); stretch > longestStretch) {
            longestStretch = stretch;
            freest = way;
        }
    }
    return freest;
}

// Looks along the exit's first segment from half a metre above its node 0. Anything hit that is
// not a `TrafficCar` counts as free road.
float TrafficCar::VerifyTraffic(int t, float mts) const {
    const Vector3 entry = GetNodeNextWay(t, 0);
    const host::RaycastHit hit = host::Physics::Raycast(entry + Vector3::up * 0.5f, GetNodeNextWay(t, 1) - entry, mts);
    const Ref<TrafficCar> car = hit ? hit.transform->GetComponent<TrafficCar>() : nullptr;
    if (!car)
        return mts;
    // A moving car costs one metre, so with 30 m asked its lane scores 29, just behind an empty
    // one, while a queue 12 m away scores 12.
    return car->GetSpeed() < queueSpeed ? hit.distance : mts - 1.0f;
}

bool TrafficCar::CheckStoped(int way) const {
    return atualWayScript->Successors(sideAtual).at(way)->bloked;
}

// Applies only to one-way roads with two lines. From side 0 a bearing of 60 gives true and 300
// gives false; from side 1 it is the reverse.
bool TrafficCar::VerifyNodeSteerCarefully2(int t) const {
    if (!atualWayScript->oneway || !atualWayScript->doubleLine)
        return false;
    const float bearing = GetAngulo(GetNodeNextWay(t, 0), Transform());
    return sideAtual == 0 ? IsRightTurn(bearing) : IsLeftTurn(bearing);
}

Vector3 TrafficCar::GetNodeNextWay(int way, int node) const {
    const int side = atualWayScript->SuccessorSides(sideAtual).at(way);
    return atualWayScript->Successors(sideAtual).at(way)->Node(side, node);
}

// Undoing the car's own rotation turns the compass direction into one relative to its nose.
// Coinciding points have no direction and give 0.
float TrafficCar::GetAngulo(Vector3 origem, const host::Transform& target) {
    const auto compass = host::Quaternion::LookRotation(origem - target.Position());
    return origem == target.Position() ? 0.0f : (Inverse(target.Rotation()) * compass).EulerAngles().y;
}

// Any turn needs node 0 of the new lane. A careful turn off a two-way road also needs the opposite
// side of the old lane, and then all exits.
bool TrafficCar::MayCross() {
    if (behind || !atualWayScript->BookNodeZero(*this))
        return false;

    // A careful turn sweeps the whole crossing, so nobody else may be heading for any of its exits.
    if (!nodeSteerCarefully2) {
        if (!nodeSteerCarefully || myOldWayScript->oneway)
            return true;
        if (!myOldWayScript->SetNodeZero(CarvikWaypointsContainer::OtherSide(myOldSideAtual), myOldWay, Transform()))
            return false;
    }
    // All exits are checked before the first is booked, so a refusal by the check leaves none of
    // them newly taken.
    return CheckBookAllPathOptions(*myOldWayScript, myOldSideAtual) &&
           BookAllPathOptions(*myOldWayScript, myOldSideAtual, true);
}

bool TrafficCar::CheckBookAllPathOptions(const CarvikWaypointsContainer& wayScript, int side) const {
    const CarvikWaypointsContainer::Ways& exits = wayScript.Successors(side);
    for (std::size_t index = 0; index < exits.size(); ++index) {
        if (!exits[index]) {
            host::Console::Warning("wScript Error", Name());
            continue;
        }
        const int exitSide = wayScript.SuccessorSides(side).at(index);
        const Ref<TrafficCar> holder = exits[index]->NodeZeroHolder(exitSide);
        // An exit is no obstacle if it is free, held by this car, or held by one that came from
        // the same lane.
        if (!holder || holder == this || exits[index]->GetNodeZeroOldWay(exitSide) == myOldWay)
            continue;
        // Two cars that are both in the first part of a careful turn do not exclude each other.
        if (!Get_avanceNode() || !holder->Get_avanceNode())
            return false;
    }
    return true;
}

// Booking stops at the first exit that refuses and keeps those already taken; a call with `book`
// false releases them. Releasing gives true.
bool TrafficCar::BookAllPathOptions(const CarvikWaypointsContainer& wayScript, int side, bool book) {
    const CarvikWaypointsContainer::Ways& exits = wayScript.Successors(side);
    for (std::size_t index = 0; index < exits.size(); ++index) {
        if (!exits[index])
            continue;
        const int exitSide = wayScript.SuccessorSides(side).at(index);
        if (!book) {
            exits[index]->UnSetNodeZero(exitSide, Transform());
            continue;
        }
        const Ref<TrafficCar> holder = exits[index]->NodeZeroHolder(exitSide);
        const bool holderGivesWay = holder && holder->Get_avanceNode();
        if (!exits[index]->SetNodeZero(exitSide, wayScript.Transform(), Transform(), holderGivesWay))
            return false;
    }
    return true;
}

} // namespace Carvik
