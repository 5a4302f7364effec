/*
 * Emits, moves and retires the particles of one system. `Advance` drives it: live particles move
 * and age first, then new ones are added with the part of the step that they have already lived.
 * `Play` resets the clock and sets `justStarted`, which the next `Emit` uses up to begin a loop
 * and to ignore the old position. Positions and velocities are stored in the system's own space or
 * the world's, so forces are worked out in the world and brought back.
 */
#include "host/graphics/ParticleSystem.h"

#include "host/assets/Fields.h"
#include "host/graphics/EffectClock.h"
#include "host/graphics/ParticleForceField.h"
#include "host/graphics/ParticleRenderer.h"
#include "host/math/Random.h"
#include "host/scene/SceneObject.h"

namespace host {
namespace {

constexpr Vector3 earthGravity{0.0f, -9.81f, 0.0f}; // m/s²
constexpr float fastestEmitter = 300.0f;            // m/s; anything faster was put somewhere else, and leaves no wake

Vector3 DirectionInCone(float degrees) {
    // An even draw of z, rather than of the angle, spreads directions evenly over the cap of the
    // sphere. At 180 degrees z runs from -1 to 1, the whole sphere.
    const float z = Random::Range(std::cos(degrees * degreesToRadians), 1.0f);
    const float around = Random::Range(0.0f, 2.0f * pi);
    // Rounding may take `1 - z * z` just below zero, where the root would be NaN.
    const float sideways = std::sqrt(Max(1.0f - z * z, 0.0f));
    return {sideways * std::cos(around), sideways * std::sin(around), z};
}

float MeanScale(const Transform& transform) {
    // Absolute values keep a mirrored object from giving negative sizes; a scale of (-1, 2, 3)
    // counts as 2.
    const Vector3 scale = Abs(transform.WorldScale());
    return (scale.x + scale.y + scale.z) / 3.0f;
}

} // namespace

Ref<ParticleSystem> ParticleSystem::AddTo(SceneObject& object, Ref<Material> material) {
    object.AddComponent<ParticleRenderer>()->SetSharedMaterial(material);
    return object.AddComponent<ParticleSystem>();
}

void ParticleSystem::Play(Children children) {
    // Comes before the early return, so that a system that is already playing still starts the
    // stopped ones below it.
    ForEach(children, &ParticleSystem::Play);
    if (playing || !IsActiveAndEnabled())
        return;
    playing = true;
    justStarted = true;
    time = 0.0f;
    owed = 0.0f;
}

void ParticleSystem::Stop(Children children) {
    ForEach(children, &ParticleSystem::Stop);
    playing = false;
}

void ParticleSystem::Clear(Children children) {
    ForEach(children, &ParticleSystem::Clear);
    particles.clear();
}

void ParticleSystem::ForEach(Children children, void (ParticleSystem::*action)(Children)) {
    if (children == Children::Skip || Transform().ChildCount() == 0)
        return;
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // Each call acts on its own system itself, so this one is left out here. The others get
        // `Skip`, which keeps them from walking the children again.
        if (system != this)
            (*system.*action)(Children::Skip);
    }
}

const Matrix4& ParticleSystem::ParticlesToWorld() const {
    return main.space == Space::Self ? Transform().LocalToWorld() : Matrix4::identity;
}

void ParticleSystem::OnEnable() {
    JoinRoster();
    StartEffectClock();
    // Children are skipped because each system decides by its own `playOnAwake` when it is
    // enabled.
    if (main.playOnAwake)
        Play(Children::Skip);
}

void ParticleSystem::OnDisable() {
    LeaveRoster();
    playing = false;
    particles.clear();
}

