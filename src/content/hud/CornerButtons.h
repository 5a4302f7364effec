#pragma once

#include "content/hud/ButtonShortcut.h"

#include <functional>
#include <string>
#include <string_view>

namespace host {
class Canvas;
}

namespace content {

/// A key and a gamepad button that click an interface button.
struct Shortcut {
    host::Key key = host::Key::None;
    host::GamepadControl padButton;
    PadPress press = PadPress::Tap;
};

/// Adds the button in place `row` of the column down the top right corner of `canvas`, counted from the top. The
/// buttons are as tall as the smallest touch control, so that a thumb finds them too.
void AddCornerButton(const host::Canvas& canvas, int row, std::string name, std::string_view caption,
                     const Shortcut& shortcut, std::function<void()> onClick);

} // namespace content
