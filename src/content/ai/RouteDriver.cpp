#include "content/ai/RouteDriver.h"

#include "content/city/TrafficCars.h"

#include "vehicle/ai/VehicleAIPath.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "city/traffic/TrafficLight.h"

#include "host/assets/Fields.h"
#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace content {

namespace {

constexpr float queueGap = 3;         // m
constexpr float deceleration = 4;     // that the driver plans on, m/s²
constexpr float stoppingPedal = 0.7f; // brakes harder than that
constexpr float standingSpeed = 5;    // km/h
constexpr float bumperHeight = 0.6f;  // m
constexpr float standoffPatience = 4; // s before anything else, which may be waiting for this driver
constexpr float sameWayAngle = 45;    // degrees
constexpr float passingRoom = 0.6f;   // m between the sides
constexpr float passingSpeed = 25;    // km/h
constexpr float signalGap = 1;        // m short of a signal's stop line
constexpr float pullingOutRoom = 5;   // m ahead that a standing driver needs to steer round a body
constexpr float pullingOutRadius = 8; // m, of the arcs on which a driver pulls out round a body
constexpr float backingMargin = 2;    // m more than the room to pull out that a driver backs away to
constexpr float backingRoom = 20;     // m; farther than a driver backs away from a body to go round it
constexpr float lookingAside = 8;     // m ahead of the nose, where the driver aims while alongside
constexpr float longestChord = 20;    // m of the way ahead that one ray follows
constexpr float chordTurn = 10;       // degrees of a bend that one ray follows
constexpr float movedOn = 1;          // m from where a body stood when it was given up, to be waited for anew
constexpr int mostNearby = 16;        // colliders of vehicles and traffic round the room to pull out into
constexpr float lookingBack = 20;     // m behind the tail, for one that comes up in the room to pull out into

/// From the bumper, for closing in at a speed whose square this is, m.
float StoppingGap(float closingSquared) {
    return queueGap + host::Max(closingSquared, 0.0f) / (2 * deceleration);
}

/// Half the size of the box along the axis.
float HalfSize(const host::Bounds& box, host::Vector3 axis) {
    return std::abs(box.extents.x * axis.x) + std::abs(box.extents.y * axis.y) + std::abs(box.extents.z * axis.z);
}

} // namespace

void RouteDriver::OnStart() {
    VehicleAIPathFollower::OnStart();
    vehicleTopVelocity = Utility::Min(vehicleTopVelocity, speedLimit / Utility::speedPerVelocity);
}

void RouteDriver::OnUpdate(Trevant::Core::InputsAccess& inputs) {
    // Without a path there is no way ahead to look along, and the follower lets the vehicle go.
    if (!HasUsablePath()) {
        VehicleAIPathFollower::OnUpdate(inputs);
        return;
    }
    const host::RaycastHit obstacle = givesWay && inputs.Direction >= 0 ? BodyInTheWay() : host::RaycastHit{};
    if (!obstacle)
        waitingTime = 0;
    const bool waits =
        (obstacle && MustWait(obstacle)) || (stopsAtSignals && inputs.Direction >= 0 && SignalInTheWay());
    const bool stands = Base()->Stats().currentSpeed < standingSpeed;
    // The follower would take standing in a queue for being stuck, and reverse.
    if (!waits || !stands)
        VehicleAIPathFollower::OnUpdate(inputs);
    if (given && HasGoneBy(given))
        given = {};
    if (!waits && given && inputs.Direction >= 0)
        SteerRound(given, inputs);
    else if (!waits && given)
        BackAway(given);
    if (!waits)
        return;

    inputs.FuelPedal = 0;
    inputs.BrakePedal = stands ? 0 : stoppingPedal;
    inputs.Handbrake = stands ? 1 : 0;
}

bool RouteDriver::MustWait(const host::RaycastHit& obstacle) {
    if (given && obstacle.transform == given.transform)
        return false;
    if (waitedFor != obstacle.transform) {
        waitedFor = obstacle.transform;
        waitingTime = 0;
    }
    waitingTime += Utility::DeltaTime();
    // Only a body that stands is gone round; one that moves is followed. One that this driver has given up waiting for
    // before, and that still stands where it stood, is not waited for again after it has gone round another, such as a
    // car queued beside it; one that has moved on since, and stands in the way again, is waited for anew.
    const bool isQueue = Angle(obstacle.transform->Forward(), Transform().Forward()) < sameWayAngle;
    const bool isWaitedOut = IsWaitedOut(obstacle);
    if (!IsStanding(obstacle) || (!isWaitedOut && waitingTime < (isQueue ? queuePatience : standoffPatience)))
        return true;
    if (!isWaitedOut) {
        const auto last = std::ranges::find(waitedOut, obstacle.transform, &WaitedOut::body);
        std::shift_right(waitedOut.begin(), last == waitedOut.end() ? last : last + 1, 1);
        waitedOut.front() = {obstacle.transform, obstacle.transform->Position()};
    }
    given = obstacle;
    givenReach = Utility::Max(Reach(), backingRoom);
    return false;
}

