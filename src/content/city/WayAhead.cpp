#include "content/city/WayAhead.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/RigidBody.h"

namespace content {

namespace {

constexpr float warning = 2.5f;    // s of driving that the box reaches ahead
constexpr float slowestSpeed = 10; // km/h; a slower vehicle waits its turn like the traffic
constexpr float bottom = 0.3f;     // m above the vehicle's ground, under the traffic's rays
constexpr float top = 0.95f;       // m; below the lines along which the traffic looks out for the player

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

    const host::Bounds& bounds = vehicle->Bounds();
    const float length = ahead * warning;
    box->SetSize({bounds.extents.x * 2, top - bottom, length});
    box->Transform().SetPositionAndRotation(
        transform.TransformPoint({bounds.center.x, bounds.Min().y + (bottom + top) / 2, bounds.Max().z + length / 2}),
        transform.Rotation());
}

void AddWayAhead(host::SceneObject& vehicle) {
    if (!vehicle.GetComponent<WayAhead>())
        vehicle.AddComponent<WayAhead>();
}

} // namespace content
