/*
 * Supplies the tire's measurements, its compound and its worn radius. A size of zero or less means
 * not yet known: the getters then measure it from the model or derive it from the other sizes, and
 * keep the result. Lengths are in metres, the rim diameter in whole inches and the aspect in
 * percent. Health finally turns these sizes into currentRadius.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Utility.h"

#include <algorithm>

namespace Trevant::Core {

namespace {

float InchesPerCentimetre() {
    return Utility::UnitMultiplier(Utility::Units::Size, Utility::UnitType::Imperial);
}

// A sidewall of 0.1 on a width of 0.2 gives 50.
int AspectOf(float height, float width) {
    return width != 0 ? Utility::RoundToInt(height * 100 / width) : 0;
}

} // namespace

Base::VehicleTireCompound* VehicleWheel::TireCompound() {
    // The index may still lie past the end here, because TireCompoundIndex returns it unchecked
    // when no name is stored.
    if (HasInternalErrors() || TireCompoundIndex() >= std::ssize(Settings()->TireCompounds()))
        tireCompoundIndex = -1;
    return tireCompoundIndex >= 0 ? Settings()->TireCompounds()[tireCompoundIndex].get() : nullptr;
}

// The name outranks the index: if the catalogue is reordered, the index follows the name to its
// new place. A name that is no longer found clears both.
int VehicleWheel::TireCompoundIndex() {
    if (!Settings())
        return tireCompoundIndex;
    const auto& compounds = Settings()->TireCompounds();
    const auto isChosen = [this](const auto& compound) { return compound && compound->Name() == tireCompoundName; };
    const bool isInCatalogue = tireCompoundIndex >= 0 && tireCompoundIndex < std::ssize(compounds);

    if (tireCompoundName.empty()) {
        if (isInCatalogue && compounds[tireCompoundIndex])
            tireCompoundName = compounds[tireCompoundIndex]->Name();
    } else if (!isInCatalogue || !isChosen(compounds[tireCompoundIndex])) {
        const auto found = std::ranges::find_if(compounds, isChosen);
        tireCompoundIndex = found != compounds.end() ? static_cast<int>(found - compounds.begin()) : -1;
        if (tireCompoundIndex < 0)
            tireCompoundName.clear();
    }
    return tireCompoundIndex;
}

void VehicleWheel::SetTireCompoundIndex(int index) {
    if (HasInternalErrors() || index < 0 || index == tireCompoundIndex)
        return;
    const auto& compounds = Settings()->TireCompounds();
    if (index >= std::ssize(compounds))
        return;
    tireCompoundIndex = index;
    // Must change along with the index, or TireCompoundIndex would pull the index back to the old
    // name.
    tireCompoundName = compounds[index] ? compounds[index]->Name() : "";
}

float VehicleWheel::Radius() {
    WheelModule* module = Module();
    if (!module)
        return 0;
    if (radius <= 0)
        radius = module->Bounds().extents.y;
    return radius;
}

float VehicleWheel::RimRadius() {
    // Halves the diameter and turns centimetres into metres in one factor: 18 inches give 18 *
    // 0.005 / 0.3937, about 0.229 m.
    return static_cast<float>(Diameter()) * 0.005f / InchesPerCentimetre();
}

int VehicleWheel::Diameter() {
    WheelModule* module = Module();
    if (!module)
        return 0;
    // Rounds to whole inches, so RimRadius follows the rounded size and can differ slightly from
    // the mesh.
    if (diameter <= 0)
        diameter = Utility::RoundToInt(module->RimBounds().extents.y * 2 * 100 * InchesPerCentimetre());
    return diameter;
}

void VehicleWheel::SetDiameter(int inches) {
    diameter = Utility::Max(inches, 1);
}

float VehicleWheel::Width() {
    if (!Module())
        return 0;
    if (width <= 0)
        RefreshWidth();
    return width;
}

void VehicleWheel::SetWidth(float metres) {
    if (!Module())
        return;
    width = Utility::Max(metres, 0.001f);
    // Keeps the aspect and lets the height follow: a width of 0.2 at 50 percent gives 0.1.
    height = width * static_cast<float>(Aspect()) * 0.01f;
}

float VehicleWheel::Height() {
    if (!Module())
        return 0;
    if (height <= 0)
        height = Radius() - RimRadius();
    return height;
}

void VehicleWheel::SetHeight(float metres) {
    // A height of 0 counts as unknown, so Height() below replaces it with the gap between tire and
    // rim radius.
    height = Utility::Max(metres, 0.0f);
    aspect = AspectOf(Height(), Width());
}

int VehicleWheel::Aspect() {
    if (!Module())
        return 0;
    if (aspect <= 0)
        aspect = AspectOf(Height(), Width());
    return aspect;
}

void VehicleWheel::SetAspect(int percent) {
    if (!Module())
        return;
    // Likewise, 0 makes Aspect() below work the value out from height and width.
    aspect = Utility::Max(percent, 0);
    height = Width() * static_cast<float>(Aspect()) * 0.01f;
}

void VehicleWheel::RefreshWidth() {
    if (WheelModule* module = Module(); module && module->Model())
        width = module->TireBounds().extents.x * 2;
}

// A third of the sidewall, in centimetres: radii of 0.33 and 0.24 m give 3.
void VehicleWheel::RefreshTireThickness() {
    if (const WheelModule* module = Module(); module && module->Model() && module->Rim())
        tireThickness = (Radius() - RimRadius()) * 100 / 3;
}

void VehicleWheel::SetTireHealth(float value) {
    tireHealth = value;

    // The tire is shown first, because the radius may yet have to be measured from it.
    if (const WheelModule* module = Module(); module && module->Tire()) {
        const host::Ref<ToolkitSettings>& settings = Settings();
        const bool canBeLost = settings && settings->useDamage && settings->useWheelHealth;
        module->Tire()->Owner().SetActive(value > 0 || !canBeLost);
    }
    currentRadius = WornRadius();
}

float VehicleWheel::WornRadius() {
    // With a radius of 0.33 m and a thickness of 3 cm, half health takes off 1.5 cm and leaves
    // 0.315 m. At zero health the wheel drops straight to its rim.
    return tireHealth > 0 ? Radius() - Utility::Lerp(tireThickness, 0.0f, tireHealth) * 0.01f : RimRadius();
}

} // namespace Trevant::Core
