#include "content/city/WayAhead.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "city/traffic/TrafficLight.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"

#include <array>
#include <span>

namespace content {

namespace {

// A traffic car's rays reach a few metres, and the box's far end sweeps across the road at the vehicle's speed, so
// a car may meet it too close to stop short of it. It then stands inside the box, where its rays see nothing, and
// moves off at a crawl: the box reaches far enough ahead for it to clear the way even so.
constexpr float warning = 6.0f;    // s of driving that the box reaches ahead
constexpr float slowestSpeed = 10; // km/h; a slower vehicle waits its turn like the traffic
constexpr float bottom = 0.3f;     // m above the vehicle's ground, under the traffic's rays
constexpr float top = 0.95f;       // m; below the lines along which the traffic looks out for the player
// A car closes on what its rays meet until they are a metre short of it, and one that turns in at a slant leads
// with a corner, which comes nearer than its rays do; the box stands off each flank by this much so that the car
// stops clear of the vehicle's side, at the edge of the road rather than in its lane. Not so far that it reaches
// the rays of the oncoming lane.
constexpr float margin = 2.0f; // m

/// How far the road runs from a point before a red signal's stop line, up to `reach`. The traffic that has the green
/// then crosses before a vehicle that will stop there, rather than wait for it in the middle of the crossing.
float ToStopLine(host::Vector3 from, host::Vector3 forward, float reach) {
    std::array<host::RaycastHit, 16> hits; // a queue may stand before the line
    const int count =
        host::Physics::RaycastAll({from, forward, reach, host::LayerMask::All(), host::Triggers::Include}, hits);
    for (const host::RaycastHit& hit : std::span(hits).first(count))
        if (hit.collider->Owner().Name() == Carvik::TrafficLight::stopName)
            return hit.distance;
    return reach;
}

} // namespace

void WayAhead::OnEnable() {
    if (!box) {
        const auto object = host::SceneObject::Create(Name() + " way ahead");
        if (const auto& settings = Trevant::Toolkit::Settings())
            object->SetLayer(settings->vehiclesLayer); // which the camera and the vehicles' own senses look through
        box = object->AddComponent<host::BoxCollider>();
        box->SetTrigger(true);
    }
    box->Owner().SetActive(false);
}

void WayAhead::OnDisable() {
    if (box)
        box->Owner().SetActive(false);
}

void WayAhead::OnDestroy() {
    if (box)
        host::Destroy(box->Owner());
}

void WayAhead::OnPhysicsStep() {
    const auto vehicle = GetComponent<Trevant::Core::Vehicle>();
    if (!vehicle || !vehicle->Awaken() || !vehicle->Rigidbody())
        return;
    const host::Transform& transform = vehicle->Transform();
    const float ahead = Dot(vehicle->Rigidbody()->Velocity(), transform.Forward());
    const bool shows = ahead * Utility::speedPerVelocity > slowestSpeed;
    if (box->Owner().ActiveSelf() != shows)
        box->Owner().SetActive(shows);
    if (!shows)
        return;

    // From the tail, so that a car that waits beside the vehicle as it goes by keeps off its flank too.
    const host::Bounds& bounds = vehicle->Bounds();
    const float height = bounds.Min().y + (bottom + top) / 2;
    const host::Vector3 nose = transform.TransformPoint({bounds.center.x, height, bounds.Max().z});
    const float length = bounds.Size().z + ToStopLine(nose, transform.Forward(), ahead * warning);
    box->SetSize({bounds.Size().x + 2 * margin, top - bottom, length});
    box->Transform().SetPositionAndRotation(
        transform.TransformPoint({bounds.center.x, height, bounds.Min().z + length / 2}), transform.Rotation());
}

void AddWayAhead(host::SceneObject& vehicle) {
    if (!vehicle.GetComponent<WayAhead>())
        vehicle.AddComponent<WayAhead>();
}

} // namespace content
