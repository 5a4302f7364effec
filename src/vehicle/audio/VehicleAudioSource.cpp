/*
 * Switches the source on along with its playback and off again once it falls silent. A one-shot
 * play is a routine that spans several frames, and a new request first stops the routines running
 * here, so that two do not compete for the source.
 */
#include "vehicle/audio/VehicleAudioSource.h"

#include "host/assets/Fields.h"

namespace Trevant {

void VehicleAudioSource::PlayAndEnable() {
    source->SetEnabled(true);
    source->Play();
}

void VehicleAudioSource::UnPauseAndEnable() {
    source->SetEnabled(true);
    source->UnPause();
}

void VehicleAudioSource::StopAndDisable() {
    source->Stop();
    source->SetEnabled(false);
}

void VehicleAudioSource::PauseAndDisable() {
    source->Pause();
    source->SetEnabled(false);
}

void VehicleAudioSource::PlayOnceDelayedAndDisable(float delay) {
    StopAllRoutines();
    // A vehicle that is being put away may still be told of a contact.
    if (Owner().ActiveInHierarchy())
        StartRoutine(PlayOnce(delay));
}

// Acts only when the wish and the source's state differ, so that a call in every frame does not
// restart the clip.
void VehicleAudioSource::KeepPlaying(bool playing) {
    if (playing && !source->IsPlaying())
        PlayAndEnable();
    else if (!playing && source->IsPlaying())
        StopAndDisable();
}

void VehicleAudioSource::Describe(host::Fields& fields) {
    fields("source", source);
}

host::Routine VehicleAudioSource::PlayOnce(float delay) {
    if (!source->Clip())
        co_return;
    source->SetEnabled(true);
    if (delay > 0)
        co_await host::Seconds{delay};
    source->Play();
    co_await host::NextFrame();

    // A looping source would not stop by itself, and the wait below would not end.
    const bool loops = source->Loop();
    source->SetLoop(false);
    co_await host::While([this] { return source->IsPlaying(); });
    source->SetLoop(loops);
    source->SetEnabled(false);
}

} // namespace Trevant
