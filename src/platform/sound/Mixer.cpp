#include "platform/sound/Mixer.h"

#include "host/audio/AudioFilters.h"
#include "host/audio/AudioScene.h"
#include "host/scene/SceneObject.h"

#include <algorithm>

namespace platform {

namespace {

constexpr float masterGain = 0.45f;   // headroom for a dozen sources at once, and a crash near the listener
constexpr float faintestGain = 1e-3f; // −60 dB

float CutoffOn(const host::Component& component) {
    const auto filter = component.GetComponent<host::AudioLowPassFilter>();
    return filter && filter->Enabled() ? filter->CutoffFrequency() : host::AudioLowPassFilter::highestCutoff;
}

float DistortionOn(const host::Component& component) {
    const auto filter = component.GetComponent<host::AudioDistortionFilter>();
    return filter && filter->Enabled() ? filter->DistortionLevel() : 0.0f;
}

void LoadReverb(const AlEffectSlot& slot) {
    const AlEffect effect;
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(effect, AL_REVERB_GAIN, 0.5f);
    alEffectf(effect, AL_REVERB_DECAY_TIME, 2.0f);
    alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, 0.5f);
    alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, effect.Parameter());
}

void LoadDistortion(const AlEffectSlot& slot) {
    // The effect ends in a band-pass, set here to the widest that it allows around an engine's bark. It saturates
    // less the quieter the mix that feeds it, and its gain keeps the distorted sound at about the level of the clean.
    const AlEffect effect;
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_DISTORTION);
    alEffectf(effect, AL_DISTORTION_EDGE, 0.45f);
    alEffectf(effect, AL_DISTORTION_GAIN, 0.4f);
    alEffectf(effect, AL_DISTORTION_LOWPASS_CUTOFF, 6000.0f);
    alEffectf(effect, AL_DISTORTION_EQCENTER, 700.0f);
    alEffectf(effect, AL_DISTORTION_EQBANDWIDTH, 2000.0f);
    alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, effect.Parameter());
}

/// The seconds of sound that the current context's device has mixed since it opened. A sound card mixes on in real
/// time while the game's clock stands still; a recording mixes only as the game's clock goes on.
double MixedSeconds() {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(alcGetContextsDevice(alcGetCurrentContext()), ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
}

} // namespace

Mixer::Mixer() {
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    alListenerf(AL_GAIN, masterGain);
    LoadReverb(effects.reverb);
    LoadDistortion(effects.distortion);
}

void Mixer::Update() {
    const host::AudioScene& scene = host::AudioScene::Get();
    arrivals.clear();
    if (const auto listener = scene.Listener()) {
        CollectArrivals(*listener);
        alAuxiliaryEffectSlotf(effects.reverb, AL_EFFECTSLOT_GAIN, scene.ReverbAt(listener->Transform().Position()));
    }

    // A source that was started again leaves its old playback to fade on the voice that it had.
    const double mixed = MixedSeconds();
    for (Voice& voice : voices)
        if (std::ranges::none_of(arrivals, [&](const Arrival& arrival) { return voice.Follows(arrival); }))
            voice.Release(mixed);
    for (const Arrival& arrival : arrivals)
        VoiceFor(arrival).Follow(arrival, BufferOf(arrival.source->Clip()), effects);
    for (auto entry = clips.begin(); entry != clips.end();) {
        if (entry->second.clip) {
            ++entry;
            continue;
        }
        for (Voice& voice : voices)
            if (voice.Buffer() == entry->second.buffer)
                voice.Stop();
        entry = clips.erase(entry);
    }
}

void Mixer::CollectArrivals(const host::AudioListener& listener) {
    const host::Transform& ears = listener.Transform();
    const float listenerCutoff = CutoffOn(listener);
    for (const host::Ref<host::AudioSource>& source : host::AudioScene::Get().PlayingSources()) {
        if (!source || !source->Clip() || source->Position() < 0.0f || source->PlaybackRate() == 0.0f)
            continue;
        const host::Vector3 offset = ears.InverseTransformDirection(source->Transform().Position() - ears.Position());
        const float gain = source->GainAt(offset.Magnitude());
        if (gain >= faintestGain)
            arrivals.push_back(
                {source, offset, gain, host::Min(CutoffOn(*source), listenerCutoff), DistortionOn(*source)});
    }
    if (arrivals.size() > voiceCount) {
        std::ranges::nth_element(arrivals, arrivals.begin() + voiceCount, std::greater(), &Arrival::gain);
        arrivals.resize(voiceCount);
    }
}

const AlBuffer& Mixer::BufferOf(host::Ref<host::AudioClip> clip) {
    const auto [entry, isNew] = clips.try_emplace(clip->Serial());
    LoadedClip& loaded = entry->second;
    if (isNew) {
        const host::Waveform& data = clip->Data();
        loaded.clip = clip;
        alBufferData(loaded.buffer, data.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.samples.data(),
                     static_cast<ALsizei>(data.samples.size() * sizeof(std::int16_t)), data.sampleRate);
    }
    return loaded.buffer;
}

Voice& Mixer::VoiceFor(const Arrival& arrival) {
    if (const auto own = std::ranges::find_if(voices, [&](const Voice& one) { return one.Follows(arrival); });
        own != voices.end())
        return *own;
    if (const auto free = std::ranges::find_if(voices, &Voice::IsFree); free != voices.end())
        return *free;
    // Every spare voice is fading: one of them is cut short.
    Voice& fading = *std::ranges::find_if(voices, [](const Voice& one) { return !one.Source(); });
    fading.Stop();
    return fading;
}

} // namespace platform