bool RouteDriver::IsWaitedOut(const host::RaycastHit& obstacle) const {
    return std::ranges::any_of(waitedOut, [&](const WaitedOut& waited) {
        return waited.body == obstacle.transform && Distance(waited.place, obstacle.transform->Position()) < movedOn;
    });
}

bool RouteDriver::HasGoneBy(const host::RaycastHit& obstacle) {
    // One that moves off is followed, or waited for anew, like any other.
    if (!obstacle.collider || !IsStanding(obstacle))
        return true;
    const host::Bounds around = obstacle.collider->WorldBounds();
    const float middle = Transform().InverseTransformPoint(around.center).z;
    const float length = HalfSize(around, Transform().Forward());
    const host::Bounds& own = Base()->Bounds();
    return middle + length < own.Min().z || middle - length - own.Max().z > givenReach;
}

bool RouteDriver::IsStanding(const host::RaycastHit& obstacle) {
    return obstacle.body->Velocity().Magnitude() * Utility::speedPerVelocity <= standingSpeed;
}

bool RouteDriver::IsBlockedBehind() {
    const host::Bounds& bounds = Base()->Bounds();
    for (const float x : {bounds.Min().x, bounds.Max().x}) {
        const host::RaycastHit hit =
            host::Physics::Raycast(Transform().TransformPoint({x, bumperHeight, bounds.Min().z}),
                                   -Transform().Forward(), queueGap, waitsFor, host::Triggers::Ignore);
        if (hit.body && !hit.transform->LiesUnder(Transform()))
            return true;
    }
    return false;
}

float RouteDriver::Reach() {
    const float velocity = Base()->Stats().currentSpeed / Utility::speedPerVelocity;
    return StoppingGap(velocity * velocity);
}

host::RaycastHit RouteDriver::BodyInTheWay() {
    const host::Bounds& bounds = Base()->Bounds();
    const host::Vector3 forward = Transform().Forward();
    for (const float x : {bounds.Min().x, bounds.center.x, bounds.Max().x}) {
        const host::RaycastHit hit =
            FirstInTheWay({Transform().TransformPoint({x, bumperHeight, bounds.Max().z}), forward, Reach()}, 0);
        if (hit)
            return hit;
    }
    return BodyAlongThePath();
}

host::RaycastHit RouteDriver::FirstInTheWay(host::RaycastCommand ray, float before) {
    // A body that draws away must not hide one that stands beyond it.
    std::array<host::RaycastHit, 4> hits;
    ray.mask = waitsFor;
    ray.triggers = host::Triggers::Ignore;
    const int count = host::Physics::RaycastAll(ray, hits);
    const float velocity = Base()->Stats().currentSpeed / Utility::speedPerVelocity;
    for (host::RaycastHit& hit : std::span(hits).first(count)) {
        if (!hit.body || hit.transform->LiesUnder(Transform()))
            continue;
        // A body that draws away as fast is in the way only when it is too near; one that stands, or comes on, from
        // as far off as this driver needs to stop.
        hit.distance += before;
        const float drawingAway = Utility::Max(Dot(hit.body->Velocity(), ray.direction.Normalized()), 0.0f);
        if (hit.distance <= StoppingGap(velocity * velocity - drawingAway * drawingAway))
            return hit;
    }
    return {};
}

