#include "vehicle/audio/VehicleAudio.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include <fmt/format.h>

namespace Trevant::Utilities {

host::Ref<VehicleAudioSource> VehicleAudio::NewAudioSource(host::Ref<ToolkitBehaviour> parent, std::string name,
                                                           host::Ref<host::AudioClip> clip, const Setup& setup) {
    if (parent.As<Core::Vehicle>())
        parent = parent->GetComponentInChildren<Core::VehicleChassis>();
    if (!parent || (setup.playOnAwake && !clip))
        return nullptr;

    const auto object = host::SceneObject::Create(std::move(name), GroupUnder(parent->Transform()));
    object->Transform().SetLocalPosition(setup.localPosition);
    const auto wrapper = object->AddComponent<VehicleAudioSource>();
    wrapper->source = object->AddComponent<host::AudioSource>();

    host::AudioSource& source = *wrapper->source;
    source.SetMinDistance(setup.minDistance);
    source.SetMaxDistance(setup.maxDistance);
    source.SetVolume(setup.volume);
    source.SetClip(clip);
    source.SetLoop(setup.loop);
    source.SetMixerGroup(setup.mixerGroup);
    source.SetSpatialBlend(setup.minDistance == 0 && setup.maxDistance == 0 ? 0 : 1);
    source.SetPlayOnAwake(setup.playOnAwake);
    source.SetEnabled(!setup.disableOnAwake);
    if (setup.playOnAwake)
        source.PlayDelayed(setup.playDelay);
    return wrapper;
}

AudioSources VehicleAudio::NewAudioSources(std::span<const host::Ref<host::AudioClip>> clips,
                                           host::Ref<ToolkitBehaviour> parent, std::string_view name,
                                           const Setup& setup) {
    if (!Settings())
        return {};
    AudioSources sources(clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i])
            sources[i] = NewAudioSource(parent, fmt::format("{0}{1}{2}", name, Settings()->engineSFXNameSplitter, i),
                                        clips[i], setup);
    }
    return sources;
}

host::Routine VehicleAudio::DestroyAudioSource(host::Ref<host::AudioSource> source) {
    co_await host::While([source] { return source && source->IsPlaying(); });
    if (source)
        host::Destroy(source->Owner());
}

host::Transform& VehicleAudio::GroupUnder(host::Transform& parent, std::string_view name) {
    const auto group = parent.Find(name);
    return group ? *group : host::SceneObject::Create(std::string(name), parent)->Transform();
}

} // namespace Trevant::Utilities
