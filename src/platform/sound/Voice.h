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
///
/// A voice never jumps in level: OpenAL glides a change of gain over one update of the mix, but takes the first
/// gain of a playback and a stop at once. So a voice that joins a sound in its middle, or a loop, starts silent and
/// rises in the next update, and a voice that is let go falls silent and stops once the device has mixed the fall.
class Voice {
public:
    Voice();

    /// Empty while the voice is free or fading out.
    host::Ref<host::AudioSource> Source() const { return source; }
    bool IsFree() const { return !source && !isFading; }
    /// Whether the voice plays this very playback of the arrival's source.
    bool Follows(const Arrival& arrival) const;
    /// The clip's buffer while the voice sounds, else 0.
    ALuint Buffer() const { return buffer; }

    /// Starts the clip where the source is in it, unless this very playback is running already.
    void Follow(const Arrival& arrival, const AlBuffer& clip, const EffectSlots& effects);
    /// Fades the voice out; called in later updates, it stops once the fall has been mixed. `mixed` is the device's
    /// clock, the seconds of sound that it has mixed: neither the frame rate nor the game's clock says that.
    void Release(double mixed);
    /// Silences the voice at once.
    void Stop();

private:
    void Filter(const Arrival& arrival, const EffectSlots& effects);
    float DopplerShift(float newDistance);

    AlSource output;
    AlFilter filter;
    host::Ref<host::AudioSource> source;
    std::uint32_t playCount = 0;
    ALuint buffer = 0;
    bool isFading = false;
    double releasedAt = 0.0; // s of the device's clock
    float distance = 0.0f;   // m
    float recession = 0.0f;  // m/s, smoothed
};

} // namespace platform
