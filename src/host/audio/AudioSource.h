#pragma once

#include "host/audio/AudioClip.h"
#include "host/audio/AudioMixerGroup.h"
#include "host/scene/Component.h"

namespace host {

/// Plays one clip from its object's position. Playback runs on game time and needs no device: the platform gives
/// a voice to those sources that can be heard, and makes it follow.
///
/// Disabling a source stops it, unless it is paused: then it can be enabled and resumed where it was.
class AudioSource final : public Component {
public:
    Ref<AudioClip> Clip() const { return clip; }
    /// Another clip stops the playback.
    void SetClip(Ref<AudioClip> value);
    Ref<AudioMixerGroup> MixerGroup() const { return mixerGroup; }
    void SetMixerGroup(Ref<AudioMixerGroup> value) { mixerGroup = value; }

    float Volume() const { return volume; }
    /// Limited to [0, 1]; NaN is silence.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    /// Any value is kept; see `PlaybackRate`.
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    bool Spatialize() const { return spatialize; }
    void SetSpatialize(bool value) { spatialize = value; }

    /// From the start. Does nothing without a clip, or while the source is disabled.
    void Play() { PlayDelayed(0.0f); }
    /// The source counts as playing during the delay.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state == State::Playing; }

    /// Seconds into the clip; negative during a delay.
    float Position() const { return static_cast<float>(position); }

    /// Rises with each `Play`, so that a voice can tell a restart.
    std::uint32_t PlayCount() const { return playCount; }

    /// The pitch as it is played: within [0, 8], and 0 for NaN.
    float PlaybackRate() const;

    /// The share of the clip's level that arrives at a distance, with volume and mixer group.
    float GainAt(float distance) const;

    void Describe(Fields& fields) override;

private:
    friend class AudioScene;

    enum class State : std::uint8_t { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void SetState(State value);
    void Advance(float seconds);

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> mixerGroup;
    float volume = 1.0f;
    float pitch = 1.0f;         // playback speed
    float minDistance = 1.0f;   // m; full level within it, then falling with 1 / distance
    float maxDistance = 500.0f; // m; fades away just beyond it
    float spatialBlend = 0.0f;  // 0 is flat, 1 positional
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true; // plays whenever it is enabled
    bool spatialize = false; // positional whatever the blend

    State state = State::Stopped;
    double position = 0.0; // s
    std::uint32_t playCount = 0;
};

} // namespace host
