#pragma once

#include "host/scene/Ref.h"

#include <string>
#include <string_view>

namespace host {
class AudioClip;
class Material;
class ParticleSystem;
} // namespace host

namespace Trevant::Core {

/// One entry of the settings' ground catalogue: the grip, damping, sounds, particles and marks of a kind of surface.
/// A value, copied in and out of the catalogue. Known to its users as `VehicleGroundMapper::GroundModule`.
class GroundModule {
public:
    /// An unnamed ground, to be loaded into. Does not touch the catalogue.
    GroundModule() = default;
    explicit GroundModule(std::string_view name);

    /// A duplicate whose name has been through the naming rule again.
    static GroundModule CopyOf(const GroundModule& source);

    const std::string& Name() const { return name; }
    void SetName(std::string_view value);
    float FrictionStiffness() const { return frictionStiffness; }
    void SetFrictionStiffness(float value);
    float DamagedWheelStiffness() const { return damagedWheelStiffness; }
    void SetDamagedWheelStiffness(float value);
    float WheelDampingRate() const { return wheelDampingRate; }
    void SetWheelDampingRate(float value);
    float WheelBurnoutDampingRate() const { return wheelBurnoutDampingRate; }
    void SetWheelBurnoutDampingRate(float value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Reads 0 and ignores writes while the settings have wheel marks off.
    float MarkMaterialTiling() const;
    void SetMarkMaterialTiling(float value);
    /// Reads 0 and ignores writes unless the settings have both wheel marks and damage on.
    float FlatWheelMarkMaterialTiling() const;
    void SetFlatWheelMarkMaterialTiling(float value);

    /// Compares everything but the two tilings.
    bool operator==(const GroundModule& other) const;
    /// Compares the names alone, and so is not the opposite of `==`.
    bool operator!=(const GroundModule& other) const { return name != other.name; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);

    host::Ref<host::ParticleSystem> particleEffect;          // template: dust or smoke of a slipping tire
    host::Ref<host::ParticleSystem> flatWheelParticleEffect; // template: sparks or debris of a bare rim
    host::Ref<host::Material> markMaterial;
    host::Ref<host::Material> flatWheelMarkMaterial;
    bool useSpeedEmission = false; // particles and marks follow speed, not slip
    bool isOffRoad = false;
    host::Ref<host::AudioClip> forwardSkidClip;
    host::Ref<host::AudioClip> brakeSkidClip;
    host::Ref<host::AudioClip> sidewaysSkidClip;
    host::Ref<host::AudioClip> rollClip;
    host::Ref<host::AudioClip> flatSkidClip;
    host::Ref<host::AudioClip> flatRollClip;

private:
    auto ComparedFields() const;

    std::string name;
    float frictionStiffness = 1;           // factor of both tire stiffnesses
    float damagedWheelStiffness = 0.5f;    // factor of the forward stiffness of a bare rim
    float wheelDampingRate = 1;            // N·m per rad/s, on a driven wheel
    float wheelBurnoutDampingRate = 0.1f;  // the same during a burnout
    float markMaterialTiling = 4;          // texture repeats per metre of mark
    float flatWheelMarkMaterialTiling = 1; // the same for a flat tire
    float volume = 1;                      // 0 to 1, factor of the six sounds
};

/// A ground's numbers and flags, copied for jobs. Known to its users as `VehicleGroundMapper::GroundAccess`.
struct GroundAccess {
    float frictionStiffness = 0;
    float damagedWheelStiffness = 0;
    float wheelDampingRate = 0;
    float wheelBurnoutDampingRate = 0;
    float markMaterialTiling = 0;
    float flatWheelMarkMaterialTiling = 0;
    float volume = 0;
    bool useSpeedEmission = false;
    bool isOffRoad = false;

    GroundAccess() = default;
    GroundAccess(const GroundModule& ground);
};

} // namespace Trevant::Core
