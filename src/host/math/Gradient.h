#pragma once

#include "host/math/Color.h"

#include <vector>

namespace host {

struct GradientColorKey {
    Color color;       // its opacity is ignored
    float time = 0.0f; // 0 to 1
};

struct GradientAlphaKey {
    float alpha = 0.0f;
    float time = 0.0f; // 0 to 1
};

/// A colour that changes along a line. A plain value; its keys may be in any order.
struct Gradient {
    std::vector<GradientColorKey> colorKeys; // white when empty
    std::vector<GradientAlphaKey> alphaKeys; // opaque when empty

    /// Linear between the keys, and held outside them.
    Color Evaluate(float time) const;
};

} // namespace host
