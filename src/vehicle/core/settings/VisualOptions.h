#pragma once

#include "vehicle/core/settings/MaterialProperty.h"

#include "host/math/Color.h"
#include "host/math/Gradient.h"
#include "host/scene/Ref.h"

#include <string>
#include <vector>

namespace host {
class Light;
class Material;
class ParticleForceField;
class ParticleSystem;
} // namespace host

namespace Trevant {

/// Whether the nitrous flame has a template of its own, or is the exhaust flame in another material.
enum class VFXOverrideMode { ParticleSystem, Material };
HOST_ENUM(VFXOverrideMode, ParticleSystem, Material)

/// The Visual effects section of `ToolkitSettings`. Its particle systems, force field and light are templates.
struct VisualOptions {
    using VFXOverrideMode = Trevant::VFXOverrideMode;
    using MaterialProperty = Trevant::MaterialProperty;

    bool useParticleSystems = true;
    host::Ref<host::ParticleSystem> exhaustSmoke;
    host::Ref<host::ParticleSystem> exhaustFlame;
    VFXOverrideMode NOSFlameOverrideMode = VFXOverrideMode::ParticleSystem;
    host::Ref<host::ParticleSystem> NOSFlame;
    host::Ref<host::Material> NOSFlameMaterial;
    host::Ref<host::ParticleSystem> damageSparks; // stored only
    host::Ref<host::ParticleSystem> collisionSparks;
    host::Ref<host::ParticleSystem> tireExplosion;
    host::Ref<host::ParticleForceField> tireExplosionForceField;

    bool useWheelMarks = true;
    float wheelMarkResolution = 5;       // stored only
    float wheelMarkGroundOffset = 0.02f; // m above the ground
    float wheelMarkHideDistance = 50;    // m; stored only

    bool useAIPathVisualizer = true; // AI paths draw a ribbon, which needs the material
    host::Ref<host::Material> pathVisualizerMaterial;
    float pathVisualizerGroundOffset = 0.1f;                                // m above the ground
    float pathVisualizerWidth = 0.25f;                                      // m
    host::Gradient pathVisualizerHeatColorGradient = DefaultHeatGradient(); // from "carry on" to "brake hard"

    bool useLights = true;
    bool useIndicatorLightsAtEngineStall = true;
    bool useIndicatorLightsInFog = true;
    host::Ref<host::Light> exhaustFlameLight;
    std::string customLightShaderEmissionColorProperty; // where a custom render pipeline takes a lamp's glow
    float signalLightsPeriod = 1;                       // stored only
    float lampLightsIntensityDamping = 10;              // 1/s

    bool useWheelSpinEffect = true; // a fast wheel is blurred
    // The description of the blur's material, down to its keywords, is stored only.
    host::Ref<host::Material> wheelSpinTransparentMaterial;
    std::string wheelSpinMeshMaterialAlbedoProperty = "_BaseColorMap";
    std::string wheelSpinMeshMaterialNormalMapProperty = "_NormalMap";
    std::string wheelSpinMeshMaterialMaskMapProperty = "_MaskMap";
    std::string wheelSpinMeshMaterialColorProperty = "_BaseColor";
    std::vector<MaterialProperty> wheelSpinMeshMaterialOtherProperties = DefaultWheelSpinProperties();
    std::vector<std::string> wheelSpinMeshMaterialKeywords{"_NORMALMAP", "_MASKMAP", "_EMISSIVE_COLOR_MAP"};
    int wheelSpinRPMThreshold = 1000;    // where the blur is at full strength
    int wheelHideRPMThreshold = 300;     // above which an opaque blur replaces the model
    int wheelSpinSamplesCount = 32;      // copies of the wheel in the blur
    float wheelSpinAlphaOffset = 0.5f;   // -1 to 1, added to their opacity
    float wheelSpinCullingDistance = 20; // m; farther cameras do not count as seeing the wheel

    bool useBrakesHeat = true; // brake discs heat up and glow
    std::string brakeMaterialEmissionColorProperty = "_EmissiveColor";
    host::Color brakeHeatEmissionColor{7.5f, 1.25f, 0, 10}; // at full heat
    bool clampBrakeHeat = true;
    bool brakeHeatAffectPerformance = false; // hot brakes fade
    float brakeHeatingSpeed = 1;             // factor, 0.1 to 10
    float brakeCoolingSpeed = 1;             // factor, 0.1 to 10

    int WheelSpinRPMThreshold() const { return wheelSpinRPMThreshold; }
    void SetWheelSpinRPMThreshold(int value);
    int WheelHideRPMThreshold() const { return wheelHideRPMThreshold; }
    void SetWheelHideRPMThreshold(int value);
    int WheelSpinSamplesCount() const { return wheelSpinSamplesCount; }
    void SetWheelSpinSamplesCount(int value);
    float WheelSpinAlphaOffset() const { return wheelSpinAlphaOffset; }
    void SetWheelSpinAlphaOffset(float value);
    float WheelSpinCullingDistance() const { return wheelSpinCullingDistance; }
    void SetWheelSpinCullingDistance(float value);
    float BrakeHeatingSpeed() const { return brakeHeatingSpeed; }
    void SetBrakeHeatingSpeed(float value);
    float BrakeCoolingSpeed() const { return brakeCoolingSpeed; }
    void SetBrakeCoolingSpeed(float value);

    void Describe(host::Fields& fields);

private:
    static host::Gradient DefaultHeatGradient();
    static std::vector<MaterialProperty> DefaultWheelSpinProperties();
};

} // namespace Trevant
