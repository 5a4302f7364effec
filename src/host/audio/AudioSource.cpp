/*
 * Runs the playback of a clip as a small state machine. `SetState` keeps `AudioScene`'s list of
 * playing sources in step with the state, and `AudioScene` calls `Advance` on those each frame to
 * move the position along.
 */
#include "host/audio/AudioSource.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioScene.h"
#include "host/math/Scalar.h"

namespace host {

namespace {

constexpr float fastestRate = 8.0f;
constexpr float fadeLength = 10.0f; // m beyond the maximum distance

/// Within [0, top]; NaN gives 0.
float Limit(float value, float top) {
    return value > 0.0f ? Min(value, top) : 0.0f;
}

} // namespace

void AudioSource::SetClip(Ref<AudioClip> value) {
    // The position belongs to the old clip. Setting the same clip again leaves it playing.
    if (value != clip)
        Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = Limit(value, 1.0f);
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend = Limit(value, 1.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !IsActiveAndEnabled())
        return;
    // A delay is a negative position: 2 seconds start at -2, and the clip begins at 0.
    position = -Limit(seconds, infinity);
    ++playCount;
    SetState(State::Playing);
}

void AudioSource::Stop() {
    position = 0.0;
    SetState(State::Stopped);
}

void AudioSource::Pause() {
    if (IsPlaying())
        SetState(State::Paused);
}

void AudioSource::UnPause() {
    if (state == State::Paused && IsActiveAndEnabled())
        SetState(State::Playing);
}

float AudioSource::PlaybackRate() const {
    return Limit(pitch, fastestRate);
}

float AudioSource::GainAt(float distance) const {
    if (mute)
        return 0.0f;
    // With a minimum of 1 m, a distance of 4 gives 0.25.
    const float falloff = distance > minDistance ? minDistance / distance : 1.0f;
    // With a maximum of 500 m, this is 1 up to there, 0.5 at 505 and 0 from 510.
    const float fade = Limit(1.0f - (distance - maxDistance) / fadeLength, 1.0f);
    const float groupGain = mixerGroup ? mixerGroup->Gain() : 1.0f;
    return Limit(volume * groupGain * Lerp(1.0f, falloff * fade, spatialize ? 1.0f : spatialBlend), 4.0f);
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("mixerGroup", mixerGroup);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("spatialBlend", spatialBlend);
    fields("loop", loop);
    fields("mute", mute);
    fields("playOnAwake", playOnAwake);
    fields("spatialize", spatialize);
}

void AudioSource::OnEnable() {
    // A paused source keeps its place, and one that already plays isn't restarted.
    if (playOnAwake && state == State::Stopped)
        Play();
}

void AudioSource::OnDisable() {
    if (IsPlaying())
        Stop();
}

// Only a change into or out of playing touches the list. Playing again while playing must not add
// a second entry, or the source would advance twice a frame.
void AudioSource::SetState(State value) {
    const bool wasPlaying = IsPlaying();
    state = value;
    if (IsPlaying() && !wasPlaying)
        AudioScene::Get().playing.emplace_back(this);
    else if (wasPlaying && !IsPlaying())
        std::erase(AudioScene::Get().playing, this);
}

void AudioSource::Advance(float seconds) {
    // A delay passes at normal speed, even at pitch 0.
    position += seconds * (position < 0.0 ? 1.0f : PlaybackRate());
    const double length = clip ? clip->Data().Duration() : 0.0;
    if (position < length)
        return;
    // The remainder keeps the overshoot: 2.5 s into a 2 s clip becomes 0.5. An empty clip must not
    // get here, as `fmod` by 0 gives NaN.
    if (loop && length > 0.0)
        position = std::fmod(position, length);
    else
        Stop();
}

} // namespace host
