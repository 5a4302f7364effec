/*
 * Aims a figure's gaze ahead of its vehicle and pins its hands and feet to the vehicle's pivots.
 * `Restart` finds the vehicle and measures its bounds, from which each pose works out the gaze
 * point before setting the limb goals. While editing, `DrawGizmos` takes the measurement itself
 * and poses the animators. The vehicle is looked up on first need and then kept.
 */
#include "vehicle/cockpit/VehicleDriver.h"

#include "vehicle/cockpit/DriverIKModule.h"
#include "vehicle/cockpit/InteriorModule.h"
#include "vehicle/cockpit/VehicleIKPivot.h"
#include "vehicle/core/ToolkitSettings.h"

#include "utilities/DebugDrawing.h"
#include "utilities/Numeric.h"

#include "host/animation/Animator.h"
#include "host/assets/Fields.h"
#include "host/system/Application.h"

namespace Trevant::IK {

namespace {

constexpr float gazeDistance = 2; // m ahead of the vehicle

void Pin(host::Animator& animator, host::Limb limb, const VehicleIKPivot& pivot) {
    // Read from the pivot at each pose, so a hand follows its pivot as the wheel carries it round.
    animator.SetGoal(limb, {pivot.Transform().Position(), pivot.Transform().Rotation(), 1, 1});
}

} // namespace

void VehicleDriver::Restart() {
    // Cleared first, so a driver without a vehicle is left unawakened by the early return.
    SetAwaken(false);
    Initialize();
    if (!TargetVehicle())
        return;
    bounds = targetVehicle->Bounds();
    SetAwaken(true);
}

host::Ref<Core::Vehicle> VehicleDriver::TargetVehicle() {
    if (!targetVehicle)
        targetVehicle = GetComponentInParent<Core::Vehicle>(host::Inactive::Include);
    return targetVehicle;
}

VehicleDriver::AnimationModule& VehicleDriver::Animation() {
    // The member starts out unbound and is tied to this driver on first use.
    if (!animation.IsValid())
        animation = AnimationModule(*this);
    return animation;
}

void VehicleDriver::SetLookAtPositionHeight(float share) {
    lookAtPositionHeight = Utility::Clamp01(share);
}

void VehicleDriver::RefreshLookAtPosition() {
    if (!TargetVehicle())
        return;
    const host::Transform& body = targetVehicle->Transform();
    // Measured from the centre: with a half height of 0.8, a share of 0.75 gives 0.4 up, 0.5 gives
    // 0 and 0 gives 0.8 down.
    const float rise = bounds.extents.y * (2 * lookAtPositionHeight - 1);
    // Starts at the front of the bounds. Only the centre goes through the transform; the extents
    // are added along its directions.
    lookAtStartPosition = body.TransformPoint(bounds.center) + bounds.extents.z * body.Forward() + rise * body.Up();
    lookAtEndPosition = lookAtStartPosition + gazeDistance * body.Forward();
}

void VehicleDriver::OnPose() {
    const Core::DriverIKModule* rig = TargetVehicle() ? targetVehicle->DriverIK() : nullptr;
    if (!rig)
        return;

    host::Animator& animator = *Animation().Animator();
    RefreshLookAtPosition();
    animator.SetLookAtPosition(lookAtEndPosition);
    animator.SetLookAtWeight(1);

    // Both hands or neither: with one pivot missing, both are left to the animation. The feet
    // follow the same rule.
    if (rig->HasAllSteeringWheelPivots()) {
        ReportSteeringAngle();
        Pin(animator, host::Limb::LeftHand, *rig->LeftHandSteeringWheelPivot());
        Pin(animator, host::Limb::RightHand, *rig->RightHandSteeringWheelPivot());
    }
    if (rig->HasAllFeetPivots()) {
        Pin(animator, host::Limb::LeftFoot, *rig->LeftFootPivot());
        Pin(animator, host::Limb::RightFoot, *rig->RightFootPivot());
    }
}

void VehicleDriver::ReportSteeringAngle() {
    // Asking for the wheel creates its gauge when there is none yet, and that gauge has no
    // transform, hence the test below.
    const Core::InteriorComponentModule& wheel = targetVehicle->Interior()->SteeringWheel();
    if (const auto animator = wheel.transform ? wheel.transform->GetComponent<host::Animator>() : nullptr)
        animator->SetFloat(targetVehicle->DriverIK()->steeringWheelAngleParameter, wheel.LocalAngle());
}

void VehicleDriver::DrawGizmos() {
    if (host::Application::IsPlaying() || !IsSetupDone() || !Animation().Animator()->Controller() || !TargetVehicle())
        return;

    // Bounds are measured at each draw, so the gaze keeps up with a vehicle whose shape is being
    // edited.
    bounds = targetVehicle->Bounds();
    RefreshLookAtPosition();
    // Covers each enabled animator under the vehicle, so a steering wheel with its own is posed
    // along with the figure.
    for (const auto& animator : targetVehicle->GetComponentsInChildren<host::Animator>()) {
        if (animator->Enabled())
            animator->Pose();
    }
}

void VehicleDriver::DrawGizmosSelected() {
    if (HasInternalErrors() || !TargetVehicle())
        return;
    const float size = Settings()->gizmosSize;
    const host::Vector3 forward = targetVehicle->Transform().Forward();
    // The arrow begins 1 m short of the gaze point. At a gizmo size of 1 its length is 0.96875 m.
    Utility::DrawArrowForGizmos(lookAtEndPosition - forward, forward * (1 - size / 32), Settings()->driverIKGizmoColor,
                                size / 8);
}

void VehicleDriver::Describe(host::Fields& fields) {
    fields("forceEditSecondaryPivots", forceEditSecondaryPivots);
    fields("lookAtPositionHeight", lookAtPositionHeight);
}

} // namespace Trevant::IK
