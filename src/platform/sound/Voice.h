#pragma once

#include "host/audio/AudioSource.h"
#include "host/math/Vector3.h"
#include "platform/sound/OpenAl.h"

namespace platform {

/// How one source arrives at the listener in this frame.
struct Arrival {
    host::Ref<host::AudioSource> source;
    host::Vector3 offset; // m, in the listener's axes
    float gain = 0.0f;
    float cutoff = 0.0f;     // Hz
    float distortion = 0.0f; // 0 to 1
};

/// The effects that all voices share.
struct EffectSlots {
    AlEffectSlot reverb;
    AlEffectSlot distortion;
};

/// One OpenAL source, lent to an audible source of the scene and made to follow it.
class Voice {
public:
    Voice();

    /// Empty while the voice is free.
    host::Ref<host::AudioSource> Source() const { return source; }

    /// Starts the clip where the source is in it, unless this very playback is running already.
    void Follow(const Arrival& arrival, const AlBuffer& clip, const EffectSlots& effects);
    void Release();

private:
    void Filter(const Arrival& arrival, const EffectSlots& effects);
    float DopplerShift(float newDistance);

    AlSource output;
    AlFilter filter;
    host::Ref<host::AudioSource> source;
    std::uint32_t playCount = 0;
    bool isInUse = false;
    float distance = 0.0f;  // m
    float recession = 0.0f; // m/s, smoothed
};

} // namespace platform
