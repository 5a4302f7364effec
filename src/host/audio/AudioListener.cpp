/*
 * Appends enabled listeners to `AudioScene`'s list, so its front is the longest enabled.
 */
#include "host/audio/AudioListener.h"

#include "host/audio/AudioScene.h"

namespace host {

void AudioListener::OnEnable() {
    AudioScene::Get().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioScene::Get().listeners, this);
}

} // namespace host
