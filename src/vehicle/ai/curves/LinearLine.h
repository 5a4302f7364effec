#pragma once

#include "vehicle/ai/curves/BezierCurve.h"

namespace Trevant::Utilities {

/// A straight piece of road from `A` to `B`. A plain value. Without a length it has no direction either: NaN.
class LinearLine : public ISpline {
public:
    LinearLine() : ISpline(0, 0) {}
    LinearLine(host::Vector3 a, host::Vector3 b, float width = 0) : LinearLine(a, b, width, width) {}
    LinearLine(host::Vector3 a, host::Vector3 b, float startWidth, float endWidth);

    /// The curve whose control polygon the three lines are. Throws unless they meet exactly.
    static BezierCurve ToBezier(const LinearLine& a, const LinearLine& b, const LinearLine& c);

    host::Vector3 A() const { return a; }
    void SetA(host::Vector3 value) { Set(0, value); }
    host::Vector3 B() const { return b; }
    void SetB(host::Vector3 value) { Set(1, value); }
    float Length() const { return length; }

    // Each end as reflected in the other.
    host::Vector3 AMirror() const { return 2 * b - a; }
    host::Vector3 BMirror() const { return 2 * a - b; }

    host::Vector3 operator[](int index) const;
    void Set(int index, host::Vector3 value);

    host::Vector3 Evaluate(float t) const { return a * (1 - t) + b * t; }
    /// Zero, like the other derivatives: a line's direction is its `Tangent`.
    host::Vector3 Velocity(float) const { return {}; }
    host::Vector3 Acceleration(float) const { return {}; }
    host::Vector3 Jolt() const { return {}; }
    host::Vector3 Tangent() const { return tangent; }
    host::Vector3 Normal(host::Vector3 up) const { return Cross(tangent, up); }
    float Kappa() const { return 0; }
    float Radius() const { return host::infinity; }

    CurvePoint GetPoint(float t) const;
    host::Bounds Bounds() const { return host::Bounds::FromMinMax(Min(a, b), Max(a, b)); }
    void Offset(host::Vector3 offset);
    void RefreshCoefficients();

private:
    host::Vector3 a, b;
    host::Vector3 tangent;
    float length = 0; // m
};

} // namespace Trevant::Utilities
