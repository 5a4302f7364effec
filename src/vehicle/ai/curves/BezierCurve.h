#pragma once

#include "vehicle/ai/curves/ICurve.h"

namespace host {
class Fields;
}

namespace Trevant::Utilities {

/// A cubic piece of road that starts at `P0`, leaves towards `P1`, arrives from `P2` and ends at `P3`. A plain value.
class BezierCurve : public ICurve {
public:
    BezierCurve() : ICurve(0, 0) {}
    BezierCurve(host::Vector3 p0, host::Vector3 p1, host::Vector3 p2, host::Vector3 p3, float width = 1)
        : BezierCurve(p0, p1, p2, p3, width, width) {}
    BezierCurve(host::Vector3 p0, host::Vector3 p1, host::Vector3 p2, host::Vector3 p3, float startWidth,
                float endWidth);

    // An end takes its handle along.
    host::Vector3 P0() const { return p0; }
    void SetP0(host::Vector3 value);
    host::Vector3 P1() const { return p1; }
    void SetP1(host::Vector3 value) { Set(1, value); }
    host::Vector3 P2() const { return p2; }
    void SetP2(host::Vector3 value) { Set(2, value); }
    host::Vector3 P3() const { return p3; }
    void SetP3(host::Vector3 value);

    host::Vector3 operator[](int index) const { return this->*Control(index); }
    /// Moves that point alone.
    void Set(int index, host::Vector3 value);

    host::Vector3 Evaluate(float t) const { return bt0 + bt1 * t + bt2 * (t * t) + bt3 * (t * t * t); }
    CurvePoint GetPoint(float t) const;
    /// Of the control points, which enclose the curve.
    host::Bounds Bounds() const;
    void Offset(host::Vector3 offset);
    void RefreshCoefficients();

    void Describe(host::Fields& fields);
    void OnFieldsLoaded() { RefreshCoefficients(); }

private:
    static host::Vector3 BezierCurve::*Control(int index);

    host::Vector3 p0, p1, p2, p3;
    host::Vector3 bt0, bt1, bt2, bt3; // of the position, by rising power of t
};

} // namespace Trevant::Utilities
