// The sounds that follow the vehicle's state from frame to frame.

#include "vehicle/audio/SFXSheet.h"

#include "vehicle/audio/AudioMixersModule.h"
#include "vehicle/audio/UpdateEngineJob.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Utility.h"

#include "host/audio/AudioFilters.h"
#include "host/audio/AudioListener.h"
#include "host/math/Random.h"

namespace Trevant::Core {

namespace {

constexpr float blowoutBoost = 0.5f; // the least spool at which lifting off is heard
constexpr float fullWindSpeed = 100; // km/h

void Sustain(SFXSheet::Source source, float volume, float pitch = 1) {
    if (!source)
        return;
    source->KeepPlaying(true);
    source->source->SetVolume(volume);
    source->source->SetPitch(pitch);
}

void Stop(SFXSheet::Source source) {
    if (source)
        source->KeepPlaying(false);
}

void Silence(const SFXSheet::ChargerSources& charger) {
    for (const SFXSheet::Source& whistle : {charger.idle, charger.active}) {
        if (whistle)
            whistle->source->SetVolume(0);
        Stop(whistle);
    }
}

} // namespace

void SFXSheet::Update() {
    if (HasInternalErrors() || !Listener() || !vehicle || !vehicle->Engine() ||
        std::exchange(frameCount, host::Time::FrameCount()) == host::Time::FrameCount())
        return;
    UpdateEngine();
    if (!vehicle->IsElectric()) {
        UpdateExhaust();
        UpdateChargers();
        UpdateNOS();
    }
    UpdateTransmission();
    UpdateWind();
}

void SFXSheet::UpdateEngine() {
    const float engineRPM = vehicle->stats.engineRPM;
    UpdateEngineJob{.engineAccelerationSources = engineAcceleration.sourcesAccess,
                    .engineDecelerationSources = engineDeceleration.sourcesAccess,
                    .exhaustsAccelerationSources = exhaustsAcceleration.sourcesAccess,
                    .exhaustsDecelerationSources = exhaustsDeceleration.sourcesAccess,
                    .previousRPMDifferences = previousRPMDifferences,
                    .accelRPMLowPassFreq = accelRPMLowPassFreq,
                    .engine = vehicle->engineAccess,
                    .inputs = vehicle->inputs,
                    .stats = vehicle->stats,
                    .isElectric = vehicle->IsElectric(),
                    .listener = true,
                    .listenerLocalPosition =
                        vehicle->Transform().InverseTransformPoint(Listener()->Transform().Position()),
                    .engineCenter = engineCenter,
                    .exhaustsCenter = exhaustsCenter,
                    .SFXVolume = Settings()->SFXVolume,
                    .engineVolume = Mixers().EngineVolume(),
                    .exhaustVolume = Mixers().ExhaustVolume(),
                    .oldEngineRPM = oldEngineRPM == 0 ? engineRPM : oldEngineRPM,
                    .deltaTime = host::Time::DeltaTime()}
        .Execute();
    oldEngineRPM = engineRPM;
    for (const EngineLayers* layers :
         {&engineAcceleration, &engineDeceleration, &exhaustsAcceleration, &exhaustsDeceleration})
        layers->UpdateCeleration();
}

void SFXSheet::UpdateExhaust() {
    BehaviourModule& behaviour = *vehicle->Behaviour();
    if (!vehicle->stats.isEngineRunning || !vehicle->inputs.FuelPedalWasReleased ||
        host::Random::Value() >= behaviour.ExhaustFlameEmissionProbability())
        return;
    const float popRPM = Utility::Min(behaviour.PeakPowerRPM(), behaviour.PeakTorqueRPM());
    const float gurgleRPM = (2 * vehicle->Engine()->MinimumRPM() + popRPM) / 3;
    if (vehicle->stats.engineRPM >= popRPM)
        ExhaustPop();
    else if (vehicle->stats.engineRPM >= gurgleRPM)
        ExhaustGurgle();
}

void SFXSheet::UpdateChargers() {
    const Base::VehicleEngine& engine = *vehicle->Engine();
    const float engineRPM = vehicle->stats.engineRPM;
    const float revs = Utility::InverseLerp(engine.MinimumRPM(), engine.RedlineRPM(), engineRPM);
    const float loudness =
        Utility::Clamp01(engineRPM / engine.MinimumRPM()) * Settings()->SFXVolume * Mixers().ChargersEffectsVolume();

    if (vehicle->Behaviour()->IsTurbocharged() && vehicle->Turbocharger())
        UpdateTurbocharger(revs, loudness);
    else
        Silence(turbocharger);
    if (vehicle->Behaviour()->IsSupercharged())
        UpdateSupercharger(revs, loudness);
    else
        Silence(supercharger);
}

void SFXSheet::UpdateTurbocharger(float revs, float loudness) {
    StatsAccess& stats = vehicle->stats;
    const float spool =
        Utility::InverseLerp(vehicle->Turbocharger()->InertiaRPM(), vehicle->Engine()->RedlineRPM(), stats.engineRPM);
    Sustain(turbocharger.idle, stats.engineBoost * loudness, 1 + revs);
    Sustain(turbocharger.active, spool * loudness, 1 + revs + stats.engineBoost);
    if (!vehicle->inputs.FuelPedalWasReleased)
        return;
    if (stats.isRevLimited) {
        TurbochargerRevBlowout();
        if (!vehicle->Behaviour()->IsSupercharged())
            stats.isRevLimiting = false;
    } else if (stats.engineBoost >= blowoutBoost) {
        TurbochargerFuelBlowout();
    }
}

void SFXSheet::UpdateSupercharger(float revs, float loudness) {
    StatsAccess& stats = vehicle->stats;
    Sustain(supercharger.idle, stats.engineBoost * loudness, 1 + revs);
    Sustain(supercharger.active, (revs + stats.engineBoost) * loudness, 1 + revs);
    if (!vehicle->inputs.FuelPedalWasReleased)
        return;
    if (stats.isRevLimited) {
        SuperchargerRevBlowout();
        stats.isRevLimited = false;
    } else if (stats.engineBoost >= blowoutBoost) {
        SuperchargerFuelBlowout();
    }
}

void SFXSheet::UpdateNOS() {
    if (!HasNOS())
        return;
    if (!vehicle->stats.isNOSActive || !vehicle->IsNOSReady())
        Stop(std::exchange(NOS, nullptr));
    else if (NOS)
        Sustain(NOS, Settings()->SFXVolume * Settings()->NOSClips.Volume());
    else
        NOS = Pick(NOSSources.active);
}

void SFXSheet::UpdateTransmission() {
    const StatsAccess& stats = vehicle->stats;
    const float maximumTargetSpeed =
        stats.targetSpeed * vehicle->Engine()->MaximumRPM() / vehicle->Engine()->OverRevRPM();
    if (stats.isReversing) {
        const float speed = stats.averageMotorWheelsSpeed;
        const float motion = Utility::Clamp01(speed * static_cast<float>(vehicle->inputs.Direction));
        Sustain(reversing, motion * Settings()->SFXVolume * Mixers().TransmissionVolume(),
                Utility::Max(Utility::Min(-speed, maximumTargetSpeed), 0.0f) / stats.targetSpeed);
    } else {
        Stop(reversing);
    }

    if (stats.isReversing || stats.currentGear < vehicle->Transmission()->PlayClipsStartingFromGear() - 1) {
        for (const auto& whine : transmissionWhiningSources)
            Stop(whine.instance);
    } else {
        UpdateWhine(maximumTargetSpeed);
    }
}

void SFXSheet::UpdateWhine(float maximumTargetSpeed) {
    const TransmissionWhineClipsGroup* group = AudioMixersModule::WhineOf(*vehicle);
    if (!group)
        return;
    const StatsAccess& stats = vehicle->stats;
    const float speed = stats.averageMotorWheelsSpeed;
    const bool pastFirstGear = stats.currentGear > vehicle->Transmission()->PlayClipsStartingFromGear() - 1;
    const float onset = pastFirstGear ? 1 : Utility::InverseLerp(stats.minTargetSpeed, stats.targetSpeed, speed);
    const float loudness = Utility::Lerp(1.0f, group->ClutchVolume(), vehicle->inputs.Clutch) * onset *
                           Settings()->SFXVolume * Mixers().TransmissionVolume();
    const float cutoff = Utility::Lerp(group->DecelerationLowPassFrequency(), host::AudioLowPassFilter::highestCutoff,
                                       vehicle->inputs.Fuel);

    const auto& whines = transmissionWhiningSources;
    for (std::size_t i = 0; i < whines.size(); ++i) {
        const float own = whines[i].rpm;
        const float fadeIn = Utility::InverseLerp(i > 0 ? whines[i - 1].rpm : stats.minTargetSpeed, own, speed);
        const float fadeOut = i + 1 < whines.size() ? Utility::InverseLerp(own, whines[i + 1].rpm, speed) : 0;
        Sustain(whines[i].instance, (fadeIn - fadeOut) * loudness,
                Utility::Max(Utility::Min(speed, maximumTargetSpeed), 0.0f) / own);
        whines[i].lowPassFilter->SetCutoffFrequency(cutoff);
    }
}

void SFXSheet::UpdateWind() {
    const float speed = vehicle->stats.currentSpeed;
    if (host::Approximately(speed, 0))
        Stop(wind);
    else
        Sustain(wind, speed / fullWindSpeed);
}

} // namespace Trevant::Core
