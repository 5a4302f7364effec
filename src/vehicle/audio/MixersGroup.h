#pragma once

#include "host/scene/Ref.h"

namespace host {
class AudioMixerGroup;
} // namespace host

namespace Trevant::Utilities {

/// The settings' mixer groups, to which a sound falls back when its vehicle names none.
struct MixersGroup {
    host::Ref<host::AudioMixerGroup> chargersEffects;
    host::Ref<host::AudioMixerGroup> exhaustEffects;
    host::Ref<host::AudioMixerGroup> transmission;
    host::Ref<host::AudioMixerGroup> brakeEffects;
    host::Ref<host::AudioMixerGroup> supercharger;
    host::Ref<host::AudioMixerGroup> turbocharger;
    host::Ref<host::AudioMixerGroup> wheelEffects;
    host::Ref<host::AudioMixerGroup> NOS;
    host::Ref<host::AudioMixerGroup> environmentalEffects;

    void Describe(host::Fields& fields);
};

/// The mixer groups of one catalogue engine.
struct EngineMixersGroup {
    host::Ref<host::AudioMixerGroup> engine;
    host::Ref<host::AudioMixerGroup> exhaust;

    void Describe(host::Fields& fields);
};

} // namespace Trevant::Utilities
