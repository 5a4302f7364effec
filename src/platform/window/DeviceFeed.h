#pragma once

#include "host/math/Vector2.h"

union SDL_Event;

namespace platform {

/// Passes an event of the keyboard, the mouse or the touch screen to the current world's devices, and ignores any
/// other. While the game behaves as on a phone, the mouse is a finger. SDL measures the mouse in points, of which the
/// window has `windowSize`; the screen may have more pixels than that.
void FeedDevices(const SDL_Event& event, host::Vector2 windowSize);

} // namespace platform
