#pragma once

#include "host/input/ButtonControl.h"
#include "host/input/Key.h"

#include <array>

namespace host {

/// The keys, as of the start of this frame. Owned by `Devices`.
class Keyboard {
public:
    /// Throws for a number that is no key.
    const ButtonControl& operator[](Key key) const { return keys.at(static_cast<std::size_t>(key)); }

    /// Held while any key is; goes down whenever a key does, and up likewise.
    const ButtonControl& AnyKey() const { return anyKey; }

    /// Feeding a key that is already down, as key repeat does, changes nothing.
    void Feed(Key key, bool down);
    void ReleaseAll();
    void Latch();

private:
    std::array<ButtonControl, keyCount> keys;
    ButtonControl anyKey;
};

} // namespace host
