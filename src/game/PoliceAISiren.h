#pragma once

#include "game/SirenLightRenderer.h"

#include "vehicle/audio/VehicleAudio.h"
#include "vehicle/core/ToolkitBehaviourExtension.h"
#include "vehicle/physics/Vehicle.h"

#include "host/input/Key.h"

namespace Trevant::Demo {

/// A siren and a flashing light bar, which a key switches on and off. Lives on a vehicle or under it. It sets itself
/// up once, when it is created, and stays inert unless the vehicle has an active AI behaviour by then.
class PoliceAISiren final : public ToolkitBehaviourExtension<Core::Vehicle> {
public:
    using LightRenderer = SirenLightRenderer;
    using Clips = std::vector<host::Ref<host::AudioClip>>;
    using LightRenderers = std::vector<LightRenderer>;

    void Restart();
    /// Destroys the sound sources.
    void Initialize();

    /// Played one after another, round and round.
    const Clips& SirenClips() const { return sirenClips; }
    void SetSirenClips(Clips value) { sirenClips = std::move(value); }
    const LightRenderers& BlueLightRenderers() const { return blueLightRenderers; }
    void SetBlueLightRenderers(LightRenderers value) { blueLightRenderers = std::move(value); }
    const LightRenderers& RedLightRenderers() const { return redLightRenderers; }
    void SetRedLightRenderers(LightRenderers value) { redLightRenderers = std::move(value); }
    bool IsSirenOn() const { return isSirenOn; }
    /// -1 until the first clip starts.
    int CurrentSirenClipIndex() const { return currentSirenClipIndex; }

    void Describe(host::Fields& fields) override;

    host::Ref<host::AudioMixerGroup> sirenClipsMixer;
    host::Key sirenKey = host::Key::H;
    double sirenPeriod = 0.5; // s for two blue flashes and two red ones

private:
    void OnCreate() override { Restart(); }
    void OnFrame() override;

    void Calculations();
    void UpdateAudio();
    void PlayNextClip();
    static void UpdateLightRenderers(const LightRenderers& lamps, bool state, bool& lastState);

    Clips sirenClips;
    LightRenderers blueLightRenderers;
    LightRenderers redLightRenderers;

    Utilities::AudioSources sirenSources; // one for each clip
    host::Ref<VehicleAudioSource> currentSource;
    int currentSirenClipIndex = -1;
    bool isSirenOn = false;
    bool blueLightsOn = false;
    bool redLightsOn = false;
    bool lastBlueLightsOn = false; // as last written to the materials
    bool lastRedLightsOn = false;
};

} // namespace Trevant::Demo
