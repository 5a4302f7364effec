/*
 * Feeding sets single keys during the frame; Latch must update every key before it combines them
 * into anyKey.
 */
#include "host/input/Keyboard.h"

namespace host {

void Keyboard::Feed(Key key, bool down) {
    if (key != Key::None)
        keys.at(static_cast<std::size_t>(key)).Feed(down ? 1 : 0);
}

void Keyboard::ReleaseAll() {
    for (ButtonControl& key : keys)
        key.Feed(0);
}

void Keyboard::Latch() {
    for (ButtonControl& key : keys)
        key.Latch();
    anyKey = ButtonControl::AnyOf(keys);
}

} // namespace host
