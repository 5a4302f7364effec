#include "platform/sound/Voice.h"

#include "host/audio/AudioFilters.h"
#include "host/scene/Time.h"

namespace platform {

namespace {

constexpr float speedOfSound = 343.0f;     // m/s
constexpr float fastestRecession = 120.0f; // m/s; anything faster is a jump of the camera or the car
constexpr float recessionLag = 0.1f;       // s
constexpr float slowestPitch = 0.01f;
constexpr float nearSpread = 0.25f;   // share of the minimum distance within which a source surrounds the listener
constexpr float distortionMix = 0.5f; // share of the sound that is distorted at level 1
constexpr float lateJoin = 0.05f;     // s into a sound, past which a voice that takes it up fades in
// A sound card mixes in periods of its own, which may be longer than a frame: a voice that fades out keeps sounding
// until this much has been mixed since, so that the fall is mixed before the stop.
constexpr double shortestFade = 0.04; // s

/// OpenAL's low-pass is a shelf, set by its gain at 5 kHz: give it the gain of a second-order filter there.
float ShelfGain(float cutoff) {
    if (cutoff >= host::AudioLowPassFilter::highestCutoff)
        return 1.0f;
    // The shelf is only half way down at its reference frequency, so the gain is squared.
    const float ratio = 5000.0f / cutoff;
    return 1.0f / (1.0f + ratio * ratio * ratio * ratio);
}

} // namespace

Voice::Voice() {
    alSourcei(output, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(output, AL_MAX_GAIN, 4.0f);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

bool Voice::Follows(const Arrival& arrival) const {
    return source == arrival.source && playCount == arrival.source->PlayCount();
}

void Voice::Follow(const Arrival& arrival, const AlBuffer& clip, const EffectSlots& effects) {
    const host::AudioSource& sound = *arrival.source;
    const float blend = sound.Spatialize() ? 1.0f : sound.SpatialBlend();
    const host::Vector3 offset = arrival.offset * blend;
    const bool starts = !Follows(arrival);
    // A sound that plays once begins as it was made to, unless the voice comes to it late.
    const bool fadesIn = starts && (sound.Loop() || sound.Position() > lateJoin);
    if (starts) {
        Stop();
        source = arrival.source;
        playCount = sound.PlayCount();
        buffer = clip;
        distance = offset.Magnitude();
        recession = 0.0f;
        alSourcei(output, AL_BUFFER, clip.Parameter());
        alSourcef(output, AL_SEC_OFFSET, sound.Position());
    }

    alSourcei(output, AL_LOOPING, sound.Loop());
    alSourcef(output, AL_GAIN, fadesIn ? 0.0f : arrival.gain);
    alSourcef(output, AL_PITCH, host::Max(sound.PlaybackRate() * DopplerShift(offset.Magnitude()), slowestPitch));
    // OpenAL's listener looks along −z.
    alSource3f(output, AL_POSITION, offset.x, offset.y, -offset.z);
    alSourcef(output, AL_SOURCE_RADIUS, host::Max(sound.MinDistance() * nearSpread, 0.0f));
    Filter(arrival, effects);
    if (starts)
        alSourcePlay(output);
}

void Voice::Release(double mixed) {
    if (isFading) {
        if (mixed - releasedAt >= shortestFade)
            Stop();
    } else if (source) {
        alSourcef(output, AL_GAIN, 0.0f);
        source = {};
        isFading = true;
        releasedAt = mixed;
    }
}

void Voice::Stop() {
    if (!source && !isFading)
        return;
    alSourceStop(output);
    alSourcei(output, AL_BUFFER, 0);
    source = {};
    buffer = 0;
    isFading = false;
}

void Voice::Filter(const Arrival& arrival, const EffectSlots& effects) {
    // A source copies the filter's settings when it is handed the filter, so one filter serves all three paths.
    const float distorted = arrival.distortion * distortionMix;
    alFilterf(filter, AL_LOWPASS_GAINHF, ShelfGain(arrival.cutoff));
    alFilterf(filter, AL_LOWPASS_GAIN, 1.0f - distorted);
    alSourcei(output, AL_DIRECT_FILTER, filter.Parameter());
    alFilterf(filter, AL_LOWPASS_GAIN, 1.0f);
    alSource3i(output, AL_AUXILIARY_SEND_FILTER, effects.reverb.Parameter(), 0, filter.Parameter());
    alFilterf(filter, AL_LOWPASS_GAIN, distorted);
    alSource3i(output, AL_AUXILIARY_SEND_FILTER, effects.distortion.Parameter(), 1, filter.Parameter());
}

float Voice::DopplerShift(float newDistance) {
    const float elapsed = host::Time::DeltaTime();
    const float speed = elapsed > 0.0f ? (newDistance - distance) / elapsed : recession;
    distance = newDistance;
    if (std::abs(speed) < fastestRecession)
        recession = host::Lerp(recession, speed, elapsed / recessionLag);
    return speedOfSound / (speedOfSound + recession);
}

} // namespace platform
