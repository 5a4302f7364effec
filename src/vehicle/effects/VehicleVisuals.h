#pragma once

#include "vehicle/core/Toolkit.h"

#include "host/math/Quaternion.h"
#include "host/physics/Contact.h"
#include "host/scene/Routine.h"

#include <functional>
#include <string_view>

namespace host {
class ParticleForceField;
class ParticleSystem;
class TrailRenderer;
} // namespace host

namespace Trevant {
class ToolkitBehaviour;
}

namespace Trevant::Utilities {

/// Makes effects from the settings' templates, and removes them when they have run out. Holds no state.
///
/// Positions and rotations are in the world. An effect that is given a behaviour goes into that behaviour's container,
/// and a vehicle's into that of its chassis. Each creation gives none without its template, and while the settings
/// have that kind of effect off.
class VehicleVisuals : Toolkit {
public:
    /// A contact point, copied for jobs.
    struct ContactPointAccess {
        host::Vector3 point;
        host::Vector3 normal;

        ContactPointAccess() = default;
        ContactPointAccess(const host::ContactPoint& contact) : point(contact.point), normal(contact.normal) {}
    };

    using Behaviour = host::Ref<ToolkitBehaviour>;
    using Parent = host::Ref<host::Transform>;
    using Particles = host::Ref<host::ParticleSystem>;
    using Trail = host::Ref<host::TrailRenderer>;
    using ForceField = host::Ref<host::ParticleForceField>;

    static constexpr std::string_view containerName = "VisualEffects";

    VehicleVisuals() = delete;

    /// The child of `holder` that keeps its effects; made on first need.
    static Parent Container(host::Transform& holder);

    /// With `overrideChildren`, the systems below the new one take `loop` and `playOnAwake` too.
    static Particles NewParticleSystem(const Behaviour& parent, const Particles& particle, std::string_view name,
                                       const host::Vector3& position, const host::Quaternion& rotation, bool loop,
                                       bool playOnAwake, bool overrideChildren);
    static Particles NewParticleSystem(const Parent& parent, const Particles& particle, std::string_view name,
                                       const host::Vector3& position, const host::Quaternion& rotation, bool loop,
                                       bool playOnAwake, bool overrideChildren);

    static Trail NewTrailRenderer(const Behaviour& parent, const Trail& trail, std::string_view name,
                                  const host::Vector3& position, const host::Quaternion& rotation);
    static Trail NewTrailRenderer(const Parent& parent, const Trail& trail, std::string_view name,
                                  const host::Vector3& position, const host::Quaternion& rotation);

    static ForceField NewParticleSystemForceField(const Behaviour& parent, const ForceField& forceField,
                                                  std::string_view name, const host::Vector3& position,
                                                  const host::Quaternion& rotation);
    static ForceField NewParticleSystemForceField(const Parent& parent, const ForceField& forceField,
                                                  std::string_view name, const host::Vector3& position,
                                                  const host::Quaternion& rotation);

    // Routines, not yet started.

    /// Waits for the system's first particle, and then goes on as below for the system's duration.
    static host::Routine DestroyParticleSystem(Particles particle);
    /// Ends the emission, and destroys the system's object after that many seconds, once its particles are gone.
    static host::Routine DestroyParticleSystem(Particles particle, float afterTime);
    static host::Routine DestroyParticleSystemForceField(ForceField forceField, std::function<bool()> waitWhile);

private:
    static bool UsesParticles();
    static bool UsesTrails();
};

} // namespace Trevant::Utilities
