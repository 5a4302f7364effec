#pragma once

#include "vehicle/core/Toolkit.h"

#include <string>
#include <vector>

namespace host {
class ParticleForceField;
class ParticleSystem;
} // namespace host

namespace Trevant::VFX {
class VehicleWheelMark;
}

namespace Trevant::Core {

class VehicleWheel;

/// The effects of one wheel: each ground's smoke or dust, the sparks of a bare rim, the burst of the tire, and the skid
/// marks. Lives from one restart of its wheel to the next, and is known to its users as `VehicleWheel::VFXSheet`.
class WheelVFXSheet : Toolkit {
public:
    using Mark = host::Ref<VFX::VehicleWheelMark>;

    static constexpr int mostMarks = 32;             // of one wheel; older ones are destroyed
    static constexpr int mostMarksInWorld = 1024;    // of all the wheels, gone ones too; older ones are destroyed
    static constexpr int mostAnchorsInWorld = 32768; // in all those marks together; older marks are destroyed

    explicit WheelVFXSheet(VehicleWheel& owner);

    /// Late in each frame, once the wheel is posed.
    void Update();
    void ExplodeTire();
    /// For a wheel that is put away: the routines that would end the burst's effects end with it.
    void EndTireExplosion();

    void AddGroundMark();
    /// False when there is no current mark, or it cannot go on.
    bool UpdateGroundMark(float opacity);
    /// Fades the current mark out. One that is too short to see is destroyed.
    void EndGroundMark();
    /// For a sheet that is being replaced. The marks of a wheel that is destroyed stay on the ground until the
    /// world's bound takes them.
    void DestroyGroundMarks();
    /// The oldest first.
    const std::vector<Mark>& GroundMarks() const { return groundMarks; }

private:
    using Particles = host::Ref<host::ParticleSystem>;
    using ForceField = host::Ref<host::ParticleForceField>;

    /// A particle system, which may be absent, with the emission rates of its template.
    struct Emitter {
        Particles system;
        float orgTimeRate = 0;     // particles/s
        float orgDistanceRate = 0; // particles/m

        void SetEmission(float multiplier) const;
        void SetPlaying(bool playing) const;
    };

    /// What the wheel throws up on one ground.
    struct GroundEffects {
        Emitter particles;
        Emitter damageLeft;
        Emitter damageRight;
    };

    bool IsUsable() const;
    Emitter NewEmitter(const Particles& original, const std::string& name) const;
    /// Null in the air, and while particles are off.
    const GroundEffects* CurrentEffects() const;

    void ChangeGround();
    void UpdateGroundParticles(const Emitter& particles) const;
    void UpdateDamageParticles(const GroundEffects& effects) const;
    void PlaceOnRim(host::ParticleSystem& system, float side) const;
    void UpdateMarks(bool damageStateChanged);

    host::Ref<VehicleWheel> wheel;
    std::vector<GroundEffects> groundEffects; // one for each ground of the settings
    int currentGround = -1;                   // -1 for none
    bool useSpeedEmission = false;            // of the current ground
    float lastTireHealth = 0;

    Particles tireExplosion;
    ForceField tireExplosionForce;

    std::vector<Mark> groundMarks;
    Mark currentGroundMark;
};

} // namespace Trevant::Core
