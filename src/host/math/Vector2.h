/*
 * Provides the arithmetic, comparison, blending and measuring of plane vectors. Component-wise
 * work is done here, while angles and length clamping lift the vectors into space with z at 0 and
 * reuse the Vector3 functions, so both types share the same limits. The compound assignments and
 * Lerp are built on the plain operators, so a change to one of those carries through to them.
 */
#pragma once

#include "host/math/Vector3.h"

namespace host {

/// A point or direction in a plane. A plain value.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2 zero, one, up, down, right, left;

    // Enough for comparing lengths, and it spares the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). The test also keeps a zero length from being
        // divided by.
        return length > shortestVector ? Vector2{x / length, y / length} : Vector2{};
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}

constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}

constexpr Vector2 operator*(const Vector2& v, float factor) {
    return {v.x * factor, v.y * factor};
}

constexpr Vector2 operator*(float factor, const Vector2& v) {
    return v * factor;
}

constexpr Vector2 operator/(const Vector2& v, float divisor) {
    // The divisor is not tested, so callers must rule out zero.
    return {v.x / divisor, v.y / divisor};
}

constexpr Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}

constexpr Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}

constexpr Vector2& operator*=(Vector2& v, float factor) {
    return v = v * factor;
}

constexpr Vector2& operator/=(Vector2& v, float divisor) {
    return v = v / divisor;
}

/// Equal to within rounding, not bit for bit.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // The limit is a distance of about 0.00001: a gap of 0.000005 counts as equal, one of 0.00002
    // does not. Such equality is not transitive, so it does not suit hashing, and a vector holding
    // NaN is unequal even to itself.
    return (a - b).SqrMagnitude() < sameVectorSqrDistance;
}

constexpr float Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

/// The product, component by component.
constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    // Any t is accepted: 2 lands as far beyond b as b is from a.
    return a + (b - a) * t;
}

constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    // Components are chosen separately, so the result may be neither input: (1, 5) and (3, 2) give
    // (1, 2).
    return {Min(a.x, b.x), Min(a.y, b.y)};
}

constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Max(a.x, b.x), Max(a.y, b.y)};
}

inline Vector2 Abs(const Vector2& v) {
    return {std::abs(v.x), std::abs(v.y)};
}

inline bool IsFinite(const Vector2& v) {
    return IsFinite(v.x) && IsFinite(v.y);
}

/// Drops z.
constexpr Vector2 ToVector2(const Vector3& v) {
    return {v.x, v.y};
}

constexpr Vector3 ToVector3(const Vector2& v) {
    return {v.x, v.y, 0.0f};
}

/// In [0, 180] degrees; 0 for a zero vector.
inline float Angle(const Vector2& from, const Vector2& to) {
    return Angle(ToVector3(from), ToVector3(to));
}

/// Positive from +x towards +y.
inline float SignedAngle(const Vector2& from, const Vector2& to) {
    // Crossing +x with +y gives +z, which is forward, hence the positive sign. Opposite vectors
    // give 180, as a zero cross product counts as positive.
    return SignedAngle(ToVector3(from), ToVector3(to), Vector3::forward);
}

inline Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    // Scaling leaves z at 0, so nothing is lost on the way back.
    return ToVector2(ClampMagnitude(ToVector3(v), maxLength));
}

} // namespace host
