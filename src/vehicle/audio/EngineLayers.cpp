/*
 * Turns a folder of recorded clips into looping sources and drives them from computed state.
 * `PickClips` chooses and orders the clips, and `Build` makes a source with two filters for each.
 * `sources` and `sourcesAccess` are matched by index, so they must grow together.
 * `UpdateCeleration` then copies each state entry onto its source.
 */
#include "vehicle/audio/EngineLayers.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/NumberText.h"
#include "utilities/Numeric.h"

#include "host/assets/Resources.h"
#include "host/audio/AudioFilters.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <ranges>

namespace Trevant::Core {

namespace {

// A part counts only if the whole of it is a number: with '_' as splitter, "V8_3500_02" gives
// 3500, since "V8" fails and 2 is smaller. A name without such a part gives 0. The finite check
// drops "inf" and "nan", which `from_chars` accepts.
float LargestNumberIn(std::string_view name, char splitter) {
    float largest = 0;
    for (const auto part : std::views::split(name, splitter)) {
        float number = 0;
        const char* const end = part.data() + part.size();
        if (std::from_chars(part.data(), end, number).ptr == end && std::isfinite(number))
            largest = std::max(largest, number);
    }
    return largest;
}

} // namespace

std::vector<EngineLayers::CelerationClip> EngineLayers::PickClips(std::string_view folder) {
    const auto found = host::Resources::LoadAll<host::AudioClip>(folder);
    const int count = std::min(static_cast<int>(found.size()), Settings()->maxEngineSFXClips);
    std::vector<CelerationClip> clips;
    for (int i = 0; i < count; ++i) {
        // A single clip takes place 0, which avoids dividing by zero.
        const float place = count < 2 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1);
        // Spreads the picks over the whole list, first and last included: 10 clips with 4 allowed
        // give places 0, 1/3, 2/3 and 1, hence indices 0, 3, 6 and 9.
        const auto clip = found[Utility::RoundToInt(Utility::Lerp(0.0f, static_cast<float>(found.size() - 1), place))];
        clips.push_back({clip, LargestNumberIn(clip->Name(), Settings()->engineSFXNameSplitter)});
    }
    // Stable, so clips with equal speeds stay in the order they were picked.
    std::ranges::stable_sort(clips, CelerationClip::SortComparer());
    return clips;
}

// Appends to both lists, so a second call adds layers rather than replacing the first ones.
void EngineLayers::Build(Vehicle& vehicle, std::string_view folder, std::string_view output, host::Transform& group,
                         const host::Vector3& position, host::Ref<host::AudioMixerGroup> mixerGroup) {
    for (const auto& [clip, rpm] : PickClips(folder)) {
        const auto instance = Utilities::VehicleAudio::NewAudioSource(
            vehicle, fmt::format("{0}Accel{1}SFX", output, Utility::NumberToText(rpm)), clip,
            {.localPosition = position, .minDistance = 5, .maxDistance = 75, .loop = true, .mixerGroup = mixerGroup});
        // Skipped before either list grows, which keeps their indices matched.
        if (!instance)
            continue;
        instance->Transform().SetParent(group, host::Keep::LocalPose);
        // Pitch and distortion stay at zero until the first `UpdateCeleration` brings real values.
        instance->source->SetPitch(0);
        const auto distortion = instance->Owner().AddComponent<host::AudioDistortionFilter>();
        distortion->SetDistortionLevel(0);
        sources.push_back({instance, distortion, instance->Owner().AddComponent<host::AudioLowPassFilter>(), rpm});
        sourcesAccess.push_back({.rpm = rpm});
    }
}

void EngineLayers::UpdateCeleration() const {
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const CelerationSourceAccess& state = sourcesAccess[i];
        host::AudioSource& source = *sources[i].instance->source;
        // A clip whose name gave no speed was stored with 0; its source is kept stopped and the
        // rest of its state ignored.
        if (state.rpm < 1) {
            source.Stop();
            continue;
        }
        source.SetEnabled(state.enabled);
        // Starts the loop only when it is not already running, so repeated updates do not restart
        // it.
        if (state.enabled && !source.IsPlaying())
            source.Play();
        sources[i].distortionFilter->SetDistortionLevel(state.distortionLevel);
        sources[i].lowPassFilter->SetCutoffFrequency(state.cutOffFrequency);
        source.SetVolume(state.volume);
        source.SetPitch(state.pitch);
    }
}

} // namespace Trevant::Core
