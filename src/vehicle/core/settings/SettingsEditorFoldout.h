#pragma once

#include "host/assets/Enum.h"

namespace Trevant {

/// A section of the settings: the one that is open in an editor, or the one that a problem check is about.
enum class SettingsEditorFoldout {
    None,
    General,
    AI,
    Behaviour,
    Damage,
    Cameras,
    PlayerInputs,
    EnginesChargers,
    TireCompounds,
    Grounds,
    SFX,
    VFX,
    Editor
};
HOST_ENUM(SettingsEditorFoldout, None, General, AI, Behaviour, Damage, Cameras, PlayerInputs, EnginesChargers,
          TireCompounds, Grounds, SFX, VFX, Editor)

} // namespace Trevant
