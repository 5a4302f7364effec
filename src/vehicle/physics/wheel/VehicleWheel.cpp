/*
 * Builds a wheel up and takes it down again, finds its place in its vehicle, and passes the host's
 * callbacks on to the physics and the visuals. Restart clears old state through Initialize and
 * marks the wheel awake only once its collider, parts, sheets and materials are set up; until then
 * the physics and late-frame callbacks return at once. The lookups build on one another: the
 * vehicle is searched for among the parents, the index in that vehicle's list, and the module and
 * suspension through that index.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/audio/VehicleAudio.h"
#include "vehicle/audio/WheelSFXSheet.h"
#include "vehicle/effects/VehicleVisuals.h"
#include "vehicle/effects/VehicleWheelSpin.h"
#include "vehicle/effects/WheelVFXSheet.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/system/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace Trevant::Core {

namespace {

// Thrown from within Restart, this leaves the wheel asleep, because waking it is the last step
// there.
[[noreturn]] void Refuse(std::string_view reason, const VehicleWheel& wheel) {
    throw host::MissingObjectError(
        fmt::format("{} Vehicle Wheel instance \"{}\" cannot be executed.", reason, wheel.Name()));
}

/// The scale at which a part is `size` across. One that has no extent keeps its own.
float ScaleTo(float size, float extent) {
    // Extents are half sizes, hence the doubling: a part with an extent of 0.1 that must be 0.25
    // across is scaled by 0.25 / 0.2 = 1.25.
    return extent > 0 ? size / (2 * extent) : 1;
}

void Unscale(const host::Ref<host::Component>& part) {
    if (part)
        part->Transform().SetLocalScale(host::Vector3::one);
}

// Null when there is no renderer or its slot is empty. The code that colours the disc and the rim
// edge tests for that.
host::Ref<host::Material> OwnMaterial(const host::Ref<host::MeshRenderer>& renderer, int slot) {
    return renderer && renderer->SharedMaterial(slot) ? renderer->OwnMaterial(slot) : nullptr;
}

} // namespace

void VehicleWheel::Restart() {
    // Goes first, so that an early return or a throw further down leaves the callbacks idle.
    SetAwaken(false);
    Initialize();
    if (HasInternalErrors() || !IsSetupDone())
        return;
    if (!VehicleInstance())
        Refuse("No Vehicle Component found in parent!", *this);
    WheelModule& module = Entry();

    SetTireHealth(1);
    CreateCollider();

    // The settings' limits may have changed since these were stored.
    SuspensionModule& suspension = *Suspension();
    suspension.SetCamber(suspension.Camber());
    suspension.SetCaster(suspension.Caster());
    suspension.SetToe(suspension.Toe());

    Calculations();
    FitParts(module);
    sfx = std::make_shared<SFXSheet>(*this);
    vfx = std::make_shared<VFXSheet>(*this);
    brakeDiscMaterial = OwnMaterial(module.BrakeDiscRenderer(), module.BrakeDiscMaterialIndex());
    if (const auto blur = BrakeDiscSpinModule(); blur && brakeDiscMaterial)
        brakeDiscSpinMaterial = blur->GetSpinMaterial(module.BrakeDiscMaterialIndex());
    rimEdgeMaterial = OwnMaterial(module.RimEdgeRenderer(), module.RimEdgeMaterialIndex());
    SetAwaken(true);
}

// Returns the wheel to a blank state and can run without a vehicle, since Module is then null. The
// tire is left at health 0 until Restart renews it.
void VehicleWheel::Initialize() {
    sfx = nullptr;
    // The member is already null while the ground marks are being destroyed; the local pointer
    // keeps the sheet alive for that call.
    if (const auto effects = std::exchange(vfx, nullptr))
        effects->DestroyGroundMarks();
    for (const auto name : {Utilities::VehicleAudio::parentName, Utilities::VehicleVisuals::containerName}) {
        if (const auto parent = Transform().Find(name))
            host::DestroyNow(parent->Owner());
    }
    // Dropping the cached vehicle makes the Module call below search the parents again, so a wheel
    // that was moved finds its present vehicle.
    vehicle = nullptr;
    damageZones.Clear();
    SetTireHealth(0);
    hitInfo = {};
    localVelocity = {};
    currentRadius = rpm = angularVelocity = speed = 0;
    camberAngle = casterAngle = toeAngle = 0;
    tireTemperature = rimTemperature = brakeTemperature = brakeTorqueLoss = antiLockRelease = tractionCut = 0;
    isGrounded = isOffRoading = hasResetWheel = false;
    currentGroundIndex = -1;
    forwardFrictionStiffnessMultiplier = sidewaysFrictionStiffnessMultiplier = 1;

    // Removed at once, because CreateCollider searches the children later in the same Restart and
    // would otherwise take up the old collider.
    if (collider)
        host::DestroyNow(collider->Owner());

    // Scales left by an earlier FitParts are taken off before the parts are fitted again.
    if (const WheelModule* module = Module()) {
        Unscale(module->Rim());
        Unscale(module->Tire());
        Unscale(module->BrakeDiscRenderer());
    }
    brakeDiscMaterial = rimEdgeMaterial = nullptr;
    brakeDiscSpinMaterial = nullptr;
    RefreshRimMaterialEmissionColorPropertyName();
}

void VehicleWheel::ResetWheel() {
    if (!HasInternalErrors())
        hasResetWheel = true;
}

// Looks through inactive parents too, so a vehicle that is switched off is still found. A miss is
// not remembered: the next call searches again.
const host::Ref<Vehicle>& VehicleWheel::VehicleInstance() {
    if (!vehicle)
        vehicle = GetComponentInParent<Vehicle>(host::Inactive::Include);
    return vehicle;
}

host::Ref<Base::VehicleTrailer> VehicleWheel::TrailerInstance() {
    return VehicleInstance() ? vehicle->TrailerInstance() : nullptr;
}

int VehicleWheel::ModuleIndex() {
    if (!VehicleInstance())
        return -1;
    const WheelList& wheels = vehicle->Wheels();
    // A stored index stands as long as it lies within the list; the entry itself is compared only
    // in the search. With four wheels, 2 is kept as it is, while -1 or 4 is looked up anew.
    if (moduleIndex < 0 || moduleIndex >= std::ssize(wheels)) {
        const auto found =
            std::ranges::find_if(wheels, [this](auto& entry) { return entry && entry->Instance == this; });
        moduleIndex = found != wheels.end() ? static_cast<int>(found - wheels.begin()) : -1;
    }
    return moduleIndex;
}

WheelModule* VehicleWheel::Module() {
    // The call to ModuleIndex must come first: it fills in the vehicle and brings the index into
    // range. The entry found may itself be null.
    return ModuleIndex() >= 0 ? vehicle->Wheels()[moduleIndex].get() : nullptr;
}

void VehicleWheel::SetModule(std::shared_ptr<WheelModule> value) {
    if (ModuleIndex() < 0)
        return;
    // The change is made in a copy, and the whole list then goes through SetWheels.
    WheelList wheels = vehicle->Wheels();
    wheels[moduleIndex] = std::move(value);
    vehicle->SetWheels(std::move(wheels));
}

SuspensionModule* VehicleWheel::Suspension() {
    const WheelModule* module = Module();
    if (!module)
        return nullptr;
    // On a trailer every wheel uses the rear suspension, even one marked as a front wheel.
    return module->IsFrontWheel() && !vehicle->IsTrailer() ? vehicle->FrontSuspension() : vehicle->RearSuspension();
}

host::Ref<VFX::VehicleWheelSpin> VehicleWheel::BrakeDiscSpinModule() {
    const WheelModule* module = Module();
    if (!module || !module->BrakeDiscRenderer())
        return nullptr;
    return module->BrakeDiscRenderer()->GetComponent<VFX::VehicleWheelSpin>();
}

// Covers the wheel's setup only. Running state such as temperatures and tire health is left out,
// and Initialize and Restart set it afresh.
void VehicleWheel::Describe(host::Fields& fields) {
    fields("mass", mass);
    fields("tireThickness", tireThickness);
    fields("radius", radius);
    fields("width", width);
    fields("aspect", aspect);
    fields("height", height);
    fields("diameter", diameter);
    fields("tireCompoundIndex", tireCompoundIndex);
    fields("tireCompoundName", tireCompoundName);
    fields("moduleIndex", moduleIndex);
}

void VehicleWheel::OnPhysicsStep() {
    if (!Awaken())
        return;
    Calculations();
    Torque();
    Angles();
    // The factor that Donuts works out waits in the sideways multiplier until BuildFrictionCurves
    // next takes it. Trailer wheels get none.
    if (!vehicle->IsTrailer())
        Donuts();
}

void VehicleWheel::OnLateFrame() {
    if (!Awaken())
        return;
    LateCalculations();
    Renderers();
    // The sheets are updated last, when this frame's hit and pose are in place.
    sfx->Update();
    vfx->Update();
}

void VehicleWheel::OnDisable() {
    if (vfx)
        vfx->EndTireExplosion();
}

void VehicleWheel::OnDestroy() {
    // No late pass will end the mark being laid: it fades out where the wheel stands, or goes if it has no length.
    if (vfx)
        vfx->EndGroundMark();
    // The wheel's whole object goes, not just this component.
    host::Destroy(Owner());
}

WheelModule& VehicleWheel::Entry() {
    WheelModule* module = Module();
    if (!module)
        Refuse("No wheel module could be found in the Vehicle wheels list!", *this);
    return *module;
}

// Reads the cached vehicle directly, so VehicleInstance must have found one before. A trailer has
// one brake module for all its wheels.
BrakeModule* VehicleWheel::Brakes() {
    if (vehicle->IsTrailer())
        return vehicle->TrailerInstance()->Brakes();
    return Entry().IsFrontWheel() ? vehicle->Behaviour()->FrontBrakes() : vehicle->Behaviour()->RearBrakes();
}

void VehicleWheel::CreateCollider() {
    // A collider that is already among the children is used, even an inactive one. Found or new,
    // it gets the radius and force point below.
    collider = GetComponentInChildren<host::WheelCollider>(host::Inactive::Include);
    if (!collider) {
        const host::Ref<host::SceneObject> holder = host::SceneObject::Create("WheelCollider", Transform());
        holder->SetLayer(Owner().Layer());
        collider = holder->AddComponent<host::WheelCollider>();
    }
    collider->SetRadius(Radius());
    collider->SetForceAppPointDistance(0);
}

void VehicleWheel::FitParts(WheelModule& module) {
    if (module.Rim() && module.Tire()) {
        // Only the x axis, along the width, is stretched. The rim takes the tire's factor rather
        // than one of its own, so the two keep their fit.
        const host::Vector3 stretch{ScaleTo(Width(), module.TireBounds().extents.x), 1, 1};
        module.Tire()->SetLocalScale(stretch);
        module.Rim()->SetLocalScale(stretch);
    }

    // Without brakes the disc and calliper are not resized.
    const BrakeModule* brakes = Brakes();
    if (const auto& disc = module.BrakeDiscRenderer(); disc && brakes) {
        const host::Vector3 extents = Utility::GetObjectBounds(disc->Owner(), false, true).extents;
        // The disc keeps its thickness along x and is fitted to the brake's diameter along y and
        // z. The calliper shares these factors, so it still matches the disc.
        const host::Vector3 scale{1, ScaleTo(brakes->Diameter(), extents.y), ScaleTo(brakes->Diameter(), extents.z)};
        disc->Transform().SetLocalScale(scale);
        if (module.BrakeCalliper())
            module.BrakeCalliper()->SetLocalScale(scale);
    }
}

} // namespace Trevant::Core