host::RaycastHit RouteDriver::BodyAlongThePath() {
    // Straight ahead misses what stands round a bend, or beyond a crest where the nose points at the sky, so the way
    // is also followed along the path, in chords that keep within a bend's kerbs, as far as the driver would need
    // to stop. The driver keeps to its side of the path, so the chords keep to it too.
    const int count = path->SpacedPointsCount();
    if (count < 2)
        return {};
    const int step = followDirection == Trevant::AI::FollowDirection::Inverse ? -1 : 1;
    const host::Bounds& bounds = Base()->Bounds();
    const host::Vector3 nose = Transform().TransformPoint({bounds.center.x, 0, bounds.Max().z});
    int index = PathCurrentPointIndex();
    const auto farness = [&](int point) {
        return (path->GetSpacedPoint(point).Frame().position - nose).SqrMagnitude();
    };
    for (int back = 0; back < count && farness(index - step) < farness(index); ++back)
        index -= step;
    const auto side = [](const Trevant::Utilities::CurvePoint& point) {
        return Cross(point.up, point.forward).Normalized();
    };
    const Trevant::Utilities::CurvePoint& nearest = path->GetSpacedPoint(index).Frame();
    const float offset = Dot(nose - nearest.position, side(nearest));
    const auto onTheWay = [&](const Trevant::Utilities::CurvePoint& point) {
        return point.position + side(point) * offset + point.up * bumperHeight;
    };

    const float reach = Reach();
    host::Vector3 from = Transform().TransformPoint({bounds.center.x, bumperHeight, bounds.Max().z});
    host::Vector3 heading = Transform().Forward();
    float along = 0;
    for (int points = 0; points < count && along < reach;) {
        // The chord ends where the bend has turned far enough, or where it has grown long enough.
        int end = index;
        do {
            end += step;
            ++points;
        } while (points < count && Angle(heading, path->GetSpacedPoint(end).Frame().forward) < chordTurn &&
                 Distance(from, onTheWay(path->GetSpacedPoint(end).Frame())) < longestChord);
        const host::Vector3 to = onTheWay(path->GetSpacedPoint(end).Frame());
        const float length = Utility::Min(Distance(from, to), reach - along);
        const host::Vector3 direction = Utility::Direction(from, to);
        const host::Vector3 across = Cross(host::Vector3::up, direction).Normalized() * bounds.extents.x;
        for (const float x : {-1.0f, 0.0f, 1.0f}) {
            const host::RaycastHit hit = FirstInTheWay({from + across * x, direction, length}, along);
            if (hit)
                return hit;
        }
        along += length;
        from = to;
        heading = path->GetSpacedPoint(end).Frame().forward;
        index = end;
    }
    return {};
}

bool RouteDriver::SignalInTheWay() {
    const host::Bounds& bounds = Base()->Bounds();
    const float velocity = Base()->Stats().currentSpeed / Utility::speedPerVelocity;
    const float reach = StoppingGap(velocity * velocity) - queueGap + signalGap;
    // Other triggers, such as a vehicle's way ahead, may lie before the stop line.
    std::array<host::RaycastHit, 8> hits;
    const int count =
        host::Physics::RaycastAll({Transform().TransformPoint({bounds.center.x, bumperHeight, bounds.Max().z}),
                                   Transform().Forward(), reach, obstaclesLayerMask, host::Triggers::Include},
                                  hits);
    return std::ranges::any_of(std::span(hits).first(count), [](const host::RaycastHit& hit) {
        return hit.collider->Owner().Name() == Carvik::TrafficLight::stopName;
    });
}

RouteDriver::PullingOut RouteDriver::PullingOutRound(const host::RaycastHit& obstacle) {
    const host::Bounds around = obstacle.collider->WorldBounds();
    const host::Vector3 middle = Transform().InverseTransformPoint(around.center);
    const float clearance = HalfSize(around, Transform().Right()) + Base()->Bounds().extents.x + passingRoom;
    const float aside = middle.x > 0 ? middle.x - clearance : middle.x + clearance;
    // Alongside it, the wheel holds the line beside it.
    const float gap = middle.z - HalfSize(around, Transform().Forward()) - Base()->Bounds().Max().z;
    // Two arcs of the turning circle take it aside in a run of sqrt(4 r d).
    const float room = Utility::Max(pullingOutRoom, std::sqrt(4 * pullingOutRadius * std::abs(aside)));
    return {middle, aside, gap, room};
}

