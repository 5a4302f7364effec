#pragma once

#include "vehicle/zones/VehicleZone.h"

namespace host {
class AudioReverbZone;
}

namespace Trevant::Base {

enum class AudioZoneType { Reverb };
HOST_ENUM(AudioZoneType, Reverb)

/// A zone in which sound reverberates. A reverb is a sphere, so that of a box is resized in every frame to reach the
/// listener's side of it. Restarts when it is created, and stays inert if the scene has no listener by then.
class VehicleAudioZone : public VehicleZone {
public:
    using AudioZoneType = Base::AudioZoneType;

    static constexpr int executionOrder = 20;

    void Restart();
    /// Made on first use.
    host::Ref<host::AudioReverbZone> ReverbZone();
    float MaxZoneDistanceMultiplier() const { return maxZoneDistanceMultiplier; }
    void SetMaxZoneDistanceMultiplier(float value);
    void RefreshZoneSize();

    void DrawGizmosSelected() override;
    void Describe(host::Fields& fields) override;

    AudioZoneType zoneType = AudioZoneType::Reverb;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    float FullReverbRadius();

    host::Ref<host::AudioReverbZone> reverbZone;
    float maxZoneDistanceMultiplier = 1.25f; // the radius at which the reverb has faded, to that at which it is full
};

} // namespace Trevant::Base
