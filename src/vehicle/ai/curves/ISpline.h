#pragma once

#include "host/math/Bounds.h"

#include <concepts>

namespace Trevant::Utilities {

struct CurvePoint;

/// What every piece of road has, straight or bent: a width at either end. A base of plain values, so nothing here is
/// virtual; `Spline` says what else they have in common.
class ISpline {
public:
    static constexpr int Count = 2;               // control points
    static constexpr float narrowestWidth = 0.1f; // m

    /// The parameter at a distance along a straight piece.
    static constexpr float InverseDistance(float distance, float length) { return distance / length; }

    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = host::Max(value, narrowestWidth); }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = host::Max(value, narrowestWidth); }

    /// Extrapolates outside [0, 1].
    float Width(float t) const { return host::LerpUnclamped(startWidth, endWidth, t); }

protected:
    /// Takes the widths as they are, however narrow.
    constexpr ISpline(float startWidth, float endWidth) : startWidth(startWidth), endWidth(endWidth) {}

    /// Throws for an index that is no control point's.
    static void CheckIndex(int index, int count);

    float startWidth; // m
    float endWidth;   // m
};

/// A piece of road, whose parameter t runs from 0 at its start to 1 at its end.
template <class T>
concept Spline = std::derived_from<T, ISpline> && requires(T spline, int index, float t, host::Vector3 vector) {
    { spline[index] } -> std::same_as<host::Vector3>;
    spline.Set(index, vector);
    { spline.Evaluate(t) } -> std::same_as<host::Vector3>;
    { spline.Velocity(t) } -> std::same_as<host::Vector3>;
    { spline.Acceleration(t) } -> std::same_as<host::Vector3>;
    { spline.Jolt() } -> std::same_as<host::Vector3>;
    { spline.Bounds() } -> std::same_as<host::Bounds>;
    { spline.GetPoint(t) } -> std::same_as<CurvePoint>;
    spline.Offset(vector);
};

/// Bit for bit, where the vectors' own comparison forgives rounding.
constexpr bool AreIdentical(const host::Vector3& a, const host::Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace Trevant::Utilities
