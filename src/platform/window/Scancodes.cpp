/*
 * Maps SDL's scancodes, which name positions on the keyboard and not letters, to the host's keys
 * by searching a table of runs. A run covers neighbouring codes with a single entry, so the table
 * relies on both enumerations keeping the same order within it.
 */
#include "platform/window/Scancodes.h"

#include <SDL_scancode.h>

namespace platform {
namespace {

using host::Key;

/// Consecutive scancodes that stand for consecutive keys.
struct Run {
    SDL_Scancode scancode;
    Key key;
    // Counts the first key too, so an entry that leaves it out covers one key.
    int length = 1;
};

// The runs don't overlap, so their order doesn't affect the result. SDL puts 0 after 9, both in
// the digit row and on the keypad: the run from Digit1 takes in 0 as its tenth key, while the
// keypad's run stops at 9 and its 0 has an entry of its own. Reordering Key inside a run would
// silently mix up keys.
constexpr Run runs[] = {
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 10},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LGUI, Key::LeftMeta},
    {SDL_SCANCODE_RGUI, Key::RightMeta},
    {SDL_SCANCODE_APPLICATION, Key::ContextMenu},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_PERIOD, Key::NumpadPeriod},
    {SDL_SCANCODE_KP_EQUALS, Key::NumpadEquals},
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_KP_1, Key::Numpad1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_NONUSBACKSLASH, Key::OEM1},
    {SDL_SCANCODE_INTERNATIONAL1, Key::OEM2, 4},
};

} // namespace

Key KeyAt(int scancode) {
    for (const Run& run : runs) {
        // SDL numbers A as 4 and C as 6, so C has offset 2 in the run of letters and becomes the
        // second key after Key::A.
        const int offset = scancode - run.scancode;
        // The upper bound is exclusive: the run of 26 letters takes offsets 0 to 25.
        if (offset >= 0 && offset < run.length)
            return static_cast<Key>(static_cast<int>(run.key) + offset);
    }
    return Key::None;
}

} // namespace platform
