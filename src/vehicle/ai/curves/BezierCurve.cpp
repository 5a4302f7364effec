/*
 * Holds a cubic Bézier curve as four control points, along with the polynomial worked out from
 * them. Evaluate and the derivatives in ICurve read the polynomial alone. Every change to a
 * control point therefore has to end in RefreshCoefficients, as it does in Set, Offset and the
 * full constructor, and in OnFieldsLoaded for loaded fields.
 */
#include "vehicle/ai/curves/BezierCurve.h"

#include "vehicle/ai/curves/CurvePoint.h"

#include "host/assets/Fields.h"

namespace Trevant::Utilities {

using host::Vector3;

BezierCurve::BezierCurve(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float startWidth, float endWidth)
    : ICurve(startWidth, endWidth), p0(p0), p1(p1), p2(p2), p3(p3) {
    RefreshCoefficients();
}

void BezierCurve::SetP0(Vector3 value) {
    // The handle moves first, while p0 still has its old value: p0 going from 0 to 2 takes p1 from
    // 1 to 3.
    p1 += value - p0;
    Set(0, value);
}

void BezierCurve::SetP3(Vector3 value) {
    p2 += value - p3;
    Set(3, value);
}

Vector3 BezierCurve::*BezierCurve::Control(int index) {
    // The check has to come before the array is indexed.
    CheckIndex(index, Count);
    return std::array{&BezierCurve::p0, &BezierCurve::p1, &BezierCurve::p2, &BezierCurve::p3}[index];
}

void BezierCurve::Set(int index, Vector3 value) {
    this->*Control(index) = value;
    RefreshCoefficients();
}

CurvePoint BezierCurve::GetPoint(float t) const {
    return {*this, t};
}

host::Bounds BezierCurve::Bounds() const {
    return host::Bounds::FromMinMax(Min(Min(p0, p1), Min(p2, p3)), Max(Max(p0, p1), Max(p2, p3)));
}

void BezierCurve::Offset(Vector3 offset) {
    for (Vector3* point : {&p0, &p1, &p2, &p3})
        *point += offset;
    RefreshCoefficients();
}

void BezierCurve::RefreshCoefficients() {
    bt0 = p0;
    bt1 = -3 * p0 + 3 * p1;
    bt2 = 3 * p0 - 6 * p1 + 3 * p2;
    bt3 = -p0 + 3 * p1 - 3 * p2 + p3;
    Differentiate(bt1, bt2, bt3);
}

void BezierCurve::Describe(host::Fields& fields) {
    fields("p0", p0);
    fields("p1", p1);
    fields("p2", p2);
    fields("p3", p3);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
}

} // namespace Trevant::Utilities
