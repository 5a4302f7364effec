#pragma once

#include "host/math/Quaternion.h"

namespace host {
class Fields;
}

namespace Trevant::Utilities {

class BezierCurve;
class HermiteCurve;
class LinearLine;

/// The frame of a road at one place: where it is, which way it runs, how wide it is and how sharply it bends. A plain
/// value.
struct CurvePoint {
    CurvePoint() = default;
    CurvePoint(const LinearLine& line, float t);
    CurvePoint(const BezierCurve& curve, float t);
    CurvePoint(const HermiteCurve& curve, float t);

    // Field by field; the directions are not normalised again.
    static CurvePoint Lerp(const CurvePoint& a, const CurvePoint& b, float t);
    static CurvePoint LerpUnclamped(const CurvePoint& a, const CurvePoint& b, float t);

    host::Vector3 LeftExtent() const { return position - right * (width / 2); }
    host::Vector3 RightExtent() const { return position + right * (width / 2); }

    /// How far across the road a point lies, from 0 at `LeftExtent` to 1 at `RightExtent`.
    float InversePoint(host::Vector3 point) const;
    /// The place that lies as far across a road that is narrowed by the multiplier.
    host::Vector3 ClosestPoint(host::Vector3 point, float widthMultiplier) const;
    /// The speed at which the tires just hold the bend, m/s; infinite on a straight.
    float TargetVelocity(float friction, float gravity) const;

    /// Takes a new `up`, and turns `right` and `rotation` to suit.
    void SetUp(host::Vector3 value);

    /// Exact, so never true with a NaN.
    bool operator==(const CurvePoint& other) const;
    bool Equals(const CurvePoint& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);

    host::Quaternion rotation;
    host::Vector3 position;
    host::Vector3 forward;
    host::Vector3 right; // forward × up, which points to the driver's left, and is short on a slope
    host::Vector3 up;
    float width = 0;     // m
    float radius = 0;    // signed, m; infinite on a straight
    float curvature = 0; // signed, 1/m
};

/// A point of a curve, with the parameter that it lies at. A plain value.
struct SpacedCurvePoint {
    bool operator==(const SpacedCurvePoint&) const = default;
    bool Equals(const SpacedCurvePoint& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);

    CurvePoint curvePoint;
    float t = 0;
};

} // namespace Trevant::Utilities
