/*
 * Gives a towing vehicle its hitch point, and a trigger sphere under the chassis that marks it for
 * trailers. A restart puts the sphere in place and wakes the link. From then on, frames collect
 * the driver's switch press and physics steps clear it, together with a waiting flag that is
 * handed on from one step to the next.
 */
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "host/assets/Fields.h"
#include "host/physics/SphereCollider.h"

#include <utility>

namespace Trevant::Base {

namespace {

// The detector is found again by this name, so creation and lookup must share it.
constexpr const char* detectorName = "_TrailerDetector";

} // namespace

void VehicleTrailerLink::Restart() {
    // Put to sleep first, so that the early return below leaves the link asleep.
    SetAwaken(false);
    Initialize();
    if (HasInternalErrors() || !IsSetupDone() || !VehicleInstance() || !VehicleInstance()->IsActiveAndEnabled())
        return;
    AddTrailerDetector();
    SetAwaken(true);
}

void VehicleTrailerLink::OnFrame() {
    const auto vehicle = VehicleInstance();
    // Latched and not assigned: several frames may pass before a physics step, and a later one
    // without a press must not erase it.
    if (vehicle && vehicle->IsActiveAndEnabled() && vehicle->Inputs().TrailerLinkSwitchWasPressed)
        switchWasPressed = true;
}

// Trailers run before the link in each physics step, so they have had their turn.
void VehicleTrailerLink::OnPhysicsStep() {
    switchWasPressed = false;
    // Hands this step's flag on and clears it for the next. A flag raised in step 4 reads as
    // trailerWaits until step 5 ends, then falls unless it was raised again.
    trailerWaits = std::exchange(trailerWaitedThisStep, false);
}

// Drops pending input, so that a press from before the link was disabled does not act once it is
// enabled again.
void VehicleTrailerLink::OnDisable() {
    switchWasPressed = false;
    trailerWaits = trailerWaitedThisStep = false;
}

void VehicleTrailerLink::SetLinkPoint(const host::Vector3& point) {
    linkPoint = point;
    // An existing detector follows at once; one added later takes the stored point when it is
    // created.
    if (const auto detector = GetTrailerDetector())
        detector->Transform().SetLocalPosition(point);
}

host::Vector3 VehicleTrailerLink::WorldLinkPoint() {
    const auto chassis = ChassisTransform();
    // Without a vehicle or chassis, the point is taken in the link's own space.
    return (chassis ? *chassis : Transform()).TransformPoint(linkPoint);
}

void VehicleTrailerLink::SetLinkRadius(float metres) {
    linkRadius = Utility::Max(metres, 0.0f);
    if (const auto detector = GetTrailerDetector())
        detector->SetRadius(linkRadius);
}

host::Ref<host::Transform> VehicleTrailerLink::ChassisTransform() {
    const auto vehicle = VehicleInstance();
    return vehicle && vehicle->Chassis() ? &vehicle->Chassis()->Transform() : nullptr;
}

host::Ref<host::SphereCollider> VehicleTrailerLink::GetTrailerDetector() {
    const auto chassis = ChassisTransform();
    const auto child = chassis ? chassis->Find(detectorName) : nullptr;
    const auto detector = child ? child->GetComponent<host::SphereCollider>() : nullptr;
    // Set on every lookup, since a solid sphere would collide with the trailer instead of sensing
    // it.
    if (detector)
        detector->SetTrigger(true);
    return detector;
}

host::Ref<host::SphereCollider> VehicleTrailerLink::AddTrailerDetector() {
    // Null also means that a detector was already there, so a repeated restart adds no second one.
    if (!ChassisTransform() || GetTrailerDetector())
        return nullptr;

    const auto object = host::SceneObject::Create(detectorName, ChassisTransform());
    object->Transform().SetLocalPosition(linkPoint);
    object->SetLayer(Settings()->vehiclesLayer);
    const auto detector = object->AddComponent<host::SphereCollider>();
    detector->SetTrigger(true);
    detector->SetRadius(linkRadius);
    return detector;
}

void VehicleTrailerLink::RemoveTrailerDetector() {
    // Removes the whole child object and not just its collider. Destroying it at once lets a
    // following add find the name free.
    if (const auto detector = GetTrailerDetector())
        host::DestroyNow(detector->Owner());
}

void VehicleTrailerLink::Describe(host::Fields& fields) {
    fields("ConnectedTrailer", ConnectedTrailer);
    fields("linkPoint", linkPoint);
    fields("linkRadius", linkRadius);
}

} // namespace Trevant::Base
