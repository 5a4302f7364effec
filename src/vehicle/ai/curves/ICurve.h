#pragma once

#include "vehicle/ai/curves/ISpline.h"

#include <span>

namespace Trevant::Utilities {

/// What the cubic curves share: the derivatives of their polynomial. A base of plain values.
class ICurve : public ISpline {
public:
    static constexpr int Count = 4; // control points

    /// The parameter at a distance along a curve, from its `DistanceTable`. Each entry is read as the parameter of the
    /// sample before it, so the answer lies up to one sample early. Throws for an empty table.
    static float InverseDistance(float distance, std::span<const float> distanceTable);

    host::Vector3 Velocity(float t) const { return vt0 + vt1 * t + vt2 * (t * t); }
    host::Vector3 Acceleration(float t) const { return at0 + at1 * t; }
    host::Vector3 Jolt() const { return jt0; }

protected:
    using ISpline::ISpline;

    /// From the position's coefficients of t, t² and t³.
    void Differentiate(const host::Vector3& linear, const host::Vector3& square, const host::Vector3& cube);

private:
    host::Vector3 vt0, vt1, vt2; // of the velocity, by rising power of t
    host::Vector3 at0, at1;      // of the acceleration
    host::Vector3 jt0;           // the jolt
};

/// A piece of road with four control points.
template <class T>
concept Curve = Spline<T> && std::derived_from<T, ICurve>;

} // namespace Trevant::Utilities
