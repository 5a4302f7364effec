// Nitrous and forced induction.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleVFXSheet.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/Utility.h"

namespace Trevant::Core {

using Base::VehicleCharger;

namespace {

/// An amount within its container; none when it is not a number.
float Contained(float amount, float capacity) {
    return Utility::Min(Utility::Max(amount, 0.0f), capacity);
}

// A stock charger counts as 1, so that as a factor in AspirationBoost it leaves the boost
// unchanged.
float FullBoost(const VehicleCharger& charger) {
    return charger.IsStock() ? 1 : charger.MaximumBoost();
}

/// The boost of a charger that builds its pressure with the engine's speed.
float BoostAt(const VehicleCharger& charger, float idleRPM, float rpm) {
    // With a minimum of 0.4, a full boost of 1.2, idle at 1000 and inertia at 5000 RPM, 3000 RPM
    // lies half-way and gives 0.8.
    return Utility::Lerp(charger.MinimumBoost(), FullBoost(charger),
                         Utility::InverseLerp(idleRPM, charger.InertiaRPM(), rpm));
}

} // namespace

// The flag first says whether NOS may work at all, and ArmNOS then narrows it to whether it fires
// in this step. At a standstill neither helper runs, so nothing refills either.
void Vehicle::BoostNOS() {
    stats.isNOSActive = Settings()->useNOS && Behaviour()->useNOS && !stats.isStationary;
    if (stats.isNOSActive) {
        ArmNOS();
        BurnOrRefillNOS();
    }
    vfx->EmitNOSFlames(stats.isNOSActive);
}

void Vehicle::ArmNOS() {
    const bool canFire = inputs.Direction == 1 && stats.NOS > 0;
    // Without the getting-ready flag, a held button would start another GetNOSReady at each step
    // of the delay.
    if (inputs.NOS && canFire && !isNOSReady && !isNOSGettingReady) {
        if (Settings()->useNOSDelay)
            StartRoutine(GetNOSReady());
        else
            isNOSReady = true;
    }
    // One press latches the one-shot burn, until BurnOrRefillNOS lets it go at the next bottle or
    // once the burn ends.
    isOneShotNOSActive = Settings()->useOneShotNOS && (isOneShotNOSActive || inputs.NOS);
    stats.isNOSActive = canFire && isNOSReady && (inputs.NOS || (isOneShotNOSActive && stats.bottleNOS > 0));
}

// The button must stay held through the delay: a step that does not fire clears both the one-shot
// latch and the readiness.
host::Routine Vehicle::GetNOSReady() {
    isNOSGettingReady = true;
    sfx->NOSStart();
    co_await host::Seconds{Settings()->useNOSDelay ? Settings()->NOSDelay : 0};
    isNOSGettingReady = false;
    isNOSReady = true;
}

void Vehicle::BurnOrRefillNOS() {
    const BehaviourModule& module = *Behaviour();
    const float bottle = module.NOSCapacity();
    const float allBottles = bottle * module.NOSBottlesCount();
    // Refilling runs at the same rate as burning.
    const float flow = module.NOSConsumption() * host::Time::FixedDeltaTime();

    if (stats.isNOSActive) {
        stats.NOS -= flow;
        NOSRegenerateTimer = 0;
    } else {
        // The timer restarts with each burn and advances only with NOS reload on, so the refill
        // waits for the whole regenerate time first.
        if (stats.NOS < allBottles && NOSRegenerateTimer >= module.NOSRegenerateTime() && inputs.Direction == 1)
            stats.NOS += flow;
        else if (Settings()->useNOSReload)
            NOSRegenerateTimer += host::Time::FixedDeltaTime();
        isNOSReady = false;
        isOneShotNOSActive = false;
    }
    stats.NOS = Contained(stats.NOS, allBottles);

    // With bottles of 5, a supply of 7.5 leaves 2.5 in the current one. At 10 the remainder is 0
    // although that bottle is full, hence the special case below.
    const float remainder = std::fmod(stats.NOS, bottle);
    const float inBottle = Contained(remainder == 0 ? bottle : remainder, bottle);
    if (inBottle > stats.bottleNOS)
        isOneShotNOSActive = false; // the next bottle has begun
    stats.bottleNOS = inBottle;

    // Progressive NOS weakens as its bottle empties: 2.5 left of 5 gives half the boost.
    const float pressure = Settings()->useProgressiveNOS ? inBottle / bottle : 1;
    stats.NOSBoost = stats.isNOSActive ? module.NOSBoost() * pressure : 0;
}

void Vehicle::AspirationBoost() {
    if (!Behaviour()->IsTurbocharged() && !Behaviour()->IsSupercharged())
        return;

    const VehicleCharger* turbo = Turbocharger();
    const VehicleCharger* blower = Supercharger();
    const float idleRPM = Engine()->MinimumRPM();

    if (turbo) {
        const float spoolRate = 10 * static_cast<int>(turbo->TurboCount()) / turbo->ChargerSize();
        // A turbo lags behind the pedal, less so with more turbos and more so with a larger
        // charger. Without one the boost follows the pedal at once.
        stats.engineBoost = Utility::Lerp(stats.engineBoost, inputs.Fuel, host::Time::FixedDeltaTime() * spoolRate);
    } else {
        stats.engineBoost = inputs.Fuel;
    }

    // The factors go into a separate value, as the spooled one carries over to the next step and
    // would otherwise be multiplied again each time. With both chargers they compound: 1.5 and 1.2
    // make 1.8.
    engineBoost = stats.engineBoost;
    if (turbo)
        engineBoost *= BoostAt(*turbo, idleRPM, stats.engineRPM);
    if (blower)
        engineBoost *= blower->SuperchargerType() == VehicleCharger::Supercharger::Centrifugal
                           ? BoostAt(*blower, idleRPM, stats.engineRPM)
                           : FullBoost(*blower);
}

} // namespace Trevant::Core
