/*
 * Holds a cubic curve as two ends and two velocities, along with the polynomial that Evaluate and
 * the derivatives in ICurve read. Set, Offset and the full constructor finish with
 * RefreshCoefficients to keep the two in step. Bounds goes by way of the Bézier form, because
 * velocities are not places that a box could enclose.
 */
#include "vehicle/ai/curves/HermiteCurve.h"

#include "vehicle/ai/curves/VehicleAIExtensions.h"

#include "host/assets/Fields.h"

namespace Trevant::Utilities {

using host::Vector3;

HermiteCurve::HermiteCurve(Vector3 p0, Vector3 v0, Vector3 p1, Vector3 v1, float startWidth, float endWidth)
    : ICurve(startWidth, endWidth), p0(p0), v0(v0), p1(p1), v1(v1) {
    RefreshCoefficients();
}

Vector3 HermiteCurve::*HermiteCurve::Control(int index) {
    CheckIndex(index, Count);
    return std::array{&HermiteCurve::p0, &HermiteCurve::v0, &HermiteCurve::p1, &HermiteCurve::v1}[index];
}

void HermiteCurve::Set(int index, Vector3 value) {
    this->*Control(index) = value;
    RefreshCoefficients();
}

CurvePoint HermiteCurve::GetPoint(float t) const {
    return {*this, t};
}

host::Bounds HermiteCurve::Bounds() const {
    return VehicleAIExtensions::ToBezier(*this).Bounds();
}

void HermiteCurve::Offset(Vector3 offset) {
    // The velocities stay as they are, since moving a curve does not change its direction or
    // speed.
    p0 += offset;
    p1 += offset;
    RefreshCoefficients();
}

void HermiteCurve::RefreshCoefficients() {
    ht0 = p0;
    ht1 = v0;
    ht2 = -3 * p0 - 2 * v0 + 3 * p1 - v1;
    ht3 = 2 * p0 + v0 - 2 * p1 + v1;
    Differentiate(ht1, ht2, ht3);
}

void HermiteCurve::Describe(host::Fields& fields) {
    fields("p0", p0);
    fields("v0", v0);
    fields("p1", p1);
    fields("v1", v1);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
}

} // namespace Trevant::Utilities
