/*
 * Drives a trailer through its restart, frames and physics steps. A restart clears the hitch
 * state, tries to link at once and then sets the stands to match the result. After that, frames
 * move the stands, while physics steps update the stats, handle the hitch and pass a small torque
 * to the wheels. Both do nothing until the trailer is awake.
 */
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/DebugDrawing.h"

#include "host/assets/Fields.h"

namespace Trevant::Base {

void VehicleTrailer::Initialize() {
    LiftStands = false;
    linkJoint = nullptr;
    linkJustBroke = nullptr;
    // The pose and the two factors below describe the same state, so both go back to fully lowered
    // together.
    if (Stands())
        stands->SetLocalPositionAndRotation(standsIdleLocalPosition, standsIdleLocalRotation);
    standsLiftPositionFactor = 0;
    standsLiftRotationFactor = 0;
}

void VehicleTrailer::Restart() {
    Initialize();
    // Must follow Initialize, which clears the joint, and precede the stands' setup, which depends
    // on whether a towing vehicle was found.
    Linking();

    // A trailer that starts at a hitch has its stands up already.
    const bool linked = static_cast<bool>(joint.ConnectedVehicle());
    const bool hasStands = static_cast<bool>(Stands());
    if (linked && hasStands)
        stands->SetLocalPositionAndRotation(StandsLiftedLocalPosition(), standsLiftedLocalRotation);
    // A motion that the stands lack counts as finished. Unlinked stands that swing but do not
    // slide start with position 1 and rotation 0, so LiftStands stays false; without stands and
    // unlinked, both are 0.
    standsLiftPositionFactor = linked || (hasStands && !StandsSlide()) ? 1 : 0;
    standsLiftRotationFactor = linked || (hasStands && !StandsSwing()) ? 1 : 0;
    LiftStands = hasStands && standsLiftPositionFactor >= 1 && standsLiftRotationFactor >= 1;
}

void VehicleTrailer::OnFrame() {
    if (Awaken())
        StandsLift();
}

void VehicleTrailer::OnPhysicsStep() {
    if (!Awaken())
        return;
    stats.FixedUpdate(*this);
    // Comes before Torque, which then reads the hitch as this step left it.
    Linking();
    Torque();
}

/// A token torque that follows the towing vehicle's pedals, and keeps the wheels from sticking.
void VehicleTrailer::Torque() {
    if (!ToolkitSettings::UsingWheelColliderPhysics())
        return;

    // Zero is written to the wheels even without a towing vehicle, so no torque lingers after an
    // unhitching.
    float torque = 0;
    if (const auto tow = joint.ConnectedVehicle()) {
        const InputsAccess& pedals = tow->Inputs();
        // Fuel 0.8 and brake 0.3 in reverse (-1) give -0.5. Braking harder than the throttle gives
        // 0, not a torque the other way.
        torque = Utility::Clamp01(pedals.Fuel - pedals.Brake) * pedals.Direction;
    }
    for (const auto& wheel : Wheels()) {
        if (wheel && wheel->Instance)
            wheel->Instance->motorTorque = torque;
    }
}

void VehicleTrailer::DrawGizmosSelected() {
    // The settings are read further down, so they are checked before anything is drawn.
    if (!IsSetupDone() || !Settings())
        return;
    Vehicle::DrawGizmosSelected();
    if (!Chassis())
        return;

    const float size = Settings()->gizmosSize;
    const host::Color color = Settings()->jointsGizmoColor;
    // The axis is stored in the chassis' space, while the gizmos are drawn in the world's.
    const host::Vector3 axis = Chassis()->Transform().TransformDirection(joint.RotationAxis());
    Utility::DrawSphere(CouplingPoint(), size * 0.0625f, color);
    Utility::DrawArrowForGizmos(CouplingPoint(), axis * (size * 0.5f), color, size * 0.125f, 20);
}

void VehicleTrailer::Describe(host::Fields& fields) {
    Vehicle::Describe(fields);
    fields("LiftStands", LiftStands);
    fields("stands", stands);
    fields("standsIdleLocalRotation", standsIdleLocalRotation);
    fields("standsLiftedLocalRotation", standsLiftedLocalRotation);
    fields("standsIdleLocalPosition", standsIdleLocalPosition);
    fields("standsLiftedLocalPosition", standsLiftedLocalPosition);
    fields("standsLiftTime", standsLiftTime);
    fields("useBrakes", useBrakes);
    fields("joint", joint);
    fields("trailerBehaviour", trailerBehaviour);
    fields("trailerBrakes", trailerBrakes);
    fields("followerModifier", followerModifier);
}

} // namespace Trevant::Base
