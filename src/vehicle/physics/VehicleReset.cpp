// Putting the vehicle back on its wheels, and the ghost period in which it blinks and passes through others.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "utilities/Utility.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"

namespace Trevant::Core {

using host::Vector3;

namespace {

// The switch holds for the whole layer, not for one vehicle, so one vehicle's ghost period affects
// all on it.
void LetVehiclesPass(bool pass) {
    const int layer = Toolkit::Settings()->vehiclesLayer;
    if (host::Physics::IsLayerCollisionIgnored(layer, layer) != pass)
        host::Physics::IgnoreLayerCollision(layer, layer, pass);
}

} // namespace

void Vehicle::VehicleReset() {
    // A reset holds the body for the rest of its frame.
    rigidbody->SetKinematic(false);
    // The body is released before this check, so a reset vehicle does not stay held if resets are
    // turned off meanwhile.
    if (!Settings()->useReset)
        return;
    if (inputs.ResetButtonWasPressed)
        ResetVehicle();

    // The timer stops short of 0 here, because EndGhostPeriod needs it positive to know that a
    // period is open.
    if (resetMeshTimer > host::Time::DeltaTime()) {
        resetMeshTimer -= host::Time::DeltaTime();
        LetVehiclesPass(true); // another vehicle's period may have ended meanwhile
        // Even thirds of a second are shown and odd ones hidden: 1 s left rounds to 3, hidden, and
        // 0.7 s to 2, shown.
        ShowBody(host::RoundToInt(resetMeshTimer * 3) % 2 == 0);
    } else {
        EndGhostPeriod();
    }

    if (stats.currentSpeed >= 10)
        return;
    // The angle is taken as 0 to 360, so a tilt of 80 degrees to the other side reads as 280 and
    // counts as flipped too.
    const float roll = Transform().EulerAngles().z;
    const bool flipped = roll > 75 && roll < 285;
    resetTimer = flipped ? resetTimer + host::Time::DeltaTime() : 0;
    if (flipped && resetTimer >= Settings()->resetTimeout) {
        ResetVehicle();
        resetTimer = 0;
    }
}

// Only the heading survives; pitch and roll are zeroed. The body is lifted, measured, stopped and
// held, then lowered by the measured drop. If no ground was found the drop is 0 and it stays
// lifted.
void Vehicle::ResetVehicle() {
    // Lift it clear first, so that the rays start above the ground.
    Transform().SetPositionAndRotation(Transform().Position() + Vector3::up * ChassisBounds().extents.y,
                                       host::Quaternion::Euler(0, Transform().EulerAngles().y, 0));
    const float drop = DistanceToGround();
    for (const auto& wheel : wheels)
        wheel->Instance->ResetWheel();

    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    rigidbody->SetKinematic(true);
    Transform().SetPosition(Transform().Position() + Vector3::down * drop);

    // A trailer has no inputs, state or gear reset here, but still gets its ghost period.
    if (!isTrailer) {
        inputs.ResetInputs(*this);
        stats.ResetVehicle(*this);
        RequestChangeGear(0, true);
    }
    BeginGhostPeriod();
}

/// From whichever is nearest to the ground, a tire or the bottom of the chassis; 0 when there is nothing below.
float Vehicle::DistanceToGround() {
    // Leaving out the vehicles' layer keeps the rays from stopping at this vehicle or another on
    // that layer.
    const host::LayerMask notVehicles = Utility::ExclusiveMask(Settings()->vehiclesLayer);
    float nearest = 0;
    const auto probe = [&](const Vector3& from) {
        if (const auto hit = host::Physics::Raycast(from, Vector3::down, 1000, notVehicles, host::Triggers::Ignore))
            nearest = nearest == 0 ? hit.distance : Utility::Min(nearest, hit.distance);
    };

    const host::Bounds& box = ChassisBounds();
    probe(chassis->Transform().TransformPoint(box.center + Vector3::down * box.extents.y));
    if (!ToolkitSettings::UsingWheelColliderPhysics())
        return nearest;

    // The shortest distance wins: with a tire 0.4 above the ground and the chassis 0.6, the drop
    // is 0.4, so neither sinks in.
    for (const auto& wheel : wheels) {
        if (const auto collider = wheel->Instance->Collider())
            probe(collider->WorldPose().position - collider->Transform().Up() * wheel->Instance->CurrentRadius());
    }
    return nearest;
}

void Vehicle::BeginGhostPeriod() {
    // Ending an open period first shows the hidden renderers again before their list is replaced.
    EndGhostPeriod();
    vehicleRenderers = GetComponentsInChildren<host::MeshRenderer>();
    resetMeshTimer = Settings()->resetPreviewTime;
    if (resetMeshTimer > 0)
        LetVehiclesPass(true);
}

void Vehicle::EndGhostPeriod() {
    // Without an open period the layer is left alone, so the calls made by an idle vehicle do not
    // cut short another's ghost period.
    if (resetMeshTimer > 0 && Settings())
        LetVehiclesPass(false);
    resetMeshTimer = 0;
    ShowBody(true);
}

void Vehicle::ShowBody(bool visible) {
    // Called on every update, so the renderers are walked only when the visibility changes.
    if (isBodyVisible == visible)
        return;
    isBodyVisible = visible;
    for (const auto& renderer : vehicleRenderers) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
}

} // namespace Trevant::Core
