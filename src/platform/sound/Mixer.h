#pragma once

#include "platform/sound/Voice.h"

#include <array>
#include <map>

namespace host {
class AudioListener;
}

namespace platform {

/// Lends its voices to the loudest sources of the scene. Lives within an OpenAL context.
///
/// Distance and Doppler shift are worked out here, not by OpenAL: the gain is needed anyway to tell which of a car's
/// fifty sources can be heard.
class Mixer {
public:
    Mixer();

    void Update();

private:
    static constexpr std::size_t voiceCount = 48;
    static constexpr std::size_t spareVoices = 16; // for sounds that fade out while others take their place

    struct LoadedClip {
        host::Ref<host::AudioClip> clip;
        AlBuffer buffer;
    };

    void CollectArrivals(const host::AudioListener& listener);
    const AlBuffer& BufferOf(host::Ref<host::AudioClip> clip);
    Voice& VoiceFor(const Arrival& arrival);

    // The voices use the buffers and the slots, and so come after them.
    std::map<std::uint64_t, LoadedClip> clips;
    EffectSlots effects;
    std::array<Voice, voiceCount + spareVoices> voices;
    std::vector<Arrival> arrivals;
};

} // namespace platform
