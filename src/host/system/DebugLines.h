#pragma once

#include "host/math/Color.h"
#include "host/math/Vector3.h"

#include <span>

namespace host {

/// Gizmo and debug lines in world space. The game does not draw them; they are kept until the next frame begins.
class DebugLines {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    static void Add(Vector3 from, Vector3 to, Color color);
    static std::span<const Line> All();
};

} // namespace host
