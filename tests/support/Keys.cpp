/*
 * Feeds key presses and releases to the current devices' keyboard.
 */
#include "support/Keys.h"

#include "host/input/Devices.h"

void Press(host::Key key) {
    host::Devices::Current().Keyboard().Feed(key, true);
}

void Release(host::Key key) {
    host::Devices::Current().Keyboard().Feed(key, false);
}
