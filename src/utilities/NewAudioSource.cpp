/*
 * Creates a scene object, adds an audio source to it and sets the source up before starting
 * playback. If asked to, it also schedules the object's destruction, so the returned reference is
 * then only of use for a limited time.
 */
#include "utilities/NewAudioSource.h"

#include "host/audio/AudioSource.h"
#include "host/scene/SceneObject.h"

namespace Utilities::Utility {

using host::Ref;

Ref<host::AudioSource> NewAudioSource(std::string sourceName, float minDistance, float maxDistance, float volume,
                                      Ref<host::AudioClip> clip, bool loop, bool playNow, bool destroyAfterFinished,
                                      bool mute, Ref<host::Transform> parent, Ref<host::AudioMixerGroup> mixer,
                                      bool spatialize) {
    const Ref<host::SceneObject> object = host::SceneObject::Create(std::move(sourceName), parent);
    const Ref<host::AudioSource> source = object->AddComponent<host::AudioSource>();
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->SetVolume(volume);
    source->SetMute(mute);
    source->SetClip(clip);
    // A looping sound would be cut off when its object is destroyed, so destruction overrides
    // looping.
    source->SetLoop(loop && !destroyAfterFinished);
    source->SetMixerGroup(mixer);
    source->SetSpatialize(spatialize);
    // A blend of 0 plays without position and 1 is fully positional. One distance other than 0 is
    // enough: 0 and 10 give 1.
    source->SetSpatialBlend(minDistance == 0.0f && maxDistance == 0.0f ? 0.0f : 1.0f);
    source->SetPlayOnAwake(playNow);
    if (playNow)
        source->Play();

    // Long enough for a clip whose pitch is lowered afterwards.
    constexpr float lifetimeInClips = 5.0f;
    // The delay runs from this call, even when playback has not been started. A clip of 2 seconds
    // gives 10, which still covers a pitch of 0.2. Without a clip there is nothing to wait for, so
    // the delay is 0.
    if (destroyAfterFinished)
        host::Destroy(object, clip ? clip->Length() * lifetimeInClips : 0.0f);
    return source;
}

} // namespace Utilities::Utility
