/*
 * Drives the particles and skid marks of one wheel from its slip, temperature, tire health and
 * ground. The constructor builds one set of emitters for each ground in the order of the settings,
 * so a ground index picks its set directly. Each update switches sets if the ground has changed,
 * then adjusts the current emitters, and then starts, extends or ends the current mark. A mark is
 * listed both by its wheel and in a list for the whole world, and either side may destroy it, so
 * empty references are dropped before a list is counted. The burst of a tire runs apart from this,
 * in routines started on the wheel.
 */
#include "vehicle/effects/WheelVFXSheet.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleVisuals.h"
#include "vehicle/effects/VehicleWheelMark.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Numeric.h"

#include "host/graphics/MeshRenderer.h"
#include "host/graphics/ParticleForceField.h"
#include "host/graphics/ParticleSystem.h"
#include "host/scene/WorldLocal.h"
#include "host/system/Errors.h"

#include <deque>

namespace Trevant::Core {

using host::Vector3;
using Utilities::VehicleVisuals;

namespace {

constexpr float fullDustSpeed = 80;   // km/h
constexpr float rimSparkLift = 0.02f; // m above the rim's lowest point

/// Every mark in the world, those of wheels that are gone too, the oldest first.
host::WorldLocal<std::deque<WheelVFXSheet::Mark>> laidMarks;

// Overwrites the orbital motion and speed modifier as well, so that nothing set in the template
// bends or scales the given velocity. The velocity is in the system's own space and turns with it.
void Drive(host::ParticleSystem& system, const Vector3& velocity) {
    host::ParticleVelocity& driven = system.VelocityOverLifetime();
    driven.space = host::Space::Self;
    driven.orbital = driven.orbitalOffset = {};
    driven.linear = velocity;
    driven.speedModifier = 1;
}

/// A wheel keeps its own few marks, but the wheels of many cars, driven for long, would still fill the memory: so the
/// world holds a bounded number, and counts their anchors too, since a mark may have a handful of them or a thousand.
void KeepWithinBounds(std::deque<WheelVFXSheet::Mark>& marks) {
    // Marks destroyed elsewhere leave empty references, which must go before the loops below
    // dereference each entry.
    std::erase_if(marks, [](const WheelVFXSheet::Mark& mark) { return !mark; });
    int anchors = 0;
    for (const WheelVFXSheet::Mark& mark : marks)
        anchors += mark->AnchorsCount();
    // Takes the oldest until both bounds hold. Marks with 20000, 10000 and 5000 anchors make
    // 35000, above 32768, so the first goes and 15000 remain. An emptied list has no anchors left,
    // which ends the loop.
    for (; std::ssize(marks) > WheelVFXSheet::mostMarksInWorld || anchors > WheelVFXSheet::mostAnchorsInWorld;
         marks.pop_front()) {
        // The anchors are subtracted while the mark still exists.
        anchors -= marks.front()->AnchorsCount();
        host::Destroy(marks.front()->Owner());
    }
}

// Ends the whole scene object and not just the component. The member is emptied first, so a second
// call does nothing.
template <class Effect>
void DestroyObjectOf(host::Ref<Effect>& effect) {
    if (const host::Ref<Effect> ended = std::exchange(effect, nullptr))
        host::Destroy(ended->Owner());
}

} // namespace

// Scales the rates of the template and not the current ones, so repeated calls do not add up: 40
// particles/s at 0.5 gives 20 each time. The system must be present.
void WheelVFXSheet::Emitter::SetEmission(float multiplier) const {
    system->Emission().rateOverTime = orgTimeRate * multiplier;
    system->Emission().rateOverDistance = orgDistanceRate * multiplier;
}

void WheelVFXSheet::Emitter::SetPlaying(bool playing) const {
    // An absent system is accepted, which ChangeGround relies on. A system already in the wanted
    // state is left alone, so calling this in every frame does not restart it.
    if (!system || system->IsPlaying() == playing)
        return;
    if (playing)
        system->Play();
    else
        system->Stop();
}

WheelVFXSheet::WheelVFXSheet(VehicleWheel& owner) {
    // Leaves `wheel` empty, which makes IsUsable false and the updates do nothing.
    if (HasInternalErrors() || !owner.VehicleInstance())
        return;
    // Must be set before the loop, as NewEmitter reads it.
    wheel = owner;
    // Without this, the first update would take a healthy tire for one just repaired, since the
    // field starts at 0.
    lastTireHealth = wheel->TireHealth();

    ToolkitSettings& settings = *Settings();
    if (!settings.useParticleSystems)
        return;
    for (const GroundModule& ground : settings.Grounds()) {
        // An entry is added even for a ground without effects, to keep the indices in step with
        // those of the settings.
        GroundEffects& effects = groundEffects.emplace_back();
        effects.particles = NewEmitter(ground.particleEffect, ground.Name() + "ParticleEffect");
        if (settings.useDamage && settings.useWheelHealth) {
            effects.damageLeft = NewEmitter(ground.flatWheelParticleEffect, ground.Name() + "DamageParticleEffect_1");
            effects.damageRight = NewEmitter(ground.flatWheelParticleEffect, ground.Name() + "DamageParticleEffect_2");
        }
    }
}

void WheelVFXSheet::Update() {
    if (!IsUsable())
        return;
    // Comes first, because the choice of emitters and useSpeedEmission below depend on the current
    // ground.
    if (wheel->CurrentGroundIndex() != currentGround)
        ChangeGround();

    // Only crossing zero counts: a fall from 0.3 to 0.1 is no change, but 0.1 to 0 and 0 to 1 are.
    const bool damageStateChanged = (wheel->TireHealth() > 0) != (lastTireHealth > 0);
    lastTireHealth = wheel->TireHealth();

    if (const GroundEffects* effects = CurrentEffects(); effects && Settings()->useParticleSystems) {
        if (effects->particles.system)
            UpdateGroundParticles(effects->particles);
        if (effects->damageLeft.system && effects->damageRight.system)
            UpdateDamageParticles(*effects);
    }
    if (Settings()->useWheelMarks)
        UpdateMarks(damageStateChanged);
}

void WheelVFXSheet::ExplodeTire() {
    if (!IsUsable() || !Settings()->useDamage || !Settings()->useWheelHealth || !wheel->Module()->Model())
        return;

    const host::Transform& model = *wheel->Module()->Model();
    tireExplosion = VehicleVisuals::NewParticleSystem(wheel, Settings()->tireExplosion, "TireExplosionEffect",
                                                      model.Position(), model.Rotation(), false, true, true);
    if (!tireExplosion)
        return;
    wheel->StartRoutine(VehicleVisuals::DestroyParticleSystem(tireExplosion));

    tireExplosionForce = VehicleVisuals::NewParticleSystemForceField(
        wheel, Settings()->tireExplosionForceField, "ExplosionForce", model.Position(), model.Rotation());
    if (tireExplosionForce) {
        // The condition holds its own reference to the burst instead of reading the member, so it
        // does not depend on this sheet.
        wheel->StartRoutine(VehicleVisuals::DestroyParticleSystemForceField(
            tireExplosionForce, [explosion = tireExplosion] { return static_cast<bool>(explosion); }));
    }
}

void WheelVFXSheet::EndTireExplosion() {
    // It would play again on its return, and stay for good.
    DestroyObjectOf(tireExplosion);
    DestroyObjectOf(tireExplosionForce);
}

void WheelVFXSheet::AddGroundMark() {
    // The world's bound may have destroyed some of these, and the oldest is dereferenced below.
    std::erase_if(groundMarks, [](const Mark& mark) { return !mark; });
    currentGroundMark = VFX::VehicleWheelMark::CreateNew(wheel, 0);
    // Nothing has been listed yet, so UpdateMarks simply tries again in the next frame in which a
    // mark is due.
    if (!currentGroundMark)
        return;

    // The list grows by one at a time, so testing for equality is enough to hold it at 32.
    if (std::ssize(groundMarks) == mostMarks) {
        host::Destroy(groundMarks.front()->Owner());
        groundMarks.erase(groundMarks.begin());
    }
    groundMarks.push_back(currentGroundMark);
    laidMarks->push_back(currentGroundMark);
    // The new mark stands at the end of the list, so older ones are given up before it.
    KeepWithinBounds(*laidMarks);
}

bool WheelVFXSheet::UpdateGroundMark(float opacity) {
    return currentGroundMark && currentGroundMark->UpdateMark(wheel, opacity);
}

void WheelVFXSheet::EndGroundMark() {
    // UpdateMarks calls this in each frame without a skid, so having no current mark is the usual
    // case.
    const Mark mark = std::exchange(currentGroundMark, nullptr);
    if (!mark)
        return;

    mark->UpdateMark(wheel, 0);
    if (mark->AnchorsCount() <= 2) {
        mark->renderer->SetEnabled(false);
        host::Destroy(mark->Owner());
        // The world's list keeps its reference until KeepWithinBounds next clears out the empty
        // ones.
        std::erase(groundMarks, mark);
    }
}

void WheelVFXSheet::DestroyGroundMarks() {
    currentGroundMark = nullptr;
    for (const Mark& mark : std::exchange(groundMarks, {})) {
        if (mark)
            host::Destroy(mark->Owner());
    }
}

bool WheelVFXSheet::IsUsable() const {
    return !HasInternalErrors() && wheel && wheel->VehicleInstance();
}

WheelVFXSheet::Emitter WheelVFXSheet::NewEmitter(const Particles& original, const std::string& name) const {
    if (!original)
        return {};
    // A wheel without a model gets its emitters at its own transform.
    const host::Transform& model = wheel->Module()->Model() ? *wheel->Module()->Model() : wheel->Transform();
    return {
        VehicleVisuals::NewParticleSystem(wheel, original, name, model.Position(), model.Rotation(), true, false, true),
        original->Emission().rateOverTime, original->Emission().rateOverDistance};
}

const WheelVFXSheet::GroundEffects* WheelVFXSheet::CurrentEffects() const {
    return currentGround >= 0 && currentGround < std::ssize(groundEffects) ? &groundEffects[currentGround] : nullptr;
}

void WheelVFXSheet::ChangeGround() {
    // The old emitters must stop before currentGround changes, as CurrentEffects looks them up by
    // it.
    if (const GroundEffects* effects = CurrentEffects()) {
        effects->particles.SetPlaying(false);
        effects->damageLeft.SetPlaying(false);
        effects->damageRight.SetPlaying(false);
    }
    // The mark is let go without a fade and stays in the lists; if the wheel still slides,
    // UpdateMarks begins a new one on the new ground.
    currentGroundMark = nullptr;
    currentGround = wheel->CurrentGroundIndex();
    useSpeedEmission = currentGround >= 0 && host::At(Settings()->Grounds(), currentGround).useSpeedEmission;
}

void WheelVFXSheet::UpdateGroundParticles(const Emitter& particles) const {
    const float slip = wheel->TotalSlip();
    if (useSpeedEmission) {
        // Slip 0.2 at 40 km/h gives 0.2 + 0.5 = 0.7 of the template's rates. The system keeps
        // playing even at rest, where the multiplier falls to 0.
        particles.SetEmission(Utility::Clamp01(slip + std::abs(wheel->Speed()) / fullDustSpeed));
        particles.SetPlaying(true);
        return;
    }

    // Only a tire that is hot and still sliding smokes.
    const float threshold = wheel->AverageExtremumSlip();
    // Slip 0.5 at temperature 0.8 gives 0.4 of the template's rates. Slip and temperature must
    // each also reach the same threshold for the system to play.
    particles.SetEmission(Utility::Clamp01(slip * wheel->TireTemperature()));
    particles.SetPlaying(wheel->TireHealth() > 0 && wheel->TireTemperature() >= threshold && slip >= threshold);
}

void WheelVFXSheet::UpdateDamageParticles(const GroundEffects& effects) const {
    // The negated test matches the one in Update, so a health of exactly 0 counts as a bare rim.
    const bool grinds = !(wheel->TireHealth() > 0) && wheel->TotalSlip() > 0;
    for (const Emitter* edge : {&effects.damageLeft, &effects.damageRight}) {
        edge->system->Emission().enabled = true;
        edge->SetEmission(wheel->TotalSlip());
        edge->SetPlaying(grinds);
    }

    host::ParticleSystem& left = *effects.damageLeft.system;
    host::ParticleSystem& right = *effects.damageRight.system;
    left.VelocityOverLifetime().radial = 0;
    // The left sparks fly against the wheel's motion, and the right ones at a fixed speed against
    // its sense of turning, where 0 rpm counts as forwards.
    Drive(left, -wheel->LocalVelocity());
    Drive(right, {0, 0, wheel->RPM() >= 0 ? -1.0f : 1.0f});
    PlaceOnRim(left, -1);
    PlaceOnRim(right, 1);
}

/// Puts a system where one edge of the bare rim meets the ground; `side` is -1 for the left edge and 1 for the right.
void WheelVFXSheet::PlaceOnRim(host::ParticleSystem& system, float side) const {
    const host::Transform& hub = wheel->Transform();
    host::Transform& place = system.Transform();
    const float yaw = wheel->CurrentSteerAngle() - wheel->ToeAngle();
    // The pose is set afresh each time, so the camber and the shift below do not build up over the
    // frames.
    place.SetPositionAndRotation(wheel->PosePosition(), hub.Rotation() * host::Quaternion::AngleAxis(yaw, Vector3::up));
    if (ToolkitSettings::UsingWheelColliderPhysics() && Settings()->useSuspensionAdjustments)
        place.RotateAround(hub.Position() + hub.Up() * (wheel->Radius() / 2),
                           wheel->VehicleInstance()->Transform().Forward(), wheel->CamberAngle());
    // For a wheel 0.2 wide with a rim radius of 0.2, the right edge lies at (0.1, -0.18, 0).
    place.Translate({side * wheel->Width() / 2, rimSparkLift - wheel->RimRadius(), 0});
}

void WheelVFXSheet::UpdateMarks(bool damageStateChanged) {
    const host::WheelHit& hit = wheel->LateHitInfo();
    const float forwardSlip = std::abs(hit.forwardSlip);
    const float sidewaysSlip = std::abs(hit.sidewaysSlip);
    const float forwardExtremumSlip = wheel->CurrentWheelColliderForwardFriction().extremumSlip;
    const float sidewaysExtremumSlip = wheel->CurrentWheelColliderSidewaysFriction().extremumSlip;
    // Slip in either direction is enough. A hit point of exactly zero is treated as no contact,
    // and without a ground useSpeedEmission is false too, so a mark ends in the air.
    const bool isSlipping = currentGround >= 0 && hit.point != Vector3::zero &&
                            (forwardSlip >= forwardExtremumSlip || sidewaysSlip >= sidewaysExtremumSlip);

    // A bare rim marks the ground with another material, so a burst or a repair ends the mark.
    if (!(useSpeedEmission || isSlipping) || damageStateChanged)
        return EndGroundMark();
    if (!currentGroundMark)
        return AddGroundMark();

    // With an extremum of 0.4, a slip of 0.7 gives 0.3 / 0.6 = 0.5. The direction below its
    // extremum gives a negative share, which the maximum discards when the other one slides.
    const float skid = Utility::Max(Utility::InverseLerpUnclamped(forwardExtremumSlip, 1.0f, forwardSlip),
                                    Utility::InverseLerpUnclamped(sidewaysExtremumSlip, 1.0f, sidewaysSlip));
    if (!UpdateGroundMark(useSpeedEmission ? 1 : skid))
        EndGroundMark();
}

} // namespace Trevant::Core
