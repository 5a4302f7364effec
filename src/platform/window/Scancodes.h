#pragma once

#include "host/input/Key.h"

namespace platform {

/// The key at the position of an SDL scancode; `Key::None` where the host has none.
host::Key KeyAt(int scancode);

} // namespace platform
