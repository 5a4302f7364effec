/*
 * Estimates stopping distances along a straight line, and eases from 0 to 1 with roots of a sine
 * or cosine.
 */
#include "utilities/Formulas.h"

#include <numbers>

namespace Utilities::Utility {
namespace {

// Double precision keeps the cosine of the full quarter turn just above zero; below it, the root
// in CircularLowToHigh would be NaN.
double QuarterTurn(float t) {
    const float degrees = Clamp01(t) * 180.0f * 0.5f;
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

float BrakingDistance(float speed, float friction) {
    // A straight line through the distances at two speeds, each corrected for grip.
    constexpr float lowSpeed = 40.0f;
    constexpr float highSpeed = 110.0f;
    // A friction of 1 corrects nothing, so 75 km/h, halfway between the two speeds, gives 86.5.
    const float extraGrip = (friction - 1.0f) * 2.0f;
    const float atLowSpeed = 30.0f - 4.0f * extraGrip;
    const float atHighSpeed = 143.0f - 30.0f * extraGrip;
    return ClampInfinity(LerpUnclamped(atLowSpeed, atHighSpeed, InverseLerpUnclamped(lowSpeed, highSpeed, speed)));
}

float FormulaInterpolation::CircularLowToHigh(float t) {
    return Clamp01(1.0f - std::sqrt(static_cast<float>(std::cos(QuarterTurn(t)))));
}

float FormulaInterpolation::CircularHighToLow(float t) {
    return Clamp01(std::sqrt(std::abs(static_cast<float>(std::sin(QuarterTurn(t))))));
}

} // namespace Utilities::Utility
