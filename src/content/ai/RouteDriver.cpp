#include "content/ai/RouteDriver.h"

#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

namespace content {

namespace {

constexpr float queueGap = 3;         // m
constexpr float deceleration = 4;     // that the driver plans on, m/s²
constexpr float stoppingPedal = 0.7f; // brakes harder than that
constexpr float standingSpeed = 5;    // km/h
constexpr float bumperHeight = 0.6f;  // m
constexpr float queuePatience = 40;   // s behind a vehicle that goes the same way; longer than a red light
constexpr float standoffPatience = 4; // s before anything else, which may be waiting for this driver
constexpr float sameWayAngle = 45;    // degrees

} // namespace

void RouteDriver::OnStart() {
    VehicleAIPathFollower::OnStart();
    vehicleTopVelocity = Utility::Min(vehicleTopVelocity, speedLimit / Utility::speedPerVelocity);
}

void RouteDriver::OnUpdate(Trevant::Core::InputsAccess& inputs) {
    const bool waits = givesWay && inputs.Direction >= 0 && MustWait();
    const bool stands = Base()->Stats().currentSpeed < standingSpeed;
    // The follower would take standing in a queue for being stuck, and reverse.
    if (!waits || !stands)
        VehicleAIPathFollower::OnUpdate(inputs);
    if (!waits)
        return;

    inputs.FuelPedal = 0;
    inputs.BrakePedal = stands ? 0 : stoppingPedal;
    inputs.Handbrake = stands ? 1 : 0;
}

bool RouteDriver::MustWait() {
    const auto body = BodyInTheWay();
    if (!body) {
        waitingTime = 0;
        return false;
    }
    waitingTime += Utility::DeltaTime();
    const bool isQueue = Angle(body->Forward(), Transform().Forward()) < sameWayAngle;
    return waitingTime < (isQueue ? queuePatience : standoffPatience);
}

host::Ref<host::Transform> RouteDriver::BodyInTheWay() {
    const host::Bounds& bounds = Base()->Bounds();
    const float velocity = Base()->Stats().currentSpeed / Utility::speedPerVelocity;
    const float reach = queueGap + velocity * velocity / (2 * deceleration);
    for (const float x : {bounds.Min().x, bounds.center.x, bounds.Max().x}) {
        const host::RaycastHit hit =
            host::Physics::Raycast(Transform().TransformPoint({x, bumperHeight, bounds.Max().z}), Transform().Forward(),
                                   reach, obstaclesLayerMask, host::Triggers::Ignore);
        if (hit.body && !hit.transform->LiesUnder(Transform()))
            return hit.transform;
    }
    return nullptr;
}

void RouteDriver::Describe(host::Fields& fields) {
    VehicleAIPathFollower::Describe(fields);
    fields("speedLimit", speedLimit);
    fields("givesWay", givesWay);
}

} // namespace content
