/*
 * Drives a vehicle's exhaust smoke, flames and flame lights, and the sparks of its collisions.
 * `Update` sets smoke and lights from the engine's state and from the flames that `EmitNOSFlames`
 * and `ShootExhaustFlames` have started. Sparks are listed by the transform that was touched: one
 * is created per transform, and is taken off the list when that contact is destroyed. The smoke,
 * flame and light lists are matched by index, so they must be built together.
 */
#include "vehicle/effects/VehicleVFXSheet.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/Numeric.h"

#include "host/graphics/Light.h"
#include "host/graphics/ParticleSystem.h"
#include "host/math/Random.h"

#include <algorithm>

namespace Trevant::Core {

using Utilities::VehicleVisuals;

namespace {

constexpr std::string_view sparkName = "collision_sparks";

using Systems = std::vector<host::Ref<host::ParticleSystem>>;

// The test for emptiness matters because `all_of` is true for an empty list. A null entry also
// makes the result false.
bool AllPlay(const Systems& systems) {
    return !systems.empty() &&
           std::ranges::all_of(systems, [](const auto& system) { return system && system->IsPlaying(); });
}

/// How brightly the flames of some exhausts burn: 1 once each has half the particles that it can hold.
float Blaze(const Systems& flames, const std::vector<int>& exhausts) {
    // With room for 100 particles, 25 count as 0.5 and 50 or more as 1. A missing or empty flame
    // adds 0 but still counts in the average, so one full flame of two gives 0.5. The list must
    // hold at least one index, as its size is the divisor.
    float sum = 0;
    for (const int index : exhausts) {
        if (const auto& flame = flames[index]; flame && flame->ParticleCount() > 0)
            sum += Utility::Clamp01(2.0f * flame->ParticleCount() / flame->Main().maxParticles);
    }
    return sum / exhausts.size();
}

} // namespace

// Averages the contacts: points at x = 1 and x = 3 give 2. It needs at least one contact, and the
// averaged normal is not brought back to unit length.
void VehicleVFXSheet::CollisionJob::Execute() const {
    // The sums below add to the output, so it has to start from zero.
    output = {};
    for (const host::ContactPoint& contact : contacts) {
        output.point += contact.point;
        output.normal += contact.normal;
    }
    output.point /= contacts.size();
    output.normal /= contacts.size();
}

void VehicleVFXSheet::Update() {
    if (!HasExhaustEffects() || ExhaustHasBrokenOff())
        return;
    UpdateSmoke();
    UpdateFlameLights();
}

void VehicleVFXSheet::EmitNOSFlames(bool emit) {
    if (!HasExhaustEffects() || !vehicle->Behaviour()->useNOS)
        return;
    for (const Particles& flame : NOSFlames) {
        // Skipping flames that are already in the wanted state lets this be called repeatedly
        // without restarting them.
        if (!flame || flame->IsPlaying() == emit)
            continue;
        // Stopping is allowed after the exhaust has broken off, so flames that burned at that
        // moment can still be put out; only starting is barred.
        if (!emit)
            flame->Stop();
        else if (!ExhaustHasBrokenOff())
            flame->Play();
    }
}

void VehicleVFXSheet::ShootExhaustFlames() {
    if (!HasExhaustEffects() || !vehicle->Behaviour()->useExhaustEffects || ExhaustHasBrokenOff())
        return;
    for (const Particles& flame : exhaustFlames) {
        if (flame)
            flame->Play();
    }
}

void VehicleVFXSheet::CreateCollisionSpark(const host::Contact& collision) {
    // A transform that already has a spark gets no second one. The test for points also protects
    // the division in `CollisionJob`.
    if (!vehicle || !collision.transform || collision.points.empty() || !Settings()->collisionSparks ||
        std::ranges::count(collisionSparks, collision.transform, &Spark::touched) > 0)
        return;

    VehicleVisuals::ContactPointAccess middle;
    CollisionJob{collision.points, middle}.Execute();
    const host::Quaternion rotation = Inverse(host::Quaternion::LookRotation(collision.relativeVelocity.Normalized()));
    // `DestroyAllCollisionSparks` finds the systems by this name, so both must use the same
    // constant.
    collisionSparks.push_back(
        {collision.transform, VehicleVisuals::NewParticleSystem(vehicle, Settings()->collisionSparks, sparkName,
                                                                middle.point, rotation, true, true, true)});
}

void VehicleVFXSheet::DestroyCollisionSpark(const host::Ref<host::Transform>& collisionTransform) {
    const auto spark = std::ranges::find(collisionSparks, collisionTransform, &Spark::touched);
    if (!collisionTransform || spark == collisionSparks.end())
        return;

    // The handle is copied because the entry is erased below while the routine still needs the
    // system. The same transform can then get a new spark while the old one is running out.
    if (const Particles system = spark->system)
        vehicle->StartRoutine(VehicleVisuals::DestroyParticleSystem(system, system->Main().duration));
    collisionSparks.erase(spark);
}

void VehicleVFXSheet::DestroyAllCollisionSparks() {
    collisionSparks.clear();
    // Without a vehicle or an effects parent, only the list is cleared.
    if (!vehicle || !vehicle->VFXParent)
        return;
    // Those that were running out are no longer listed.
    for (const auto& effect : vehicle->VFXParent->Children()) {
        if (effect->Name() == sparkName)
            host::Destroy(effect->Owner());
    }
}

// `NOSFlames` stands for the whole exhaust here: while it is empty, smoke, exhaust flames and
// lights are not driven either.
bool VehicleVFXSheet::HasExhaustEffects() const {
    return !NOSFlames.empty() && !HasInternalErrors() && Settings()->useParticleSystems && !vehicle->IsElectric();
}

// The flag tells a lost joint from one that never existed, so an exhaust without a joint does not
// count as broken off.
bool VehicleVFXSheet::ExhaustHasBrokenOff() const {
    return vehicle->exhaustHadJoint && !vehicle->exhaustJoint;
}

void VehicleVFXSheet::UpdateSmoke() {
    const StatsAccess& stats = vehicle->stats;
    for (std::size_t index = 0; index < exhaustSmokes.size(); ++index) {
        const Particles& smoke = exhaustSmokes[index];
        if (!smoke)
            continue;
        if (!stats.isEngineRunning && !stats.isEngineStarting) {
            if (smoke->IsPlaying())
                smoke->Stop();
            continue;
        }

        if (!smoke->IsPlaying())
            smoke->Play();
        // A diesel smokes with the fuel that it cannot turn into power, and coughs while it is cranked.
        const float unburnt =
            Utility::Clamp01(vehicle->inputs.Fuel - stats.rawEnginePower / vehicle->Engine()->Power());
        // The range is mostly negative and clamped to 0, so an even draw gives a cough in about
        // one call of four.
        const float cough = stats.isEngineStarting ? Utility::Clamp01(host::Random::Range(-3.0f, 1.0f)) : 0;
        // Fuel at 0.8 with half of the engine's power leaves 0.3 unburnt, so a running engine
        // smokes at 30% of the original rate. The rate is computed from the stored original, so
        // the factors do not pile up from call to call.
        smoke->Emission().rateOverTime = orgExhaustSmokesEmissionRates[index] * Utility::Clamp01(cough + unburnt);
    }
}

void VehicleVFXSheet::UpdateFlameLights() {
    // Gives 1 when only the nitrous flames play, 0.5 when both kinds do, 0 when neither does and
    // -0.5 when only the exhaust flames do.
    const float nitrous = (AllPlay(NOSFlames) ? 1 : 0) - (AllPlay(exhaustFlames) ? 0.5f : 0);
    for (std::size_t index = 0; index < exhaustLights.size(); ++index) {
        const host::Ref<host::Light>& light = exhaustLights[index];
        if (!light)
            continue;
        // An empty list does not count as playing, so `nitrous` is 0 or 1 here and the light is
        // either black or in the full nitrous colour.
        if (exhaustFlames.empty()) {
            light->SetColor(NOSFlameColor * nitrous);
        } else {
            // The exhausts that this light stands for, as indices into both flame lists.
            const std::vector<int>& exhausts = flameLights[index];
            // Takes the stronger of the two fires instead of their sum, which keeps the factor at
            // 1 or below.
            const float blaze = Utility::Max(Blaze(exhaustFlames, exhausts), Blaze(NOSFlames, exhausts));
            light->SetColor((host::Lerp(exhaustFlameColor, NOSFlameColor, nitrous) * blaze).WithAlpha(1));
        }
    }
}

} // namespace Trevant::Core
