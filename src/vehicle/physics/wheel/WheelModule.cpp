/*
 * Holds the setup of one wheel: its model parts, its place on the vehicle and its role. The
 * setters refuse parts that lie outside the expected parent, leaving the old value in place.
 * Accepting a new model, rim or tire clears the measured bounds and zeroes the matching sizes on
 * the wheel instance, whose getters then measure again through the bounds methods here.
 */
#include "vehicle/physics/wheel/WheelModule.h"

#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/graphics/MeshRenderer.h"

namespace Trevant::Core {

namespace {

/// Having no part at all is always acceptable.
bool FitsUnder(const host::Ref<host::Component>& part, const host::Ref<host::Transform>& parent) {
    // A part is refused when there is no parent to hold it.
    return !part || (parent && part->Transform().LiesUnder(*parent));
}

int ClampMaterialIndex(int index, const host::Ref<host::MeshRenderer>& renderer) {
    const int count = renderer ? static_cast<int>(renderer->SharedMaterials().size()) : 0;
    // With three materials an index of 7 becomes 2; with one or none it is 0.
    return count > 1 ? Utility::Clamp(index, 0, count - 1) : 0;
}

} // namespace

bool WheelModule::IsValid() {
    // Fills in a missing vehicle from the wheel instance, so asking for validity can change the
    // module.
    if (!vehicle && Instance)
        vehicle = Instance->VehicleInstance();
    return static_cast<bool>(vehicle);
}

bool WheelModule::IsTrailerWheel() {
    return IsValid() && vehicle->IsTrailer();
}

std::string WheelModule::WheelName() const {
    return model ? model->Name() : "New Wheel";
}

void WheelModule::SetModel(host::Ref<host::Transform> value) {
    model = value;
    if (model) {
        const host::Vector3 place = model->LocalPosition();
        // Side and axle are read from the model's place relative to its parent. Exactly centred
        // counts as the middle across the vehicle, but as rear along it.
        side = place.x > 0 ? WheelSide::Right : place.x < 0 ? WheelSide::Left : WheelSide::Middle;
        driveTrain = place.z > 0 ? WheelDriveTrain::Front : WheelDriveTrain::Rear;
    }
    if (Instance) {
        // Zero marks the sizes as unknown, so the wheel's getters measure the new model instead of
        // returning the old one's sizes.
        Instance->radius = Instance->width = 0;
        Instance->diameter = 0;
    }
    bounds = rimBounds = tireBounds = {};
}

void WheelModule::SetRim(host::Ref<host::Transform> value) {
    if (!model || !FitsUnder(value, model))
        return;
    rim = value;
    // The rim determines only the diameter; radius and width come from other bounds and stay.
    if (Instance)
        Instance->diameter = 0;
    bounds = rimBounds = {};
}

void WheelModule::SetTire(host::Ref<host::Transform> value) {
    if (!model || !FitsUnder(value, model))
        return;
    tire = value;
    if (Instance)
        Instance->radius = Instance->width = 0;
    bounds = tireBounds = {};
}

void WheelModule::SetBrakeCalliper(host::Ref<host::Transform> value) {
    // Without a vehicle there is nothing to check against, so the part is accepted as it is.
    if (!IsValid() || FitsUnder(value, vehicle->Transform()))
        brakeCalliper = value;
}

void WheelModule::SetRimEdgeRenderer(host::Ref<host::MeshRenderer> value) {
    if (!model || !FitsUnder(value, rim))
        return;
    rimEdgeRenderer = value;
    // The old index referred to the previous renderer's materials.
    rimEdgeMaterialIndex = 0;
}

void WheelModule::SetBrakeDiscRenderer(host::Ref<host::MeshRenderer> value) {
    if (model && FitsUnder(value, model))
        brakeDiscRenderer = value;
}

void WheelModule::SetHideRimEdgePerDefault(bool value) {
    // Without a renderer the stored flag stays unchanged too, so flag and visibility change
    // together.
    if (!rimEdgeRenderer)
        return;
    hideRimEdgePerDefault = value;
    rimEdgeRenderer->SetEnabled(!value);
}

void WheelModule::SetRimEdgeMaterialIndex(int value) {
    rimEdgeMaterialIndex = ClampMaterialIndex(value, rimEdgeRenderer);
}

void WheelModule::SetBrakeDiscMaterialIndex(int value) {
    brakeDiscMaterialIndex = ClampMaterialIndex(value, brakeDiscRenderer);
}

WheelDriveTrain WheelModule::DriveTrain() {
    // Writes the correction back, since SetModel may have stored Front for a trailer wheel placed
    // ahead of its parent's origin.
    if (IsTrailerWheel())
        driveTrain = WheelDriveTrain::Rear;
    return driveTrain;
}

void WheelModule::SetDriveTrain(WheelDriveTrain value) {
    if (!IsTrailerWheel())
        driveTrain = value;
}

void WheelModule::SetIsSteerWheel(bool value) {
    if (IsConfigurable())
        isSteerWheel = value;
}

void WheelModule::SetIsMotorWheel(bool value) {
    if (IsConfigurable())
        isMotorWheel = value;
}

host::Bounds WheelModule::Bounds() {
    return Measure(bounds, model);
}

host::Bounds WheelModule::RimBounds() {
    return Measure(rimBounds, rim);
}

host::Bounds WheelModule::TireBounds() {
    return Measure(tireBounds, tire);
}

// Works on the caller's cache by reference. Empty bounds mean not measured yet, which is why the
// setters reset them.
host::Bounds WheelModule::Measure(host::Bounds& cache, const host::Ref<host::Transform>& part) {
    if (!model)
        return {};
    if (cache == host::Bounds{})
        cache = part ? Utility::GetObjectBounds(part->Owner(), false, true) : Bounds();
    return cache;
}

// The measured bounds are passed on along with the chosen settings. The strings are separate from
// the members, so renaming a member does not change its string.
void WheelModule::Describe(host::Fields& fields) {
    fields("editorFoldout", editorFoldout);
    fields("Instance", Instance);
    fields("side", side);
    fields("vehicle", vehicle);
    fields("model", model);
    fields("rim", rim);
    fields("rimEdgeRenderer", rimEdgeRenderer);
    fields("tire", tire);
    fields("brakeCalliper", brakeCalliper);
    fields("bounds", bounds);
    fields("rimBounds", rimBounds);
    fields("tireBounds", tireBounds);
    fields("driveTrain", driveTrain);
    fields("brakeDiscRenderer", brakeDiscRenderer);
    fields("isSteerWheel", isSteerWheel);
    fields("isMotorWheel", isMotorWheel);
    fields("hideRimEdgePerDefault", hideRimEdgePerDefault);
    fields("rimEdgeMaterialIndex", rimEdgeMaterialIndex);
    fields("brakeDiscMaterialIndex", brakeDiscMaterialIndex);
}

} // namespace Trevant::Core
