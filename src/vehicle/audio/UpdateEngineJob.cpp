#include "vehicle/audio/UpdateEngineJob.h"

#include "vehicle/catalogue/VehicleEngineAccess.h"
#include "vehicle/physics/records/InputsAccess.h"
#include "vehicle/physics/records/StatsAccess.h"

#include "utilities/Numeric.h"

#include "host/audio/AudioFilters.h"

#include <numeric>

namespace Trevant::Core {

using Base::EngineCelerationType;
using Base::EngineOutputType;

namespace {

constexpr float openCutoff = host::AudioLowPassFilter::highestCutoff;
constexpr std::size_t trendFrames = 10;

} // namespace

void UpdateEngineJob::Execute() {
    const Base::EngineAudioAccess& audio = engine.audio;
    accelRPMLowPassFreq = AccelLowPassFreq();
    const float accelFactor = AccelFactor();
    hasDoubleOutputs = !isElectric && audio.outputs == EngineOutputType::EngineAndExhaust;
    lowPassFreq = Utility::Lerp(audio.decelLowPassFrequency * (stats.isEngineRunning ? 1 : 0.5f), accelRPMLowPassFreq,
                                accelFactor);
    engineExhaustFactor = ListenerPlace();
    distortionLevel = isElectric ? 0 : Utility::Lerp(audio.overRPMDistortion, audio.maxRPMDistortion, accelFactor);

    const float revs = Utility::InverseLerp(engine.minimumRPM, engine.overRevRPM, stats.engineRPM);
    const float speedVolume =
        Utility::Clamp01(stats.engineRPM / engine.minimumRPM) * Utility::Lerp(audio.lowRPMVolume, 1.0f, revs);
    if (audio.outputs != EngineOutputType::Exhaust)
        UpdateOutput(engineAccelerationSources, engineDecelerationSources, speedVolume * SFXVolume * engineVolume,
                     false);
    if (!isElectric && audio.outputs != EngineOutputType::Engine)
        UpdateOutput(exhaustsAccelerationSources, exhaustsDecelerationSources, speedVolume * SFXVolume * exhaustVolume,
                     true);
}

float UpdateEngineJob::AccelLowPassFreq() const {
    const Base::EngineAudioAccess& audio = engine.audio;
    if (!(audio.useAccelLowPass && audio.accelLowPassFrequency < openCutoff && audio.accelLowPassRPMEnd > 0))
        return openCutoff;
    const float lowPassMaximumRPM = Utility::Lerp(engine.minimumRPM, engine.redlineRPM, audio.accelLowPassRPMEnd);
    const float rpmLowPassFreqFactor = Utility::InverseLerp(engine.minimumRPM, lowPassMaximumRPM, stats.engineRPM);
    const float accelLowPassFreq = Utility::Lerp(audio.accelLowPassFrequency, openCutoff, rpmLowPassFreqFactor);
    return audio.useLowPassDamping
               ? Utility::Lerp(accelRPMLowPassFreq, accelLowPassFreq, deltaTime * audio.lowPassDamping)
               : accelLowPassFreq;
}

/// The throttle, and as much again while the engine speed is rising.
float UpdateEngineJob::AccelFactor() {
    std::vector<float>& trend = previousRPMDifferences;
    if (trend.size() == trendFrames)
        trend.erase(trend.begin());
    trend.push_back((stats.engineRPM - oldEngineRPM) * Utility::Clamp01(stats.engineRPM - engine.minimumRPM));
    const float mean = std::accumulate(trend.begin(), trend.end(), 0.0f) / static_cast<float>(trend.size());
    return inputs.Fuel + Utility::Clamp01(mean / stats.engineRPMInertia);
}

float UpdateEngineJob::ListenerPlace() const {
    const host::Vector3 span = exhaustsCenter - engineCenter;
    if (!hasDoubleOutputs || !listener || span.SqrMagnitude() == 0)
        return 1;
    return Utility::Clamp01(host::Dot(listenerLocalPosition - engineCenter, span) / span.SqrMagnitude());
}

void UpdateEngineJob::UpdateOutput(Layers acceleration, Layers deceleration, float volume, bool exhaustSource) const {
    const bool separatedCelerations = engine.audio.celerationType == EngineCelerationType::Separated;
    const float load = separatedCelerations ? inputs.RawFuel : 1;
    for (int i = 0; i < std::ssize(acceleration); ++i)
        UpdateCeleration(acceleration, i, volume * load, exhaustSource);
    for (int i = 0; i < std::ssize(deceleration); ++i)
        UpdateCeleration(deceleration, i, volume * (1 - load), exhaustSource);
}

void UpdateEngineJob::UpdateCeleration(Layers sources, int index, float volume, bool exhaustSource) const {
    auto& layer = sources[index];
    if (layer.rpm < 1)
        return;
    layer.cutOffFrequency = lowPassFreq;
    layer.distortionLevel = distortionLevel;
    layer.pitch = stats.engineRPM / layer.rpm;
    layer.enabled = stats.isEngineRunning;
    if (!layer.enabled)
        return;

    const int last = static_cast<int>(sources.size()) - 1;
    layer.volume = volume;
    if (last == 0)
        return;

    // Layer -1 stands for an engine at rest, and past the last layer nothing takes over.
    const auto progress = [&](int from, int to) {
        const float start = from < 0 ? 0 : sources[from].rpm;
        return to > last ? 0 : Utility::Clamp01((stats.engineRPM - start) / (sources[to].rpm - start));
    };
    // A layer starts playing one layer early, so that it is there when it fades in.
    const int earliest = index < 2 ? index - 1 : index - 2;
    const int latest = index == 1 ? host::Min(last, 3) : index + 2;
    layer.enabled = last == 1 || !host::Approximately(progress(earliest, index) - progress(index, latest), 0);
    layer.volume *= layer.enabled ? progress(index - 1, index) - progress(index, index + 1) : 0;
    if (hasDoubleOutputs)
        layer.volume *= 0.5f + 0.5f * Utility::Clamp01(exhaustSource ? engineExhaustFactor : 1 - engineExhaustFactor);
}

} // namespace Trevant::Core