bool RouteDriver::IsRoomTaken(const host::RaycastHit& obstacle, const PullingOut& line) {
    // A driver already clear of the obstacle, whose line lies towards its middle, needs no room. Otherwise it needs
    // the strip that its side sweeps on its way out, from its tail to the obstacle's far end, and behind it as far as
    // one coming up in that strip would need to stop for it once it slows to go by.
    if ((line.middle.x > 0) == (line.aside > 0))
        return false;
    const host::Bounds& own = Base()->Bounds();
    const float side = line.aside > 0 ? own.Max().x : own.Min().x;
    const float left = Utility::Min(side, side + line.aside), right = Utility::Max(side, side + line.aside);
    const float tail = own.Min().z,
                far = line.middle.z + HalfSize(obstacle.collider->WorldBounds(), Transform().Forward());
    const host::Vector3 center =
        Transform().TransformPoint({(left + right) / 2, bumperHeight, (tail - lookingBack + far) / 2});
    const float radius = host::Vector3{right - left, 0, far - tail + lookingBack}.Magnitude() / 2;
    const float passing = Utility::Min(Base()->Stats().currentSpeed, passingSpeed) / Utility::speedPerVelocity; // m/s
    // Only vehicles and traffic move; the kerbs, posts and walls round the room would crowd them out of the few
    // colliders that are looked at.
    const host::LayerMask movers = waitsFor & (host::LayerMask::Of(Trevant::Toolkit::Settings()->vehiclesLayer) |
                                               host::LayerMask::Of(trafficLayer));
    std::array<host::Ref<host::Collider>, mostNearby> found;
    const int count = host::Physics::OverlapSphere(center, radius, found, movers, host::Triggers::Ignore);
    return std::ranges::any_of(std::span(found).first(count), [&](const host::Ref<host::Collider>& collider) {
        const host::Ref<host::RigidBody> body = collider->AttachedBody();
        if (!body || body == obstacle.body || body->Transform().LiesUnder(Transform()) ||
            body->Velocity().Magnitude() * Utility::speedPerVelocity <= standingSpeed)
            return false;
        const host::Bounds around = collider->WorldBounds();
        const host::Vector3 middle = Transform().InverseTransformPoint(around.center);
        const float across = HalfSize(around, Transform().Right()), along = HalfSize(around, Transform().Forward());
        if (middle.x + across <= left || middle.x - across >= right || middle.z - along >= far)
            return false;
        const float closing = Dot(body->Velocity(), Transform().Forward()) - passing;
        return middle.z + along > tail || tail - middle.z - along < StoppingGap(closing * std::abs(closing));
    });
}

void RouteDriver::BackAway(const host::RaycastHit& obstacle) {
    // On until there is room to pull out, with a margin, and no further. A change asked for again would start over.
    if (Base()->Stats().isChangingGear)
        return;
    const PullingOut line = PullingOutRound(obstacle);
    if (line.gap < line.room + backingMargin && !IsBlockedBehind())
        Base()->RequestGearShiftToReverse();
    else
        Base()->RequestGearShiftToForward();
}

void RouteDriver::SteerRound(const host::RaycastHit& obstacle, Trevant::Core::InputsAccess& inputs) {
    const PullingOut line = PullingOutRound(obstacle);
    const auto& [middle, aside, gap, room] = line;
    const bool isTooClose = gap > 0 && gap < room;
    // Too close to pull out, it stops and backs away first.
    if (isTooClose && Base()->Stats().currentSpeed < standingSpeed && !IsBlockedBehind()) {
        Base()->RequestGearShiftToReverse();
        return;
    }
    // Short of it, it gives way to another that takes the room it would pull out into, and drops in behind that one:
    // it holds its line and slows so as to stop short of the body, should the room stay taken.
    const float velocity = Base()->Stats().currentSpeed / Utility::speedPerVelocity;
    if (gap > 0 && IsRoomTaken(obstacle, line)) {
        inputs.FuelPedal = 0;
        inputs.BrakePedal = gap < StoppingGap(velocity * velocity) ? stoppingPedal : 0;
        return;
    }
    // Under way and already turning out, it gives up only when it would meet the body still in line with it.
    if (isTooClose && gap < pullingOutRoom && std::abs(aside) > passingRoom) {
        inputs.FuelPedal = 0;
        inputs.BrakePedal = stoppingPedal;
        return;
    }
    // It aims to be aside by the time its nose reaches the near side, and alongside, some way ahead.
    const float ahead = gap > 0 ? Utility::Max(gap, 1.0f) : lookingAside;
    const float angle = std::atan2(aside, ahead) * host::radiansToDegrees;
    inputs.SteeringWheel = Utility::Clamp(angle / Base()->Stats().maximumSteerAngle, -1.0f, 1.0f);
    // Slowing as planned, so as to come by at the passing speed.
    constexpr float passingVelocity = passingSpeed / Utility::speedPerVelocity;
    if (velocity > passingVelocity) {
        const bool isLate = velocity * velocity - passingVelocity * passingVelocity > 2 * deceleration * gap;
        inputs.FuelPedal = 0;
        inputs.BrakePedal = isLate ? stoppingPedal : 0;
    }
}

void RouteDriver::Describe(host::Fields& fields) {
    VehicleAIPathFollower::Describe(fields);
    fields("speedLimit", speedLimit);
    fields("givesWay", givesWay);
    fields("queuePatience", queuePatience);
    fields("stopsAtSignals", stopsAtSignals);
    fields("waitsFor", waitsFor);
}

} // namespace content
