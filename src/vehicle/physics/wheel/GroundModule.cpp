/*
 * Keeps a ground's values in range and its name distinct from those of the other catalogue
 * entries, and copies its numbers into a flat struct for jobs. The setters clamp, while the
 * tilings are also gated by the global settings, both when read and when written. Equality and
 * hash are built from one shared list of fields, and naming relies on that equality to tell which
 * catalogue entry is the ground itself. The order of renaming and editing therefore matters.
 */
#include "vehicle/physics/wheel/GroundModule.h"

#include "vehicle/catalogue/UniqueName.h"
#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Hash.h"
#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioClip.h"
#include "host/graphics/Material.h"
#include "host/graphics/ParticleSystem.h"

#include <tuple>

namespace Trevant::Core {

namespace {

// The floor keeps the rate above zero, so a wheel always has some damping.
float ClampDampingRate(float rate) {
    return Utility::Clamp(rate, 0.0001f, 1.0f);
}

bool MarksAreOn() {
    return Toolkit::Settings()->useWheelMarks;
}

bool FlatMarksAreOn() {
    return MarksAreOn() && Toolkit::Settings()->useDamage;
}

} // namespace

// Runs the naming rule while the other fields still have their defaults.
GroundModule::GroundModule(std::string_view name) {
    SetName(name);
}

GroundModule GroundModule::CopyOf(const GroundModule& source) {
    GroundModule copy = source;
    // While it still has the source's name the copy equals it, and would be taken for the same entry.
    copy.name.clear();
    // With the name cleared, a source in the catalogue counts as another entry, and its name is
    // among those taken.
    copy.SetName(source.name);
    return copy;
}

void GroundModule::SetName(std::string_view value) {
    // A ground has no identity: the entry that it equals is taken to be itself.
    std::vector<std::string> takenNames;
    // The comparison uses the present name and values, so it has to come before the assignment. A
    // copy whose volume was changed from 1 to 0.5 no longer equals its entry, and that entry's
    // name then counts as taken. Without settings no name is taken.
    if (const auto& settings = Toolkit::Settings())
        for (const GroundModule& ground : settings->Grounds())
            if (!(ground == *this))
                takenNames.push_back(ground.name);
    name = UniqueName(value, "New Ground", takenNames);
}

void GroundModule::SetFrictionStiffness(float value) {
    // There is no upper limit; zero means no grip.
    frictionStiffness = Utility::Max(value, 0.0f);
}

void GroundModule::SetDamagedWheelStiffness(float value) {
    damagedWheelStiffness = Utility::Max(value, 0.0f);
}

void GroundModule::SetWheelDampingRate(float value) {
    wheelDampingRate = ClampDampingRate(value);
}

void GroundModule::SetWheelBurnoutDampingRate(float value) {
    wheelBurnoutDampingRate = ClampDampingRate(value);
}

void GroundModule::SetVolume(float value) {
    volume = Utility::Clamp01(value);
}

// The stored value survives while marks are off and shows again once they are turned on.
float GroundModule::MarkMaterialTiling() const {
    return MarksAreOn() ? markMaterialTiling : 0;
}

void GroundModule::SetMarkMaterialTiling(float value) {
    if (MarksAreOn())
        markMaterialTiling = value;
}

float GroundModule::FlatWheelMarkMaterialTiling() const {
    return FlatMarksAreOn() ? flatWheelMarkMaterialTiling : 0;
}

void GroundModule::SetFlatWheelMarkMaterialTiling(float value) {
    if (FlatMarksAreOn())
        flatWheelMarkMaterialTiling = value;
}

// References are compared by the object they point to, and floats exactly. The name is a view into
// this ground, so the tuple must not outlive it. A field added here changes equality, hash and
// naming together.
auto GroundModule::ComparedFields() const {
    return std::tuple(particleEffect.Target(), flatWheelParticleEffect.Target(), markMaterial.Target(),
                      flatWheelMarkMaterial.Target(), useSpeedEmission, isOffRoad, forwardSkidClip.Target(),
                      brakeSkidClip.Target(), sidewaysSkidClip.Target(), rollClip.Target(), flatSkidClip.Target(),
                      flatRollClip.Target(), std::string_view(name), frictionStiffness, damagedWheelStiffness,
                      wheelDampingRate, wheelBurnoutDampingRate, volume);
}

bool GroundModule::operator==(const GroundModule& other) const {
    return ComparedFields() == other.ComparedFields();
}

// Uses the same fields as equality, so equal grounds have equal hashes.
int GroundModule::GetHashCode() const {
    return std::apply([](const auto&... values) { return Utility::CombineHashes(values...); }, ComparedFields());
}

// Hands over the members themselves, past the setters: nothing is clamped here and no name is made
// unique.
void GroundModule::Describe(host::Fields& fields) {
    fields("name", name);
    fields("particleEffect", particleEffect);
    fields("flatWheelParticleEffect", flatWheelParticleEffect);
    fields("markMaterial", markMaterial);
    fields("flatWheelMarkMaterial", flatWheelMarkMaterial);
    fields("useSpeedEmission", useSpeedEmission);
    fields("isOffRoad", isOffRoad);
    fields("forwardSkidClip", forwardSkidClip);
    fields("brakeSkidClip", brakeSkidClip);
    fields("sidewaysSkidClip", sidewaysSkidClip);
    fields("rollClip", rollClip);
    fields("flatSkidClip", flatSkidClip);
    fields("flatRollClip", flatRollClip);
    fields("frictionStiffness", frictionStiffness);
    fields("damagedWheelStiffness", damagedWheelStiffness);
    fields("wheelDampingRate", wheelDampingRate);
    fields("wheelBurnoutDampingRate", wheelBurnoutDampingRate);
    // The stored tilings, not the gated ones, so turning marks off does not turn them into 0 here.
    fields("markMaterialTiling", markMaterialTiling);
    fields("flatWheelMarkMaterialTiling", flatWheelMarkMaterialTiling);
    fields("volume", volume);
}

// Reads through the getters, so a tiling is 0 if its marks are off at this moment. The copy does
// not follow later changes to the settings or the ground.
GroundAccess::GroundAccess(const GroundModule& ground)
    : frictionStiffness(ground.FrictionStiffness()), damagedWheelStiffness(ground.DamagedWheelStiffness()),
      wheelDampingRate(ground.WheelDampingRate()), wheelBurnoutDampingRate(ground.WheelBurnoutDampingRate()),
      markMaterialTiling(ground.MarkMaterialTiling()),
      flatWheelMarkMaterialTiling(ground.FlatWheelMarkMaterialTiling()), volume(ground.Volume()),
      useSpeedEmission(ground.useSpeedEmission), isOffRoad(ground.isOffRoad) {}

} // namespace Trevant::Core
