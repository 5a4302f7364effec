#pragma once

#include "host/graphics/ParticleSettings.h"
#include "host/scene/Roster.h"

namespace host {

class Material;

/// Whether a call also reaches the particle systems below the object.
enum class Children : bool { Skip, Include };

/// One live particle, in the space that its system simulates in.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 0.0f;     // m across, at birth
    float angle = 0.0f;    // degrees
    float spin = 0.0f;     // degrees/s
    float age = 0.0f;      // s
    float lifetime = 0.0f; // s
};

/// Emits and moves particles at the end of every frame; the `ParticleRenderer` on its object shows them. It stops and
/// loses its particles when it is disabled.
class ParticleSystem final : public Component, public Roster<ParticleSystem> {
public:
    /// Gives an object a system and a renderer.
    static Ref<ParticleSystem> AddTo(SceneObject& object, Ref<Material> material);

    ParticleMain& Main() { return main; }
    const ParticleMain& Main() const { return main; }
    ParticleEmission& Emission() { return emission; }
    const ParticleEmission& Emission() const { return emission; }
    ParticleShape& Shape() { return shape; }
    ParticleVelocity& VelocityOverLifetime() { return velocityOverLifetime; }
    ParticleAgeing& Ageing() { return ageing; }
    const ParticleAgeing& Ageing() const { return ageing; }

    /// Starts emitting from the beginning, unless it is playing already.
    void Play(Children children = Children::Include);
    /// Ends the emission; live particles run out.
    void Stop(Children children = Children::Include);
    /// Removes the live particles.
    void Clear(Children children = Children::Include);

    /// True while it emits: from `Play` to `Stop`, or to the end of its duration if it does not loop.
    bool IsPlaying() const { return playing; }

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// The oldest first.
    std::span<const Particle> Particles() const { return particles; }
    /// From the particles' space to the world.
    const Matrix4& ParticlesToWorld() const;

    void Advance(float seconds);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ForEach(Children children, void (ParticleSystem::*action)(Children));
    void Move(float seconds);
    Vector3 DrivenVelocity(const Vector3& position) const;
    void Emit(float seconds);
    void AddParticle(const Vector3& origin, const Vector3& carried, float age);

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleVelocity velocityOverLifetime;
    ParticleAgeing ageing;

    std::vector<Particle> particles;
    bool playing = false;
    bool justStarted = false;
    float time = 0.0f; // s into the loop
    float owed = 0.0f; // the fraction of a particle that earlier frames left over
    Vector3 lastPosition;
};

} // namespace host
