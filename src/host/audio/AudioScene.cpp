#include "host/audio/AudioScene.h"

#include "host/scene/Time.h"
#include "host/scene/WorldLocal.h"

namespace host {

namespace {

WorldLocal<AudioScene> audioScene;

} // namespace

AudioScene& AudioScene::Get() {
    return *audioScene;
}

float AudioScene::ReverbAt(Vector3 point) const {
    float strongest = 0.0f;
    for (const Ref<AudioReverbZone>& zone : reverbZones)
        strongest = Max(zone->StrengthAt(point), strongest);
    return strongest;
}

void AudioScene::BeginFrame() {
    // A source that was started ahead of its waking may go without ever being disabled.
    std::erase(playing, nullptr);
    // Backwards, since a source that ends leaves the list.
    for (std::size_t i = playing.size(); i-- > 0;)
        playing[i]->Advance(Time::DeltaTime());
}

} // namespace host
