/*
 * Supplies the larger default values of the visual settings, limits the numbers that are set
 * through its setters, and passes the fields with their names to a `host::Fields`. The limits live
 * in the setters alone: the members are public, and `Describe` hands them over directly, so a
 * value that arrives by either way is not clamped. The two wheel thresholds depend on each other,
 * which makes the order of their setters matter.
 */
#include "vehicle/core/settings/VisualOptions.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/ParticleForceField.h"
#include "host/graphics/ParticleSystem.h"

#include <algorithm>

namespace Trevant {

// Runs from blue at 0 through yellow at 0.5 to red at 1, opaque all along. Colour and alpha keys
// are separate lists, each entry a value followed by its position.
host::Gradient VisualOptions::DefaultHeatGradient() {
    return {.colorKeys = {{{0, 0.5f, 1}, 0}, {{1, 0.92156863f, 0.015686275f}, 0.5f}, {{1, 0, 0}, 1}},
            .alphaKeys = {{1, 0}, {1, 1}}};
}

// Pairs each shader property with its type, so the two must be changed together. The albedo,
// normal map, mask map and colour properties are missing here because they have fields of their
// own.
std::vector<MaterialProperty> VisualOptions::DefaultWheelSpinProperties() {
    using enum MaterialPropertyType;
    return {{"_Metallic", Range},           {"_Smoothness", Range},         {"_NormalScale", Range},
            {"_SmoothnessRemapMin", Float}, {"_SmoothnessRemapMax", Float}, {"_AORemapMin", Float},
            {"_AORemapMax", Float},         {"_EmissiveColorMap", Texture}, {"_EmissiveColor", Color}};
}

// Does not touch the hide threshold, which is compared with this one only in its own setter. When
// both change, set this one first: with 1000 and 300 stored, setting 200 here leaves the other at
// 300 until it is set again.
void VisualOptions::SetWheelSpinRPMThreshold(int value) {
    wheelSpinRPMThreshold = std::max(value, 1);
}

// Keeps the value between 1 and the spin threshold. With that at 1000, 1500 becomes 1000, 300
// stays and -5 becomes 1. The lower limit is applied last, so the result is at least 1 even if the
// spin threshold was stored below that.
void VisualOptions::SetWheelHideRPMThreshold(int value) {
    wheelHideRPMThreshold = std::max(std::min(value, wheelSpinRPMThreshold), 1);
}

// At least one copy remains, and 64 caps what a large value can ask for.
void VisualOptions::SetWheelSpinSamplesCount(int value) {
    wheelSpinSamplesCount = std::clamp(value, 1, 64);
}

void VisualOptions::SetWheelSpinAlphaOffset(float value) {
    wheelSpinAlphaOffset = Utility::Clamp(value, -1.0f, 1.0f);
}

// A negative distance becomes 0; there is no upper limit.
void VisualOptions::SetWheelSpinCullingDistance(float value) {
    wheelSpinCullingDistance = Utility::Max(value, 0.0f);
}

// The lower limit keeps the factor above zero, so a setting of 0 slows the heating to a tenth
// instead of stopping it.
void VisualOptions::SetBrakeHeatingSpeed(float value) {
    brakeHeatingSpeed = Utility::Clamp(value, 0.1f, 10.0f);
}

// Limited like the heating speed but stored apart, so discs can heat and cool at different rates.
void VisualOptions::SetBrakeCoolingSpeed(float value) {
    brakeCoolingSpeed = Utility::Clamp(value, 0.1f, 10.0f);
}

// The names repeat the members' spelling; a member added to the struct needs its own line here.
void VisualOptions::Describe(host::Fields& fields) {
    fields("useParticleSystems", useParticleSystems);
    fields("exhaustSmoke", exhaustSmoke);
    fields("exhaustFlame", exhaustFlame);
    fields("NOSFlameOverrideMode", NOSFlameOverrideMode);
    fields("NOSFlame", NOSFlame);
    fields("NOSFlameMaterial", NOSFlameMaterial);
    fields("damageSparks", damageSparks);
    fields("collisionSparks", collisionSparks);
    fields("tireExplosion", tireExplosion);
    fields("tireExplosionForceField", tireExplosionForceField);
    fields("useWheelMarks", useWheelMarks);
    fields("wheelMarkResolution", wheelMarkResolution);
    fields("wheelMarkGroundOffset", wheelMarkGroundOffset);
    fields("wheelMarkHideDistance", wheelMarkHideDistance);
    fields("useAIPathVisualizer", useAIPathVisualizer);
    fields("pathVisualizerMaterial", pathVisualizerMaterial);
    fields("pathVisualizerGroundOffset", pathVisualizerGroundOffset);
    fields("pathVisualizerWidth", pathVisualizerWidth);
    fields("pathVisualizerHeatColorGradient", pathVisualizerHeatColorGradient);
    fields("useLights", useLights);
    fields("useIndicatorLightsAtEngineStall", useIndicatorLightsAtEngineStall);
    fields("useIndicatorLightsInFog", useIndicatorLightsInFog);
    fields("exhaustFlameLight", exhaustFlameLight);
    fields("customLightShaderEmissionColorProperty", customLightShaderEmissionColorProperty);
    fields("signalLightsPeriod", signalLightsPeriod);
    fields("lampLightsIntensityDamping", lampLightsIntensityDamping);
    fields("useWheelSpinEffect", useWheelSpinEffect);
    fields("wheelSpinTransparentMaterial", wheelSpinTransparentMaterial);
    fields("wheelSpinMeshMaterialAlbedoProperty", wheelSpinMeshMaterialAlbedoProperty);
    fields("wheelSpinMeshMaterialNormalMapProperty", wheelSpinMeshMaterialNormalMapProperty);
    fields("wheelSpinMeshMaterialMaskMapProperty", wheelSpinMeshMaterialMaskMapProperty);
    fields("wheelSpinMeshMaterialColorProperty", wheelSpinMeshMaterialColorProperty);
    fields("wheelSpinMeshMaterialOtherProperties", wheelSpinMeshMaterialOtherProperties);
    fields("wheelSpinMeshMaterialKeywords", wheelSpinMeshMaterialKeywords);
    fields("wheelSpinRPMThreshold", wheelSpinRPMThreshold);
    fields("wheelHideRPMThreshold", wheelHideRPMThreshold);
    fields("wheelSpinSamplesCount", wheelSpinSamplesCount);
    fields("wheelSpinAlphaOffset", wheelSpinAlphaOffset);
    fields("wheelSpinCullingDistance", wheelSpinCullingDistance);
    fields("useBrakesHeat", useBrakesHeat);
    fields("brakeMaterialEmissionColorProperty", brakeMaterialEmissionColorProperty);
    fields("brakeHeatEmissionColor", brakeHeatEmissionColor);
    fields("clampBrakeHeat", clampBrakeHeat);
    fields("brakeHeatAffectPerformance", brakeHeatAffectPerformance);
    fields("brakeHeatingSpeed", brakeHeatingSpeed);
    fields("brakeCoolingSpeed", brakeCoolingSpeed);
}

} // namespace Trevant
