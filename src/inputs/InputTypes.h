#pragma once

#include "host/input/Key.h"
#include "host/input/Mouse.h"

#include <cstdint>

// The input map stores these numbers: never reorder them.

namespace Utilities::Inputs {

using host::Key;
using host::MouseButton;

/// An axis rests in the middle of its value interval, a button at its start.
enum class InputType : std::int32_t { Axis, Button };

enum class InputAxisType : std::int32_t { Main, Alt };

enum class InputAxisSide : std::int32_t { Positive, Negative };

/// The side that wins while both are held.
enum class InputAxisStrongSide : std::int32_t { None, Positive, Negative, FirstPressing };

/// How a value follows its target. `Jump` is `Smooth`, but snaps to 0 when the direction reverses.
enum class InputInterpolation : std::int32_t { Smooth, Jump, Instant };

enum class InputSource : std::int32_t { Keyboard, Gamepad };

// clang-format off
enum class GamepadBinding : std::int32_t {
    None = 0,
    DpadUp = 1, DpadDown, DpadLeft, DpadRight,
    ButtonNorth = 5, ButtonEast, ButtonSouth, ButtonWest,
    LeftStickButton = 9, LeftStickUp, LeftStickRight, LeftStickDown, LeftStickLeft,
    RightStickButton = 14, RightStickUp, RightStickRight, RightStickDown, RightStickLeft,
    LeftShoulder = 19, RightShoulder, LeftTrigger, RightTrigger,
    StartButton = 23, SelectButton,
};
// clang-format on

constexpr int gamepadBindingCount = static_cast<int>(GamepadBinding::SelectButton) + 1;

} // namespace Utilities::Inputs
