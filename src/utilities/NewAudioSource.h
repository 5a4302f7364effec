#pragma once

#include "utilities/Namespaces.h"

#include "host/scene/Ref.h"

#include <string>

namespace host {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Transform;
} // namespace host

namespace Utilities::Utility {

/// A source on a new object at its parent's origin, positional unless both distances are 0. With
/// `destroyAfterFinished` it never loops, and its object goes after five times the clip's length.
host::Ref<host::AudioSource> NewAudioSource(std::string sourceName, float minDistance, float maxDistance, float volume,
                                            host::Ref<host::AudioClip> clip, bool loop, bool playNow,
                                            bool destroyAfterFinished, bool mute = false,
                                            host::Ref<host::Transform> parent = {},
                                            host::Ref<host::AudioMixerGroup> mixer = {}, bool spatialize = false);

} // namespace Utilities::Utility
