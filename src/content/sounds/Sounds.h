#pragma once

#include "content/sounds/Sound.h"

#include <string_view>

namespace content {

/// Synthesises every clip of the game into the resource folder; the same bytes each time.
void WriteSounds();

/// Writes one clip, to a path below "Audio/SFX" without its extension.
void WriteSound(std::string_view path, const Sound& sound);

// The three families of clips.
void WriteEngineSounds();
void WriteTireSounds();
void WriteEffectSounds();

} // namespace content
