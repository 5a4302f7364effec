#pragma once

#include "host/input/KeyCode.h"
#include "host/input/Touchscreen.h"

#include <span>
#include <string_view>

/// The older way to ask the current world's devices: axes and buttons by name (see `NamedAxes`; an unknown name
/// throws), keys by code and mouse buttons by number.
namespace host::LegacyInput {

float Axis(std::string_view name);
/// Without the gliding of the keys.
float RawAxis(std::string_view name);

bool ButtonHeld(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);

bool KeyHeld(KeyCode code);
bool KeyDown(KeyCode code);

/// Numbered as `MouseButton` is; any other number throws.
bool MouseButtonHeld(int button);

/// Whether a key, a mouse button or a gamepad's button went down in this frame.
bool AnyKeyDown();

std::span<const Touch> Touches();

} // namespace host::LegacyInput
