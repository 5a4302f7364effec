/*
 * Sets up the particle systems, the light and the force field that are later looked up by name.
 * RegisterEffectTemplates makes one cloud material and hands it to every smoke and dust effect,
 * while flames, sparks and clods get materials of their own. An effect starts as a bare registered
 * template, and its modules are then filled in through the returned reference. Assigning a whole
 * module replaces all its settings, so helpers that adjust single fields have to run after that.
 */
#include "content/effects/Effects.h"

#include "content/effects/EffectTextures.h"
#include "content/meshes/Models.h"

#include "host/assets/Resources.h"
#include "host/graphics/Light.h"
#include "host/graphics/ParticleForceField.h"
#include "host/graphics/ParticleRenderer.h"
#include "host/graphics/ParticleSystem.h"

namespace content {

using host::Color;
using host::ParticleSystem;
using Material = host::Ref<host::Material>;

// The rates are those at full strength: the scripts turn them down with the slip, the speed or the throttle.

namespace {

// Measured from the cone's axis, so 180 opens it into a full sphere.
constexpr float everyDirection = 180; // degrees

template <class Effect>
Effect& Register(host::Ref<Effect> effect) {
    // The key is built from the effect's own name, so renaming a template changes the path under
    // which it is found.
    host::Resources::Register("Effects/" + effect->Name(), effect);
    return *effect;
}

ParticleSystem& NewTemplate(std::string name, Material material) {
    return Register(ParticleSystem::AddTo(*host::SceneObject::CreateTemplate(std::move(name)), material));
}

/// The flames' light takes its colour from this material.
Material NewGlow(std::string name, const Color& color) {
    return NewMaterial(std::move(name), {.color = color, .blend = host::Blend::Additive}, host::shaders::particle);
}

/// Makes the particles swell quickly at first, and thin out as they go.
void Billow(ParticleSystem& system, float growth) {
    // Call this after Main() has been assigned, as that assignment would put the spin back to its
    // default.
    system.Main().spin = {-50, 50};
    // The curve starts at twice the average slope and ends flat. With a growth of 6 a particle is
    // 4.75 times its first size at half its life. These keys give the time first, whereas the
    // alpha keys below give the alpha first.
    system.Ageing().size = {{0, 1, 0, 2 * (growth - 1)}, {1, growth, 0, 0}};
    system.Ageing().color.alphaKeys = {{0.3f, 0}, {1, 0.08f}, {0.4f, 0.45f}, {0, 1}};
}

void AddExhaustSmoke(Material cloud) {
    ParticleSystem& smoke = NewTemplate("ExhaustSmoke", cloud);
    // At full rate about 110 * 1.2 = 132 particles would be alive, so the limit of 70 is what
    // bounds the cloud. The slightly negative gravity lets it rise.
    smoke.Main() = {.maxParticles = 70,
                    .lifetime = {0.9f, 1.5f},
                    .speed = {1.5f, 2.5f},
                    .size = {0.16f, 0.22f},
                    .color = Rgb(0x2E2D2C, 0.55f),
                    .inheritedVelocity = 0.6f,
                    .gravity = -0.08f,
                    .drag = 1.8f};
    smoke.Emission().rateOverTime = 110;
    smoke.Shape().coneAngle = 12;
    Billow(smoke, 6);
}

/// A jet that stays on its pipe however fast the car goes. The light is at its brightest from half of `maxParticles`.
void AddFlame(const std::string& name, const Color& color, float length, float duration) {
    constexpr float lifetime = 0.1f; // s
    ParticleSystem& flame = NewTemplate(name, NewGlow(name, color));
    // Speed is length over lifetime, so the longest-lived, fastest particle gets exactly `length`
    // far: 0.65 m at 6.5 m/s in 0.1 s. Changing the lifetime therefore leaves the jet's length
    // alone. Force fields are off so that a tire's blast can't bend the flame.
    flame.Main() = {.duration = duration,
                    .maxParticles = 48,
                    .space = host::Space::Self,
                    .lifetime = {0.7f * lifetime, lifetime},
                    .speed = {0.6f * length / lifetime, length / lifetime},
                    .size = {0.17f, 0.24f},
                    .feelsForceFields = false};
    // With a mean life of 0.085 s this keeps about 32 particles alive. That is below the limit of
    // 48 and above the 24 at which the light is brightest, so a change to the rate, lifetime or
    // limit also shifts the light.
    flame.Emission().rateOverTime = 380;
    flame.Shape() = {.radius = 0.01f, .coneAngle = 5};
    flame.Ageing().size = {{0, 0.6f}, {0.3f, 1}, {1, 0.3f}};
    flame.Ageing().color.alphaKeys = {{1, 0}, {0.8f, 0.5f}, {0, 1}};
}

void AddFlameLight() {
    host::Light& light = Register(host::SceneObject::CreateTemplate("FlameLight")->AddComponent<host::Light>());
    // Black gives no light, so the lamp stays dark until it is given a flame's colour.
    light.SetColor(Color::black);
    light.SetIntensity(1.2f);
    light.SetRange(3.5f);
}

ParticleSystem& NewSparks(std::string name, Material glow) {
    ParticleSystem& sparks = NewTemplate(std::move(name), glow);
    sparks.Main() = {.duration = 3,
                     .maxParticles = 160,
                     .lifetime = {0.25f, 0.7f},
                     .speed = {2, 7},
                     .size = {0.025f, 0.045f},
                     .inheritedVelocity = 0.6f,
                     .gravity = 1,
                     .drag = 1};
    sparks.Shape() = {.radius = 0.05f, .coneAngle = everyDirection};
    // The ageing colour tints the glow from white to orange, and the sparks stay opaque for 60% of
    // their life before they fade.
    sparks.Ageing().color = {{{Color::white, 0}, {Rgb(0xFF7A30), 1}}, {{1, 0.6f}, {0, 1}}};
    sparks.GetComponent<host::ParticleRenderer>()->SetStreak(0.035f);
    return sparks;
}

void AddSparks() {
    const Material glow = NewGlow("Spark", {2.2f, 1.4f, 0.45f});

    // A shower at the blow, and after that mostly as the body scrapes along.
    NewSparks("CollisionSparks", glow).Emission() = {.rateOverTime = 6, .rateOverDistance = 25, .burst = 100};

    // Takes the common sparks and overrides single fields, so size, gravity and drag stay shared.
    // These are weaker: at most 3 m/s for 0.4 s, against 7 m/s for 0.7 s.
    ParticleSystem& rim = NewSparks("RimSparks", glow);
    rim.Main().speed = {1, 3};
    rim.Main().lifetime = {0.15f, 0.4f};
    rim.Emission() = {.rateOverTime = 120, .rateOverDistance = 20};
    // Only switched on here; the velocity itself keeps its default.
    rim.VelocityOverLifetime().enabled = true;
}

void AddTireSmoke(Material cloud) {
    ParticleSystem& smoke = NewTemplate("TireSmoke", cloud);
    smoke.Main() = {.maxParticles = 70,
                    .lifetime = {1.3f, 2.2f},
                    .speed = {0.8f, 2.6f},
                    .size = {0.55f, 0.8f},
                    .color = Rgb(0xEDEDF0, 0.6f),
                    .inheritedVelocity = 0.25f,
                    .gravity = -0.12f,
                    .drag = 1.2f};
    // The part per metre adds to the part per second, so a moving tire smokes more than one
    // spinning on the spot.
    smoke.Emission() = {.rateOverTime = 60, .rateOverDistance = 3};
    smoke.Shape() = {.radius = 0.2f, .coneAngle = everyDirection};
    Billow(smoke, 3.5f);
}

void AddDust(std::string name, Material cloud, const Color& color, float lifetime) {
    ParticleSystem& dust = NewTemplate(std::move(name), cloud);
    // `lifetime` is the longest life and the shortest is 60% of it: gravel's 1.5 s gives 0.9 to
    // 1.5 s.
    dust.Main() = {.maxParticles = 50,
                   .lifetime = {0.6f * lifetime, lifetime},
                   .speed = {0.3f, 1.2f},
                   .size = {0.45f, 0.7f},
                   .color = color,
                   .inheritedVelocity = 0.55f,
                   .gravity = -0.1f,
                   .drag = 1.5f};
    dust.Emission() = {.rateOverTime = 12, .rateOverDistance = 1.1f};
    dust.Shape() = {.radius = 0.15f, .coneAngle = everyDirection};
    Billow(dust, 3);
}

/// What a bare rim digs out of soft ground.
void AddClods() {
    ParticleSystem& clods =
        NewTemplate("Clods", NewMaterial("Clod", {.blend = host::Blend::Alpha}, host::shaders::particle));
    clods.Main() = {.maxParticles = 60,
                    .lifetime = {0.3f, 0.6f},
                    .speed = {1.5f, 4},
                    .size = {0.06f, 0.13f},
                    .color = Rgb(0x3B2E1F),
                    .inheritedVelocity = 0.6f,
                    .gravity = 1};
    clods.Emission() = {.rateOverTime = 60, .rateOverDistance = 8};
    clods.Shape().coneAngle = everyDirection;
    clods.VelocityOverLifetime().enabled = true;
}

void AddTireBurst(Material cloud) {
    ParticleSystem& burst = NewTemplate("TireBurst", cloud);
    burst.Main() = {.duration = 0.3f,
                    .maxParticles = 24,
                    .lifetime = {0.6f, 1.2f},
                    .speed = {2, 6},
                    .size = {0.35f, 0.6f},
                    .color = Rgb(0x77777A, 0.7f),
                    .drag = 4};
    // The burst equals maxParticles and the rate is 0, so a single puff uses up the whole
    // allowance and nothing trickles after it. Raising the burst alone would gain nothing.
    burst.Emission() = {.rateOverTime = 0, .burst = 24};
    burst.Shape() = {.radius = 0.2f, .coneAngle = everyDirection};
    Billow(burst, 3);

    // It blows away the smoke that the tire was making.
    host::ParticleForceField& blast =
        Register(host::SceneObject::CreateTemplate("TireBlast")->AddComponent<host::ParticleForceField>());
    blast.SetRange(2.5f);
    blast.SetPush(14);
}

} // namespace

void RegisterEffectTemplates() {
    // Made once and shared, so a change to this material shows in all the smoke and dust.
    const Material cloud =
        NewMaterial("Cloud", {.colorMap = NewPuffTexture(), .blend = host::Blend::Alpha}, host::shaders::particle);

    AddExhaustSmoke(cloud);
    AddFlame("ExhaustFlame", {1, 0.42f, 0.1f}, 0.65f, 0.12f);
    // Longer than the exhaust flame, and with a duration of 1 s in place of 0.12 s.
    AddFlame("NitrousFlame", {0.16f, 0.36f, 1}, 1, 1);
    AddFlameLight();
    AddSparks();

    AddTireSmoke(cloud);
    AddDust("GrassDust", cloud, Rgb(0xA8A070, 0.3f), 0.9f);
    AddDust("GravelDust", cloud, Rgb(0xE4D6BC, 0.5f), 1.5f);
    AddDust("IceSpray", cloud, Rgb(0xF2F8FF, 0.4f), 0.8f);
    AddClods();
    AddTireBurst(cloud);
}

} // namespace content
