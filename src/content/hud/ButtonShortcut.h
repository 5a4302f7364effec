#pragma once

#include "host/input/Gamepad.h"
#include "host/input/Key.h"

namespace host {
class Button;
}

namespace content {

/// Lets a key and a gamepad button click `button` just as a pointer does, for as long as the button shows.
void AddShortcut(host::Button& button, host::Key key, host::GamepadControl padButton);

} // namespace content
