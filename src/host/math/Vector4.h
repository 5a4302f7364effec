/*
 * Provides arithmetic, comparison and blending for four-component vectors, with w treated just
 * like the other three throughout. Matrix4 stores its columns in this type and multiplies by
 * summing scaled columns, so the operators here also carry its products. The compound assignments,
 * Distance and Lerp rest on the plain operators.
 */
#pragma once

#include "host/math/Vector3.h"

namespace host {

/// Four numbers: a tangent, a shader value or a homogeneous point. A plain value.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Declared here and defined below the struct, where the type is complete and can be constexpr.
    static const Vector4 zero, one;

    // Here w counts towards the length, so the homogeneous point (0, 0, 0, 1) measures 1, not 0.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector4 Normalized() const {
        const float length = Magnitude();
        // Dividing only above the threshold avoids a zero divisor. All four components are scaled,
        // which is not the same as dividing a homogeneous point by its w.
        return length > shortestVector ? Vector4{x / length, y / length, z / length, w / length} : Vector4{};
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}

constexpr Vector4 operator*(const Vector4& v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor, v.w * factor};
}

constexpr Vector4 operator*(float factor, const Vector4& v) {
    return v * factor;
}

constexpr Vector4 operator/(const Vector4& v, float divisor) {
    // A zero divisor is not caught here; the caller has to exclude it.
    return {v.x / divisor, v.y / divisor, v.z / divisor, v.w / divisor};
}

constexpr Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}

constexpr Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}

constexpr Vector4& operator*=(Vector4& v, float factor) {
    return v = v * factor;
}

constexpr Vector4& operator/=(Vector4& v, float divisor) {
    return v = v / divisor;
}

/// Equal to within rounding, not bit for bit.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // The squared limit stands for a distance of about 0.00001 over all four components, so two
    // vectors that differ only in w are still unequal. NaN in either makes the result false.
    return (a - b).SqrMagnitude() < sameVectorSqrDistance;
}

constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

inline float Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

/// The product, component by component.
constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // A t outside 0 to 1 extrapolates; Lerp clamps it first.
    return a + (b - a) * t;
}

constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

inline bool IsFinite(const Vector4& v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z) && IsFinite(v.w);
}

/// Drops w.
constexpr Vector3 ToVector3(const Vector4& v) {
    // There is no division by w, so this suits directions and points whose w is 1, such as the
    // columns of an affine matrix, but does not finish a perspective projection.
    return {v.x, v.y, v.z};
}

} // namespace host
