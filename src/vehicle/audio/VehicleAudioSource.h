#pragma once

#include "vehicle/core/ToolkitBehaviour.h"

#include "host/audio/AudioSource.h"

namespace Trevant {

/// Plays the audio source on its object, and keeps it disabled whenever it is silent. Made by `VehicleAudio`.
class VehicleAudioSource final : public ToolkitBehaviour {
public:
    void PlayAndEnable();
    void UnPauseAndEnable();
    void StopAndDisable();
    void PauseAndDisable();

    /// Plays the clip through once, even if it loops, in place of any such play that is under way.
    void PlayOnceAndDisable() { PlayOnceDelayedAndDisable(0); }
    void PlayOnceDelayedAndDisable(float delay);

    /// Starts the source or stops it, unless it is so already.
    void KeepPlaying(bool playing);

    void Describe(host::Fields& fields) override;

    host::Ref<host::AudioSource> source;

private:
    void OnCreate() override { source = GetComponent<host::AudioSource>(); }

    host::Routine PlayOnce(float delay);
};

} // namespace Trevant
