/*
 * Keeps a straight piece's cached length and tangent in step with its two ends. The constructor
 * and the indexed setter both end in a refresh, so the inline getters can return the cached values
 * without computing them.
 */
#include "vehicle/ai/curves/LinearLine.h"

#include "vehicle/ai/curves/CurvePoint.h"

#include "host/system/Errors.h"

namespace Trevant::Utilities {

using host::Vector3;

static_assert(Spline<LinearLine>);

LinearLine::LinearLine(Vector3 a, Vector3 b, float startWidth, float endWidth)
    : ISpline(startWidth, endWidth), a(a), b(b) {
    RefreshCoefficients();
}

BezierCurve LinearLine::ToBezier(const LinearLine& a, const LinearLine& b, const LinearLine& c) {
    if (!AreIdentical(a.b, b.a))
        throw host::ArgumentError("Linear curves `a` and `b` must be connected", "b");
    if (!AreIdentical(c.a, b.b))
        throw host::ArgumentError("Linear curves `b` and `c` must be connected", "c");
    // The outer widths carry over; those at the two inner joints are dropped.
    return {a.a, a.b, c.a, c.b, a.startWidth, c.endWidth};
}

Vector3 LinearLine::operator[](int index) const {
    CheckIndex(index, Count);
    return index == 0 ? a : b;
}

void LinearLine::Set(int index, Vector3 value) {
    CheckIndex(index, Count);
    (index == 0 ? a : b) = value;
    RefreshCoefficients();
}

CurvePoint LinearLine::GetPoint(float t) const {
    return {*this, t};
}

void LinearLine::Offset(Vector3 offset) {
    // Shifting both ends alike changes neither length nor tangent, so no refresh is needed.
    a += offset;
    b += offset;
}

void LinearLine::RefreshCoefficients() {
    // The length comes first because the tangent divides by it: ends 4 m apart along z give (0, 0,
    // 4) / 4 = (0, 0, 1).
    length = host::Distance(a, b);
    tangent = (b - a) / length;
}

} // namespace Trevant::Utilities
