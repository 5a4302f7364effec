#pragma once

#include "host/math/Vector3.h"

namespace host {

/// A rotation; no rotation by default. A plain value. All angles are in degrees.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion identity;

    /// Rolls about z, then pitches about x (positive is nose down), then yaws about y (positive is to the right).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }

    /// The axis may have any length; a zero one gives no rotation.
    static Quaternion AngleAxis(float angle, const Vector3& axis);

    /// Points +z along forward, with +y as near to up as it can be. A zero direction gives no rotation, and one
    /// parallel to up the shortest turn.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);

    /// The shortest turn from one direction to another.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// The rotation that takes x, y and z to three orthonormal axes.
    static Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward);

    /// Each in [0, 360). The pitch stays within a quarter turn of level, so upside down shows as roll.
    Vector3 EulerAngles() const;

    /// No rotation for the all-zero quaternion.
    Quaternion Normalized() const;
};

inline constexpr Quaternion Quaternion::identity{};

/// Applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
    return a = a * b;
}

constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 twice = Cross(axis, v) * 2.0f;
    return v + twice * q.w + Cross(axis, twice);
}

constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Equal to within about a sixth of a degree. A quaternion differs from its negation.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Dot(a, b) > 0.999999f;
}

constexpr Quaternion Inverse(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

inline bool IsFinite(const Quaternion& q) {
    return IsFinite(q.x) && IsFinite(q.y) && IsFinite(q.z) && IsFinite(q.w);
}

/// The normalised blend, the short way round. Either end may be the all-zero quaternion.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

/// The blend at a constant rate, the short way round.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

/// The angle of the shortest turn from a to b.
float Angle(const Quaternion& a, const Quaternion& b);

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle);

} // namespace host