void ParticleSystem::Advance(float seconds) {
    // Turns away zero, negative and NaN steps; `Emit` divides by `seconds`.
    if (!(seconds > 0.0f))
        return;
    // Moving comes before emitting, since new particles already get their share of this step in
    // `AddParticle`.
    if (!particles.empty())
        Move(seconds);
    if (playing)
        Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
    const Matrix4& toWorld = ParticlesToWorld();
    const Matrix4 fromWorld = main.space == Space::Self ? toWorld.Inverse() : Matrix4::identity;
    const auto fields = main.feelsForceFields ? ParticleForceField::AllEnabled() : std::span<ParticleForceField*>();
    // Exponential decay makes the loss independent of the frame rate: with a drag of 1, one step
    // of 1 s and two of 0.5 s both keep about 0.37.
    const float keptSpeed = std::exp(-main.drag * seconds);

    for (Particle& particle : particles) {
        const Vector3 position = toWorld.MultiplyPoint(particle.position);
        Vector3 acceleration = earthGravity * main.gravity;
        for (const ParticleForceField* field : fields)
            acceleration += field->AccelerationAt(position);
        particle.velocity = (particle.velocity + fromWorld.MultiplyVector(acceleration) * seconds) * keptSpeed;

        // The driven velocity and the modifier act on a copy. Stored in the particle, they would
        // add up from frame to frame.
        Vector3 velocity = particle.velocity;
        if (velocityOverLifetime.enabled)
            velocity =
                (velocity + fromWorld.MultiplyVector(DrivenVelocity(position))) * velocityOverLifetime.speedModifier;
        particle.position += velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Erasing keeps the order, so the oldest stay first. A NaN age or lifetime counts as run out.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

/// The velocity over lifetime at a point, both in the world.
Vector3 ParticleSystem::DrivenVelocity(const Vector3& position) const {
    const ParticleVelocity& driven = velocityOverLifetime;
    const Quaternion axes = driven.space == Space::Self ? Transform().Rotation() : Quaternion::identity;
    const Vector3 fromCenter = position - Transform().Position() - axes * driven.orbitalOffset;
    // The cross product turns an angular rate into speed: 2 rad/s about y, 3 m out along x, gives
    // 6 m/s.
    return axes * driven.linear + Cross(axes * driven.orbital, fromCenter) + fromCenter.Normalized() * driven.radial;
}

void ParticleSystem::Emit(float seconds) {
    const Vector3 position = Transform().Position();
    // In a step of 0.02 s, more than 6 m counts as a jump. `lastPosition` is not kept up while the
    // system is stopped, so the first step after `Play` counts as one too.
    const bool jumped = justStarted || Distance(position, lastPosition) > fastestEmitter * seconds;
    const Vector3 travel = jumped ? Vector3::zero : position - lastPosition;
    lastPosition = position;

    // Without looping, only the rest of the duration emits: at 4.9 s of 5, a step of 0.25 s emits
    // for 0.1 s.
    const float emitting = main.loop ? seconds : Clamp(main.duration - time, 0.0f, seconds);
    time += seconds;
    const bool loopEnded = time >= main.duration;
    // The exchange stands first so that it always runs and clears the flag.
    const bool loopBegan = std::exchange(justStarted, false) || (loopEnded && main.loop);
    if (loopEnded) {
        // Keeps the overshoot, so 5.3 s of a 5 s loop goes on at 0.3 s. A duration of zero would
        // make `fmod` return NaN.
        time = main.duration > 0.0f ? std::fmod(time, main.duration) : 0.0f;
        playing = main.loop;
    }
    // Left only after the clock has run, so a system with emission off still reaches its end.
    if (!emission.enabled)
        return;

    // Scripts scale the rates by slips and speeds, which are not always numbers.
    const float due = emission.rateOverTime * emitting + emission.rateOverDistance * travel.Magnitude();
    // Carries fractions over: 10 particles/s for 0.25 s are 2.5, so 2 appear now and the half
    // makes it 3 in the next such step.
    owed += IsFinite(due) ? Max(due, 0.0f) : 0.0f;
    const int steady = Min(ToInt(owed), main.maxParticles - ParticleCount());
    // Whole particles that found no room are dropped here too, so no backlog bursts out once there
    // is room again.
    owed -= std::floor(owed);

    // Spread along the way that the object came, so that a fast car leaves a plume and not a row of puffs.
    const Vector3 carried = travel * (main.inheritedVelocity / seconds);
    // Counts down to add the oldest first. With 4 particles the shares are 0.75, 0.5, 0.25 and 0,
    // the last being born at the current position.
    for (int later = steady - 1; later >= 0; --later) {
        const float share = static_cast<float>(later) / steady;
        AddParticle(position - travel * share, carried, seconds * share);
    }
    for (int count = 0; loopBegan && count < emission.burst && ParticleCount() < main.maxParticles; ++count)
        AddParticle(position, carried, 0.0f);
}

void ParticleSystem::AddParticle(const Vector3& origin, const Vector3& carried, float age) {
    Particle particle{.position = Random::InsideUnitSphere() * shape.radius,
                      .velocity = DirectionInCone(shape.coneAngle),
                      .size = main.size.Draw() * MeanScale(Transform()),
                      .spin = main.spin.Draw(),
                      .age = age,
                      .lifetime = main.lifetime.Draw()};
    particle.velocity *= main.speed.Draw();
    if (particle.spin != 0.0f)
        particle.angle = Random::Range(0.0f, 360.0f);
    // The shape is drawn in the object's axes. World particles are turned and scaled once, here;
    // `Self` particles stay as drawn and use neither `origin` nor `carried`.
    if (main.space == Space::World) {
        particle.position = origin + Transform().TransformVector(particle.position);
        particle.velocity = carried + Transform().TransformVector(particle.velocity);
    }
    // Catches up on the time since birth, so that particles of one step do not start level.
    particle.position += particle.velocity * age;
    particles.push_back(particle);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("main", main);
    fields("emission", emission);
    fields("shape", shape);
    fields("velocityOverLifetime", velocityOverLifetime);
    fields("ageing", ageing);
}

} // namespace host
