#pragma once

#include "host/math/Scalar.h"

namespace host {

inline constexpr float shortestVector = 1e-5f;                 // no longer than this, a vector has no direction
inline constexpr float sameVectorSqrDistance = 9.9999994e-11f; // closer than this, two vectors are equal

/// A point or direction in space: x right, y up, z forward. A plain value.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const Vector3 zero, one, up, down, right, left, forward, back;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > shortestVector ? Vector3{x / length, y / length, z / length} : Vector3{};
    }

    /// Axis 0, 1 or 2; any other throws.
    float& operator[](int axis);
    float operator[](int axis) const;
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}

constexpr Vector3 operator*(const Vector3& v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

constexpr Vector3 operator*(float factor, const Vector3& v) {
    return v * factor;
}

constexpr Vector3 operator/(const Vector3& v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

constexpr Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}

constexpr Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}

constexpr Vector3& operator*=(Vector3& v, float factor) {
    return v = v * factor;
}

constexpr Vector3& operator/=(Vector3& v, float divisor) {
    return v = v / divisor;
}

/// Equal to within rounding, not bit for bit.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).SqrMagnitude() < sameVectorSqrDistance;
}

constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline float Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

/// The product, component by component.
constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)};
}

constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)};
}

inline Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

inline bool IsFinite(const Vector3& v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}

/// Cross(up, forward) is right.
constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The part of the vector along a direction of any length; zero for a zero direction.
constexpr Vector3 Project(const Vector3& v, const Vector3& direction) {
    const float sqrLength = direction.SqrMagnitude();
    return sqrLength < smallestFloat ? Vector3{} : direction * Dot(v, direction) / sqrLength;
}

constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    return v - Project(v, normal);
}

/// In [0, 180] degrees; 0 for a zero vector.
float Angle(const Vector3& from, const Vector3& to);

/// The full angle between the vectors, not its projection: the axis only gives the sign.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

Vector3 ClampMagnitude(const Vector3& v, float maxLength);

/// Some unit vector at right angles to the given one, which must not be zero.
Vector3 Perpendicular(const Vector3& v);

} // namespace host
