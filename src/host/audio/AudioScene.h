#pragma once

#include "host/audio/AudioListener.h"
#include "host/audio/AudioReverbZone.h"
#include "host/audio/AudioSource.h"
#include "host/scene/System.h"

#include <span>

namespace host {

/// What there is to hear in the world. It moves the playing sources along, and is what the platform reads.
class AudioScene final : public System {
public:
    AudioScene() : System(Rank::Audio) {}

    static AudioScene& Get();

    std::span<const Ref<AudioSource>> PlayingSources() const { return playing; }
    Ref<AudioListener> Listener() const { return listeners.empty() ? nullptr : listeners.front(); }

    /// The strength of the strongest reverb zone at a point, from 0 to 1.
    float ReverbAt(Vector3 point) const;

private:
    friend class AudioListener;
    friend class AudioReverbZone;
    friend class AudioSource;

    void BeginFrame() override;

    std::vector<Ref<AudioSource>> playing;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<Ref<AudioReverbZone>> reverbZones;
};

} // namespace host
