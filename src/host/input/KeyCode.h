#pragma once

#include "host/input/Key.h"

namespace host {

// clang-format off
/// The older numbering of the keys, in which a printable key has the code of its unshifted character.
enum class KeyCode : std::int32_t {
    None = 0, Backspace = 8, Tab = 9, Enter = 13, Pause = 19, Escape = 27, Space = 32, Quote = 39, Comma = 44,
    Minus = 45, Period = 46, Slash = 47, Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash = 92,
    RightBracket = 93, Backquote = 96, Delete = 127,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Numpad0 = 256, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadPeriod = 266, NumpadDivide, NumpadMultiply, NumpadMinus, NumpadPlus, NumpadEnter, NumpadEquals,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NumLock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightCtrl, LeftCtrl, RightAlt, LeftAlt,
    RightCommand = 309, LeftCommand, LeftWindows, RightWindows, AltGr,
    PrintScreen = 317,
};
// clang-format on

/// The key that a code stands for; `Key::None` for every number that is not listed above.
Key KeyOf(KeyCode code);

} // namespace host
