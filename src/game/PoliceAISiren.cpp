/*
 * Runs a siren and two sets of lamps on an AI vehicle. Restart() checks the vehicle and the clips,
 * builds the sound sources and wakes the component; a failed check leaves it asleep, and OnFrame()
 * then does nothing. Calculations() has to come first in a frame, because the audio and lamp steps
 * only follow the flags that it leaves behind.
 */
#include "game/PoliceAISiren.h"

#include "vehicle/internal/ToolkitDebug.h"

#include "inputs/InputsManager.h"

#include "host/assets/Fields.h"

#include <fmt/format.h>

#include <cmath>

namespace Trevant::Demo {

void PoliceAISiren::Initialize() {
    currentSource = nullptr;
    // The list is moved out first, so the member is already empty while the owners are destroyed,
    // and a second call finds nothing to destroy.
    for (const auto& source : std::exchange(sirenSources, {})) {
        if (source)
            host::DestroyNow(source->Owner());
    }
    // PlayNextClip() adds 1 before it reads the list, so -1 makes it begin with clip 0.
    currentSirenClipIndex = -1;
}

void PoliceAISiren::Restart() {
    // Asleep from the start, so that each early return below leaves it inert. `isSirenOn` is not
    // reset: a siren that was on begins again with the first clip.
    SetAwaken(false);
    Initialize();

    const host::Ref<Core::Vehicle> vehicle = Base();
    if (!vehicle || !vehicle->IsAI() || !vehicle->ActiveAIBehaviour()) {
        ToolkitDebug::Error("The `Police AI` component has to have a `Vehicle` and/or a `Vehicle AI` component "
                            "attached to the same GameObject!",
                            Owner(), false);
        return;
    }
    if (sirenClips.empty()) {
        ToolkitDebug::Warning(
            fmt::format(
                "We couldn't start the `Police AI` component for \"{}\" because the `Siren Clips` list is empty!",
                Name()),
            Owner(), false);
        return;
    }

    const host::Bounds& bounds = vehicle->Bounds();
    const host::Vector3 roof = bounds.center + host::Vector3::up * bounds.extents.y;
    // Full level out to 15 m, and falling with the distance beyond, as a car's own sounds do. Full out to 50 m, it
    // sounded nearly the same wherever the patrol was, up to where it stopped being heard at all.
    sirenSources = Utilities::VehicleAudio::NewAudioSources(
        sirenClips, vehicle, "siren",
        {.localPosition = roof, .minDistance = 15, .maxDistance = 150, .volume = 1, .mixerGroup = sirenClipsMixer});
    SetAwaken(true);
}

void PoliceAISiren::OnFrame() {
    if (!Awaken())
        return;
    Calculations();
    UpdateAudio();
    UpdateLightRenderers(blueLightRenderers, blueLightsOn, lastBlueLightsOn);
    UpdateLightRenderers(redLightRenderers, redLightsOn, lastRedLightsOn);
}

void PoliceAISiren::Calculations() {
    if (::Utilities::Inputs::InputsManager::InputKeyDown(sirenKey))
        Switch();

    // The cycle has eight parts. Every other one is dark; the first half is blue's and the second is red's.
    const double cycles = host::Time::PreciseNow() / (sirenPeriod != 0 ? sirenPeriod : 1);
    // With a period of 0.5 s, 10.3 s is 20.6 cycles and a phase of 0.6; the remainder by 0.25 is
    // 0.1, below 0.125, so red is lit. At 10.35 s the phase is 0.7, the remainder 0.2, and both
    // are dark.
    const double phase = cycles - std::floor(cycles);
    const bool flashes = isSirenOn && std::fmod(phase, 0.25) < 0.125;
    blueLightsOn = flashes && phase < 0.5;
    redLightsOn = flashes && phase >= 0.5;
}

void PoliceAISiren::UpdateAudio() {
    const host::Ref<host::AudioSource> audio = currentSource ? currentSource->source : nullptr;
    if (audio && audio->IsPlaying()) {
        if (!isSirenOn)
            currentSource->PauseAndDisable();
    } else if (isSirenOn) {
        // A position strictly inside the clip means that it was paused, and it goes on from there.
        // At 0 or at the full length it has ended or not begun, and the next clip starts.
        if (audio && audio->Position() > 0 && audio->Position() < audio->Clip()->Length())
            currentSource->UnPauseAndEnable();
        else
            PlayNextClip();
    }
}

void PoliceAISiren::PlayNextClip() {
    // A missing clip has no source.
    const int count = static_cast<int>(sirenSources.size());
    // Tries each index at most once, so a list of nothing but missing clips ends the loop. With
    // the middle one of three missing, index 0 is followed by 2.
    for (int tried = 0; tried < count; ++tried) {
        currentSirenClipIndex = (currentSirenClipIndex + 1) % count;
        currentSource = sirenSources[currentSirenClipIndex];
        if (currentSource) {
            currentSource->PlayAndEnable();
            return;
        }
    }
}

void PoliceAISiren::UpdateLightRenderers(const LightRenderers& lamps, bool state, bool& lastState) {
    // Materials are written only on a change, so lamps that are replaced while the state holds are
    // first written at the next change.
    if (state == lastState)
        return;
    for (const LightRenderer& lamp : lamps)
        lamp.Illuminate(state);
    lastState = state;
}

void PoliceAISiren::Describe(host::Fields& fields) {
    fields("sirenClipsMixer", sirenClipsMixer);
    fields("sirenClips", sirenClips);
    fields("blueLightRenderers", blueLightRenderers);
    fields("redLightRenderers", redLightRenderers);
    fields("sirenKey", sirenKey);
    fields("sirenPeriod", sirenPeriod);
}

} // namespace Trevant::Demo
