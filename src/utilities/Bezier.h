/*
 * Curves are built by repeated linear interpolation: a cubic blends two quadratics that share its
 * middle points, and a quadratic blends two lines in the same way.
 */
#pragma once

// Bézier curves in space. Each clamps t to [0, 1].

#include "utilities/Vectors.h"

namespace Utilities::Bezier {

constexpr host::Vector3 EvaluateLinear(const host::Vector3& a, const host::Vector3& b, float t) {
    return Utility::Lerp(a, b, t);
}

constexpr host::Vector3 EvaluateQuadratic(const host::Vector3& a, const host::Vector3& b, const host::Vector3& c,
                                          float t) {
    return EvaluateLinear(EvaluateLinear(a, b, t), EvaluateLinear(b, c, t), t);
}

constexpr host::Vector3 EvaluateCubic(const host::Vector3& a, const host::Vector3& b, const host::Vector3& c,
                                      const host::Vector3& d, float t) {
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
    return EvaluateLinear(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

} // namespace Utilities::Bezier
