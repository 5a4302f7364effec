/*
 * Spawns copies of template particle systems, trails and force fields, and supplies the routines
 * that remove them later. The overloads that take a behaviour look up its container and pass it to
 * those that take a parent, which copy the template through NewEffect. Creation yields null when
 * the settings switch is off, the template is missing or no container is found, so callers have to
 * test the result. The routines keep their own references across their waits and test them again
 * afterwards, since the object may be gone by then.
 */
#include "vehicle/effects/VehicleVisuals.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "host/graphics/ParticleForceField.h"
#include "host/graphics/ParticleSystem.h"
#include "host/graphics/TrailRenderer.h"
#include "host/scene/Templates.h"

namespace Trevant::Utilities {

using host::Quaternion;
using host::Ref;
using host::Vector3;

namespace {

/// None without a behaviour, and for a vehicle without a chassis.
Ref<host::Transform> ContainerOf(Ref<ToolkitBehaviour> behaviour) {
    // The chassis replaces the vehicle here, so a vehicle without one ends up as null instead of
    // getting a container on its own transform.
    if (behaviour.As<Core::Vehicle>())
        behaviour = behaviour->GetComponentInChildren<Core::VehicleChassis>();
    return behaviour ? VehicleVisuals::Container(behaviour->Transform()) : nullptr;
}

// Copies the whole object that carries the template, children included, and returns the copy's
// component of the same type.
template <class Effect>
Ref<Effect> NewEffect(const Ref<host::Transform>& parent, const Ref<Effect>& original, std::string_view name,
                      const Vector3& position, const Quaternion& rotation) {
    if (!original)
        return nullptr;
    const Ref<host::SceneObject> copy = host::Spawn(original->Owner(), position, rotation, parent);
    copy->SetName(std::string(name));
    return copy->GetComponent<Effect>();
}

} // namespace

// Looks the container up by name, so repeated calls for one holder share a single child. Renaming
// that child would make the next call create another.
Ref<host::Transform> VehicleVisuals::Container(host::Transform& holder) {
    if (const Parent container = holder.Find(containerName))
        return container;
    return host::SceneObject::Create(std::string(containerName), holder)->Transform();
}

Ref<host::ParticleSystem> VehicleVisuals::NewParticleSystem(const Behaviour& parent, const Particles& particle,
                                                            std::string_view name, const Vector3& position,
                                                            const Quaternion& rotation, bool loop, bool playOnAwake,
                                                            bool overrideChildren) {
    // The switch is tested before the container is looked up, because the lookup creates a missing
    // container; otherwise an empty one would appear while particles are off.
    const Parent container = UsesParticles() ? ContainerOf(parent) : nullptr;
    if (!container)
        return nullptr;
    return NewParticleSystem(container, particle, name, position, rotation, loop, playOnAwake, overrideChildren);
}

// Tests the switch itself as well, because callers that already have a parent come here directly.
Ref<host::ParticleSystem> VehicleVisuals::NewParticleSystem(const Parent& parent, const Particles& particle,
                                                            std::string_view name, const Vector3& position,
                                                            const Quaternion& rotation, bool loop, bool playOnAwake,
                                                            bool overrideChildren) {
    const Particles system = UsesParticles() ? NewEffect(parent, particle, name, position, rotation) : nullptr;
    if (!system)
        return nullptr;

    // Without the override the list holds just the new system, and its children keep the
    // template's values.
    for (const Particles& part :
         overrideChildren ? system->GetComponentsInChildren<host::ParticleSystem>() : std::vector{system}) {
        part->Main().playOnAwake = playOnAwake;
        part->Main().loop = loop;
    }

    const host::Children children = overrideChildren ? host::Children::Include : host::Children::Skip;
    if (playOnAwake) {
        system->Play(children);
    } else if (system->IsPlaying()) {
        // The copy may have started on spawning, before playOnAwake was changed above. Stopping
        // ends the emission, and clearing removes the particles that are already out.
        system->Stop(children);
        system->Clear(children);
    }
    return system;
}

Ref<host::TrailRenderer> VehicleVisuals::NewTrailRenderer(const Behaviour& parent, const Trail& trail,
                                                          std::string_view name, const Vector3& position,
                                                          const Quaternion& rotation) {
    // As with particles, no container is made while trails are off.
    const Parent container = UsesTrails() ? ContainerOf(parent) : nullptr;
    return container ? NewTrailRenderer(container, trail, name, position, rotation) : nullptr;
}

Ref<host::TrailRenderer> VehicleVisuals::NewTrailRenderer(const Parent& parent, const Trail& trail,
                                                          std::string_view name, const Vector3& position,
                                                          const Quaternion& rotation) {
    return UsesTrails() ? NewEffect(parent, trail, name, position, rotation) : nullptr;
}

Ref<host::ParticleForceField> VehicleVisuals::NewParticleSystemForceField(const Behaviour& parent,
                                                                          const ForceField& forceField,
                                                                          std::string_view name,
                                                                          const Vector3& position,
                                                                          const Quaternion& rotation) {
    // Force fields follow the particle switch, having none of their own.
    const Parent container = UsesParticles() ? ContainerOf(parent) : nullptr;
    return container ? NewParticleSystemForceField(container, forceField, name, position, rotation) : nullptr;
}

Ref<host::ParticleForceField>
VehicleVisuals::NewParticleSystemForceField(const Parent& parent, const ForceField& forceField, std::string_view name,
                                            const Vector3& position, const Quaternion& rotation) {
    return UsesParticles() ? NewEffect(parent, forceField, name, position, rotation) : nullptr;
}

// The first wait ends when a particle appears or the system is gone. The reference is taken by
// value, so it lives in the routine and not with a caller that may have returned.
host::Routine VehicleVisuals::DestroyParticleSystem(Particles particle) {
    co_await host::While([&] { return particle && particle->ParticleCount() == 0; });
    if (particle)
        co_await DestroyParticleSystem(particle, particle->Main().duration);
}

// The time is a minimum, not a deadline: with 2 seconds given, a stopped system whose last
// particle lives for 5 is destroyed after about 5. The wait also ends if the system is playing
// again or has been destroyed elsewhere.
host::Routine VehicleVisuals::DestroyParticleSystem(Particles particle, float afterTime) {
    if (particle && particle->IsPlaying())
        particle->Stop();
    co_await host::Seconds{afterTime};
    co_await host::While([&] { return particle && !particle->IsPlaying() && particle->ParticleCount() > 0; });
    if (particle)
        host::Destroy(particle->Owner());
}

// The condition is copied into the routine and called until it returns false, so whatever it
// captures by reference must live that long. It must not be empty, since calling an empty
// std::function throws.
host::Routine VehicleVisuals::DestroyParticleSystemForceField(ForceField forceField, std::function<bool()> waitWhile) {
    co_await host::While([&] { return waitWhile(); });
    if (forceField)
        host::Destroy(forceField->Owner());
}

// Internal errors are tested first, so the settings are not read while there are any.
bool VehicleVisuals::UsesParticles() {
    return !HasInternalErrors() && Settings()->useParticleSystems;
}

// Trails depend on the wheel mark setting, not on the particle one.
bool VehicleVisuals::UsesTrails() {
    return !HasInternalErrors() && Settings()->useWheelMarks;
}

} // namespace Trevant::Utilities
