// The sounds that an event plays once.

#include "vehicle/audio/SFXSheet.h"

#include "vehicle/audio/AudioMixersModule.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Numeric.h"

#include "host/math/Random.h"

namespace Trevant::Core {

SFXSheet::Source SFXSheet::Pick(const Sources& sources) {
    return sources.empty() ? nullptr : sources[host::Random::Range(0, static_cast<int>(sources.size()))];
}

SFXSheet::Source SFXSheet::PlayOnce(Source source, float volume) {
    if (source) {
        source->source->SetVolume(Settings()->SFXVolume * volume);
        source->PlayOnceAndDisable();
    }
    return source;
}

void SFXSheet::EngineStart() {
    if (engineStartingSource && !HasInternalErrors() && !vehicle->IsElectric() && vehicle->Engine())
        PlayOnce(engineStartingSource, Mixers().EngineVolume() * vehicle->Engine()->Audio().lowRPMVolume);
}

SFXSheet::Source SFXSheet::ExhaustGurgle() {
    return ExhaustBlowout(exhaustBlowoutSources.gurgle);
}

SFXSheet::Source SFXSheet::ExhaustPop() {
    const bool isDiesel = vehicle && vehicle->Engine() && vehicle->Engine()->FuelType() == Base::EngineFuelType::Diesel;
    return isDiesel ? nullptr : ExhaustBlowout(exhaustBlowoutSources.pop);
}

SFXSheet::Source SFXSheet::ExhaustBlowout(const Sources& sources) {
    const ExhaustsBlowoutClipsGroup* clips = sources.empty() ? nullptr : ExhaustBlowoutClips::GetGroup(*vehicle);
    return clips ? PlayOnce(Pick(sources), Mixers().ExhaustEffectsVolume() * clips->Volume()) : nullptr;
}

SFXSheet::Source SFXSheet::GearboxShift(const Sources& sources) {
    if (sources.empty() || HasInternalErrors() || vehicle->Transmission()->Gearbox() != GearboxType::Manual)
        return nullptr;
    return PlayOnce(Pick(sources), Mixers().TransmissionVolume() * Settings()->gearShiftingClips.Volume());
}

void SFXSheet::TurbochargerGearBlowout() {
    if (turbocharger.gearBlowout)
        PlayOnce(turbocharger.gearBlowout, Mixers().TurbochargerVolume());
}

void SFXSheet::TurbochargerFuelBlowout() {
    if (turbocharger.fuelBlowout)
        PlayOnce(turbocharger.fuelBlowout, vehicle->inputs.Fuel * Mixers().TurbochargerVolume());
}

void SFXSheet::TurbochargerRevBlowout() {
    if (turbocharger.revBlowout)
        PlayOnce(turbocharger.revBlowout, Mixers().TurbochargerVolume());
}

void SFXSheet::SuperchargerGearBlowout() {
    if (supercharger.gearBlowout)
        PlayOnce(supercharger.gearBlowout, Mixers().SuperchargerVolume());
}

void SFXSheet::SuperchargerFuelBlowout() {
    if (supercharger.fuelBlowout)
        PlayOnce(supercharger.fuelBlowout, vehicle->inputs.Fuel * Mixers().SuperchargerVolume());
}

void SFXSheet::SuperchargerRevBlowout() {
    if (supercharger.revBlowout)
        PlayOnce(supercharger.revBlowout, Mixers().SuperchargerVolume());
}

bool SFXSheet::HasNOS() const {
    return !vehicle->IsElectric() && Settings()->useNOS && vehicle->Behaviour()->useNOS;
}

SFXSheet::Source SFXSheet::NOSStart() {
    if (NOSSources.starting.empty() || !HasNOS() || !Settings()->useNOSDelay)
        return nullptr;
    return PlayOnce(Pick(NOSSources.starting), Settings()->NOSClips.Volume());
}

void SFXSheet::IndicatorChange() {
    PlayOnce(indicator, 1);
}

void SFXSheet::CarImpact(float relativeVelocityMagnitudeSqr, const host::Vector3& position) {
    if (!HasInternalErrors())
        Impact(impactSources.cars, Settings()->impactClips.cars.Volume(), relativeVelocityMagnitudeSqr, position);
}

void SFXSheet::WallImpact(float relativeVelocityMagnitudeSqr, const host::Vector3& position) {
    if (!HasInternalErrors())
        Impact(impactSources.walls, Settings()->impactClips.walls.Volume(), relativeVelocityMagnitudeSqr, position);
}

void SFXSheet::Impact(const LevelledSourcesGroup& sources, float volume, float speedSqr,
                      const host::Vector3& position) {
    const ToolkitSettings& settings = *Settings();
    const auto progress = [speedSqr](float from, float to) {
        return Utility::InverseLerp(from * from, to * to, speedSqr);
    };
    const float low = progress(0, settings.damageLowVelocity);
    const float medium = progress(settings.damageLowVelocity, settings.damageMediumVelocity);
    const float high = progress(settings.damageMediumVelocity, settings.damageHighVelocity);

    const auto play = [&](const Sources& level, float weight) {
        if (const Source source = PlayOnce(Pick(level), weight * volume))
            source->Transform().SetPosition(position);
    };
    play(sources.low, low - medium);
    play(sources.medium, medium - high);
    play(sources.high, high);
}

} // namespace Trevant::Core
