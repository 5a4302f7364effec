#pragma once

#include "host/assets/Enum.h"
#include "host/input/Gamepad.h"
#include "host/input/Key.h"

namespace host {
class Button;
}

namespace content {

/// How a gamepad button clicks: a tap clicks as it is let go, a hold once it has been held for a while. So one
/// gamepad button can serve two interface buttons, one by each.
enum class PadPress { Tap, Hold };
HOST_ENUM(PadPress, Tap, Hold)

/// Lets a key and a gamepad button click `button` just as a pointer does, for as long as the button shows. The key
/// clicks as it goes down; None is no key.
void AddShortcut(host::Button& button, host::Key key, host::GamepadControl padButton, PadPress press = PadPress::Tap);

} // namespace content
