/*
 * Maps key codes to physical keys through a table of runs, each pairing a first code with a first
 * key. `KeyOf` looks for the run that holds the code and carries the code's offset over to the
 * key. Several codes may give the same key, so the mapping cannot be turned round without choosing
 * among them.
 */
#include "host/input/KeyCode.h"

namespace host {
namespace {

/// Consecutive codes that stand for consecutive keys.
struct Run {
    KeyCode code;
    Key key;
    // Codes and keys must both be consecutive over this length, as one offset serves for both.
    int length = 1;
};

// Digit0 stands alone because `Key` puts it after Digit9, while Numpad0 comes before Numpad1 and
// can start a run of ten. The Command and Windows entries of one side lead to the same Meta key.
constexpr Run runs[] = {
    {KeyCode::Backspace, Key::Backspace},
    {KeyCode::Tab, Key::Tab},
    {KeyCode::Enter, Key::Enter},
    {KeyCode::Pause, Key::Pause},
    {KeyCode::Escape, Key::Escape},
    {KeyCode::Space, Key::Space},
    {KeyCode::Quote, Key::Quote},
    {KeyCode::Comma, Key::Comma},
    {KeyCode::Minus, Key::Minus},
    {KeyCode::Period, Key::Period},
    {KeyCode::Slash, Key::Slash},
    {KeyCode::Digit0, Key::Digit0},
    {KeyCode::Digit1, Key::Digit1, 9},
    {KeyCode::Semicolon, Key::Semicolon},
    {KeyCode::Equals, Key::Equals},
    {KeyCode::LeftBracket, Key::LeftBracket},
    {KeyCode::Backslash, Key::Backslash},
    {KeyCode::RightBracket, Key::RightBracket},
    {KeyCode::Backquote, Key::Backquote},
    {KeyCode::A, Key::A, 26},
    {KeyCode::Delete, Key::Delete},
    {KeyCode::Numpad0, Key::Numpad0, 10},
    {KeyCode::NumpadPeriod, Key::NumpadPeriod},
    {KeyCode::NumpadDivide, Key::NumpadDivide},
    {KeyCode::NumpadMultiply, Key::NumpadMultiply},
    {KeyCode::NumpadMinus, Key::NumpadMinus},
    {KeyCode::NumpadPlus, Key::NumpadPlus},
    {KeyCode::NumpadEnter, Key::NumpadEnter},
    {KeyCode::NumpadEquals, Key::NumpadEquals},
    {KeyCode::UpArrow, Key::UpArrow},
    {KeyCode::DownArrow, Key::DownArrow},
    {KeyCode::RightArrow, Key::RightArrow},
    {KeyCode::LeftArrow, Key::LeftArrow},
    {KeyCode::Insert, Key::Insert},
    {KeyCode::Home, Key::Home},
    {KeyCode::End, Key::End},
    {KeyCode::PageUp, Key::PageUp},
    {KeyCode::PageDown, Key::PageDown},
    {KeyCode::F1, Key::F1, 12},
    {KeyCode::NumLock, Key::NumLock},
    {KeyCode::CapsLock, Key::CapsLock},
    {KeyCode::ScrollLock, Key::ScrollLock},
    {KeyCode::RightShift, Key::RightShift},
    {KeyCode::LeftShift, Key::LeftShift},
    {KeyCode::RightCtrl, Key::RightCtrl},
    {KeyCode::LeftCtrl, Key::LeftCtrl},
    {KeyCode::RightAlt, Key::RightAlt},
    {KeyCode::LeftAlt, Key::LeftAlt},
    {KeyCode::RightCommand, Key::RightCommand},
    {KeyCode::LeftCommand, Key::LeftCommand},
    {KeyCode::LeftWindows, Key::LeftWindows},
    {KeyCode::RightWindows, Key::RightWindows},
    {KeyCode::AltGr, Key::AltGr},
    {KeyCode::PrintScreen, Key::PrintScreen},
};

} // namespace

Key KeyOf(KeyCode code) {
    const int number = static_cast<int>(code);
    for (const Run& run : runs) {
        const int first = static_cast<int>(run.code);
        // The end is exclusive: the F1 run takes offsets 0 to 11. A code 2 above `KeyCode::F1`
        // gives 94 + 2 = 96, which is `Key::F3`. If runs overlapped, the earlier one would win.
        if (number >= first && number < first + run.length)
            return static_cast<Key>(static_cast<int>(run.key) + number - first);
    }
    // A code outside all runs is no error; callers get `Key::None` and must expect it.
    return Key::None;
}

} // namespace host
