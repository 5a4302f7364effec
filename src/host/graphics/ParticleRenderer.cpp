/*
 * Finds the particle system on the same object and boxes its live particles in the world.
 */
#include "host/graphics/ParticleRenderer.h"

#include "host/assets/Fields.h"
#include "host/graphics/ParticleSystem.h"
#include "host/scene/SceneObject.h"

namespace host {

Ref<ParticleSystem> ParticleRenderer::ShownSystem() const {
    if (!system)
        system = GetComponent<ParticleSystem>();
    return system;
}

Bounds ParticleRenderer::WorldBounds() const {
    // `ShownSystem` also fills `system`, which the rest of this method reads directly.
    if (!ShownSystem() || system->Particles().empty())
        return {Transform().Position(), {}};

    Bounds centers{system->Particles().front().position, {}};
    float largest = 0.0f;
    for (const Particle& particle : system->Particles()) {
        centers.Encapsulate(particle.position);
        largest = Max(largest, particle.size);
    }
    // Starts at 1, so a curve without keys leaves the size as it is. A largest size of 0.5 and a
    // highest key of 3 expand the box by 1.5.
    float growth = 1.0f;
    for (const Keyframe& key : system->Ageing().size.Keys())
        growth = Max(growth, key.value);

    // Expanded after the transform, because sizes already took in the object's scale at birth.
    Bounds bounds = centers.Transformed(system->ParticlesToWorld());
    bounds.Expand(largest * growth);
    return bounds;
}

void ParticleRenderer::Describe(Fields& fields) {
    // The materials and shadow settings come from the base; without this call they would be left
    // out.
    Renderer::Describe(fields);
    fields("streak", streak);
}

} // namespace host
