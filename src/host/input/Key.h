#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// clang-format off
/// A key by its physical position, named after what a US keyboard prints on it. Input maps store these numbers.
enum class Key : std::int32_t {
    None = 0,
    Space = 1, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket, RightBracket,
    Minus, Equals,
    A = 15, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1 = 41, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    LeftShift = 51, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta, ContextMenu,
    Escape = 60, LeftArrow, RightArrow, UpArrow, DownArrow, Backspace, PageDown, PageUp, Home, End, Insert, Delete,
    CapsLock = 72, NumLock, PrintScreen, ScrollLock, Pause,
    NumpadEnter = 77, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod, NumpadEquals,
    Numpad0 = 84, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    F1 = 94, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    OEM1 = 106, OEM2, OEM3, OEM4, OEM5,
    IMESelected = 111,

    AltGr = RightAlt,
    LeftWindows = LeftMeta, LeftApple = LeftMeta, LeftCommand = LeftMeta,
    RightWindows = RightMeta, RightApple = RightMeta, RightCommand = RightMeta,
};
// clang-format on

constexpr int keyCount = static_cast<int>(Key::IMESelected) + 1;

/// The enumerator's first name; empty for a number that is no key.
std::string_view KeyName(Key key);

/// The key with this name, or with this second name.
std::optional<Key> FindKey(std::string_view name);

} // namespace host
