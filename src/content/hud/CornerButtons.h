#pragma once

#include "content/hud/ButtonShortcut.h"

#include "host/scene/Ref.h"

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

/// Adds the button in place `row` of the scene's own buttons, counted from the first, and returns it. They stand down
/// the left edge; on a phone they are two abreast above the left thumb's controls, as large as those.
host::Ref<host::Button> AddCornerButton(const host::Canvas& canvas, int row, std::string name, std::string_view caption,
                                        const Shortcut& shortcut, std::function<void()> onClick);

} // namespace content
