/*
 * Keeps the chassis's moving parts and its share of the vehicle's forces. A restart puts the wings
 * and exhaust back in their resting pose, records that pose afresh and then wakes the chassis; the
 * step and frame hooks do nothing before that. The physics step turns the wings into downforce and
 * drag, the frame moves the wings and shakes the exhaust, and the late frame updates the lights.
 * The wing centres recorded at restart are matched to the wings by index, so the two lists must
 * stay in step. Trailers skip nearly all of this except the lights and the ignored colliders.
 */
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "vehicle/camera/VehicleFollowerPivot.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/lights/VehicleLight.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/math/Random.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/system/Errors.h"

#include <utility>

namespace Trevant::Core {

namespace {

constexpr float fullExhaustShake = 0.001618f; // m, at peak power and while the engine is cranked

} // namespace

// Initialize runs first because it still needs the previous isTrailer and must undo old movement
// before new poses are recorded. The call to VehicleInstance() in the test also fills the vehicle
// member that the lines below use.
void VehicleChassis::Restart() {
    SetAwaken(false);
    Initialize();
    if (HasInternalErrors() || !IsSetupDone() || !VehicleInstance())
        return;

    isTrailer = vehicle->IsTrailer();
    // Recorded after the wings have gone back to rest; otherwise a half-raised wing would become
    // the new resting pose.
    if (!isTrailer)
        RecordWings();
    IgnoreColliders(true);
    if (ExhaustModel())
        exhaustRestPosition = exhaustModel->LocalPosition();
    SetAwaken(true);
}

void VehicleChassis::Initialize() {
    wingCenters.clear();
    // Reads the old flag and clears it in one go. A chassis that was a trailer at its last restart
    // recorded no poses, so there is nothing to restore.
    if (std::exchange(isTrailer, false))
        return;

    // A resting pose of zero has not been recorded yet.
    for (WingModule& wing : wings) {
        wing.UpdateParent(this);
        // The pose is cleared once it has been restored, so a second call cannot move the wing
        // again.
        if (wing.StartPosition() != host::Vector3::zero) {
            wing.transform->SetLocalPosition(wing.StartPosition());
            wing.SetStartPosition({});
        }
        if (wing.StartRotation() != host::Vector3::zero) {
            wing.transform->SetLocalEulerAngles(wing.StartRotation());
            wing.SetStartRotation({});
        }
    }
    if (exhaustModel && exhaustRestPosition != host::Vector3::zero)
        exhaustModel->SetLocalPosition(exhaustRestPosition);
    exhaustRestPosition = {};
}

// Looks the vehicle up among the parents once and keeps it. The result can be null, which is why
// callers test it.
const host::Ref<Vehicle>& VehicleChassis::VehicleInstance() {
    if (!vehicle)
        vehicle = GetComponentInParent<Vehicle>(host::Inactive::Include);
    return vehicle;
}

// Choosing a new place also resets the offset: halfway to the centre for MidRear, at the very end
// for the others. Setting the same place again returns early and so keeps an offset that was tuned
// by hand.
void VehicleChassis::SetEnginePosition(Base::EnginePosition value) {
    if (isTrailer || value == enginePosition)
        return;
    enginePosition = value;
    SetEnginePositionOffset(value == Base::EnginePosition::MidRear ? 0.5f : 0);
}

void VehicleChassis::SetEnginePositionOffset(float value) {
    if (isTrailer)
        return;
    enginePositionOffset = value;
    RecalculateEnginePosition();
}

host::Vector3 VehicleChassis::EngineCenterPosition() {
    if (isTrailer)
        return {};
    // Zero stands for not yet worked out, so the position is found on first use.
    if (engineCenterPosition == host::Vector3::zero)
        RecalculateEnginePosition();
    return engineCenterPosition;
}

// The offset runs from the end of the body (0) to its centre (1). With the centre at z 0.1 and a
// half-length of 2.1, a front engine at offset 0 sits at 2.2; MidRear at 0.5 lies halfway between
// -2.0 and 0.1, at -0.95.
void VehicleChassis::RecalculateEnginePosition() {
    if (isTrailer || !VehicleInstance())
        return;
    const host::Bounds& body = vehicle->ChassisBounds();
    const float end =
        body.center.z + (enginePosition == Base::EnginePosition::Front ? body.extents.z : -body.extents.z);
    engineCenterPosition = {0, body.center.y, Utility::Lerp(end, body.center.z, enginePositionOffset)};
}

void VehicleChassis::SetEngineChassisTorqueMultiplier(float value) {
    engineChassisTorqueMultiplier = Utility::Max(value, 0.0f);
}

// Null clears the exhaust. A part that does not lie under the chassis is refused without a
// message.
void VehicleChassis::SetExhaustModel(host::Ref<host::Transform> value) {
    if (!isTrailer && (!value || value->LiesUnder(Transform())))
        exhaustModel = value;
}

void VehicleChassis::SetExhaustShakeIntensity(const host::Vector3& value) {
    if (isTrailer)
        return;
    const bool isSimple = exhaustShakingPrecision == Utility::Precision::Simple;
    // In simple precision x stands for all three axes, so (0.5, 2, 3) is stored as (0.5, 0.5,
    // 0.5).
    exhaustShakeIntensity = Utility::ClampInfinity(isSimple ? host::Vector3::one * value.x : value);
}

// Searches on first use. A trailer gets null, and for it the refresh leaves the list unfilled.
const VehicleChassis::PivotList* VehicleChassis::FollowerPivots() {
    if (!followerPivots)
        RefreshFollowerPivots();
    return isTrailer ? nullptr : &*followerPivots;
}

void VehicleChassis::RefreshFollowerPivots() {
    if (isTrailer)
        return;
    followerPivots = GetComponentsInChildren<Base::VehicleFollowerPivot>(host::Inactive::Include);
    // Below this point the scene is rearranged, which is not done to a prefab or when there are no
    // pivots to move.
    if (followerPivots->empty() || !VehicleInstance() || vehicle->IsPrefab())
        return;

    // Renaming comes before the search below, so that the existing holder is found and no second
    // one is made.
    if (const auto ofOlderName = Transform().Find("CameraPivots"))
        ofOlderName->Owner().SetName("FollowerPivots");
    host::Ref<host::Transform> holder = Transform().Find("FollowerPivots");
    if (!holder)
        holder = host::SceneObject::Create("FollowerPivots", Transform())->Transform();
    // A pivot that the holder itself lies under is left in place, as moving it would make a loop
    // in the hierarchy.
    for (const auto& pivot : *followerPivots)
        if (!holder->LiesUnder(pivot->Transform()))
            pivot->Transform().SetParent(holder);
}

void VehicleChassis::IgnoreColliders(bool ignore) {
    for (const host::Ref<host::Collider>& collider : ignoredColliders)
        IgnoreCollider(collider, ignore);
}

// Acts on the ground mappers the manager lists at this moment, so ground added later is not
// covered until the next call. Passing false gives the collisions back.
void VehicleChassis::IgnoreCollider(const host::Ref<host::Collider>& collider, bool ignore) {
    if (!collider)
        return;
    if (!collider->Transform().LiesUnder(Transform()))
        return ToolkitDebug::Error("The requested collider to ignore is not a part of the Chassis colliders.");
    if (!Manager())
        return;
    for (const host::Ref<VehicleGroundMapper>& ground : Manager()->GroundMappers()) {
        if (ground && ground->ColliderInstance())
            host::Physics::IgnoreCollision(*collider, *ground->ColliderInstance(), ignore);
    }
}

void VehicleChassis::DrawGizmosSelected() {
    if (HasInternalErrors() || !IsSetupDone() || !VehicleInstance())
        return;
    // Read afresh, because the gizmo can be drawn before Restart has set the flag.
    isTrailer = vehicle->IsTrailer();
    if (!isTrailer)
        Utility::DrawSphere(Transform().TransformPoint(EngineCenterPosition()), Settings()->gizmosSize * 0.0625f,
                            Settings()->engineGizmoColor);
}

// The vehicle, the wing centres and the exhaust's resting position are not listed here; they are
// found again at run time.
void VehicleChassis::Describe(host::Fields& fields) {
    fields("engineChassisTorque", engineChassisTorque);
    fields("wings", wings);
    fields("ignoredColliders", ignoredColliders);
    fields("exhaustShakingPrecision", exhaustShakingPrecision);
    fields("enginePosition", enginePosition);
    fields("exhaustModel", exhaustModel);
    fields("exhaustShakeIntensity", exhaustShakeIntensity);
    fields("followerPivots", followerPivots);
    fields("engineChassisTorqueMultiplier", engineChassisTorqueMultiplier);
    fields("enginePositionOffset", enginePositionOffset);
}

void VehicleChassis::OnPhysicsStep() {
    if (!Awaken() || isTrailer)
        return;
    // With wings on, either force is enough to go in; each is tested again for every wing.
    if (const ToolkitSettings& settings = *Settings();
        settings.useChassisWings && (settings.useDownforce || settings.useDrag))
        ApplyWingForces();
}

void VehicleChassis::OnFrame() {
    if (!Awaken() || isTrailer)
        return;
    if (Settings()->useChassisWings) {
        for (WingModule& wing : wings) {
            if (wing.IsValid())
                wing.Move(host::Time::DeltaTime());
        }
    }
    ShakeExhaust();
}

// Unlike the other two hooks this one does not leave out trailers, since they have lamps as well.
void VehicleChassis::OnLateFrame() {
    if (!Awaken() || HasInternalErrors() || !Settings()->useLights)
        return;
    for (const auto& lamp : vehicle->Lights()) {
        if (lamp)
            lamp->Update();
    }
}

void VehicleChassis::RecordWings() {
    for (WingModule& wing : wings) {
        // Added before the validity test, so that an invalid wing still takes up a place and later
        // centres keep the index of their wing.
        host::Vector3& center = wingCenters.emplace_back();
        wing.UpdateParent(this);
        if (!wing.IsValid())
            continue;
        wing.SetStartPosition(wing.transform->LocalPosition());
        wing.SetStartRotation(wing.transform->LocalEulerAngles());

        // The box is measured unrotated, so its offset from the wing's origin must not be turned by the heading.
        const host::Vector3 origin = wing.transform->Position();
        const host::Bounds box = Utility::GetObjectBounds(wing.transform->Owner(), false, true);
        // Stored in the chassis's own space, so it can be turned back into a world point at each
        // step. An empty box leaves the wing's origin as the centre.
        center = Transform().InverseTransformPoint(origin) +
                 (box == host::Bounds{} ? host::Vector3::zero : box.center - origin);
    }
}

void VehicleChassis::ApplyWingForces() {
    const ToolkitSettings& settings = *Settings();
    const int wheelsCount = static_cast<int>(vehicle->Wheels().size());
    // Unless downforce is also allowed in the air, it depends on how many of the wheels touch the
    // ground.
    const float contact =
        settings.useDownforceWhenNotGrounded ? 1 : WholeShare(vehicle->stats.groundedWheelsCount, wheelsCount);
    host::RigidBody& body = *vehicle->Rigidbody();

    // Both totals start from zero at each step and hold the sums over all wings.
    currentWingsDownforce = currentWingsDrag = 0;
    for (std::size_t index = 0; index < wings.size(); ++index) {
        const float downforce = settings.useDownforce ? wings[index].CurrentDownforce() * contact : 0;
        if (downforce != 0) {
            const host::Vector3 center = Transform().TransformPoint(host::At(wingCenters, index));
            // Pushing at the wing's own centre rather than at the centre of mass lets a rear wing
            // load the rear wheels more. The force follows the vehicle's down direction, not the
            // world's.
            body.AddForceAtPosition(-vehicle->Transform().Up() * downforce, center);
            currentWingsDownforce += downforce;
        }
        // Drag is not reduced by lost ground contact, and it is summed for the whole body instead
        // of acting at each wing.
        if (settings.useDrag)
            currentWingsDrag += wings[index].CurrentDrag();
    }

    // The vehicle's own aerodynamics clear the body's drag later in the step, so this neither builds up nor slows it.
    if (currentWingsDrag != 0)
        body.SetDrag(body.Drag() + currentWingsDrag);
}

// Sets the exhaust to its resting position plus a fresh random offset every frame, so the shaking
// cannot add up and make it drift. At half of peak power the effort is 0.5, which allows at most
// about 0.0008 m on an axis of intensity 1. Electric vehicles are left alone.
void VehicleChassis::ShakeExhaust() {
    if (!exhaustModel || vehicle->IsElectric())
        return;
    const StatsAccess& stats = vehicle->stats;
    const float effort = stats.isEngineStarting ? 1 : stats.rawEnginePower / vehicle->engineAccess.power;
    const host::Vector3 shake = host::Scale(host::Random::InsideUnitSphere(), exhaustShakeIntensity);
    exhaustModel->SetLocalPosition(exhaustRestPosition + shake * (effort * fullExhaustShake));
}

} // namespace Trevant::Core
