#pragma once

#include "host/math/Vector2.h"

namespace host {

/// The size in pixels of the window, or of the picture when there is none. A new world starts at 1280x720.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    /// For the platform and for tests. Each side is at least 1.
    static void SetSize(int width, int height);
};

} // namespace host
