/*
 * Translates between keys and their names. The main table is indexed by the key's number, so its
 * order must match the enumeration; the assertion on its size catches a missing entry but not two
 * that are swapped. Second names live in a table of their own, which only the search by name
 * consults.
 */
#include "host/input/Key.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace host {
namespace {

// clang-format off
constexpr std::string_view names[] = {
    "None", "Space", "Enter", "Tab", "Backquote", "Quote", "Semicolon", "Comma", "Period", "Slash", "Backslash",
    "LeftBracket", "RightBracket", "Minus", "Equals", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5",
    "Digit6", "Digit7", "Digit8", "Digit9", "Digit0", "LeftShift", "RightShift", "LeftAlt", "RightAlt", "LeftCtrl",
    "RightCtrl", "LeftMeta", "RightMeta", "ContextMenu", "Escape", "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "Backspace", "PageDown", "PageUp", "Home", "End", "Insert", "Delete", "CapsLock", "NumLock", "PrintScreen",
    "ScrollLock", "Pause", "NumpadEnter", "NumpadDivide", "NumpadMultiply", "NumpadPlus", "NumpadMinus", "NumpadPeriod",
    "NumpadEquals", "Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5", "Numpad6", "Numpad7", "Numpad8",
    "Numpad9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "OEM1", "OEM2", "OEM3",
    "OEM4", "OEM5", "IMESelected",
};
// clang-format on
static_assert(std::size(names) == keyCount);

// These keys share their numbers with entries of `names`, so `KeyName` never gives a name from
// here: for `Key::AltGr` it returns "RightAlt".
constexpr std::pair<std::string_view, Key> secondNames[] = {
    {"AltGr", Key::AltGr},
    {"LeftWindows", Key::LeftWindows},
    {"LeftApple", Key::LeftApple},
    {"LeftCommand", Key::LeftCommand},
    {"RightWindows", Key::RightWindows},
    {"RightApple", Key::RightApple},
    {"RightCommand", Key::RightCommand},
};

} // namespace

std::string_view KeyName(Key key) {
    const int number = static_cast<int>(key);
    // A `Key` cast from a stored number can hold any value, even a negative one, so both ends are
    // checked before indexing.
    return number >= 0 && number < keyCount ? names[number] : std::string_view();
}

std::optional<Key> FindKey(std::string_view name) {
    // The position found is the key: "A" stands at 15, which is `Key::A`. Case matters, and "None"
    // finds `Key::None` rather than nothing.
    if (const auto found = std::ranges::find(names, name); found != std::end(names))
        return static_cast<Key>(found - names);
    for (const auto& [secondName, key] : secondNames)
        if (secondName == name)
            return key;
    return std::nullopt;
}

} // namespace host
