/*
 * Keeps enabled zones in `AudioScene`'s list, and gives the strength that `ReverbAt` compares.
 */
#include "host/audio/AudioReverbZone.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioScene.h"
#include "host/scene/Transform.h"

namespace host {

float AudioReverbZone::StrengthAt(Vector3 point) const {
    const float distance = Distance(point, Transform().Position());
    if (distance <= minDistance)
        return 1.0f;
    // The radii are swapped to make it fall outwards: between 10 and 15 m, a distance of 12 gives
    // 0.6. Equal radii never get here.
    return distance < maxDistance ? InverseLerp(maxDistance, minDistance, distance) : 0.0f;
}

void AudioReverbZone::Describe(Fields& fields) {
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
}

void AudioReverbZone::OnEnable() {
    AudioScene::Get().reverbZones.emplace_back(this);
}

void AudioReverbZone::OnDisable() {
    std::erase(AudioScene::Get().reverbZones, this);
}

} // namespace host
