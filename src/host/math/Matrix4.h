#pragma once

#include "host/math/Quaternion.h"
#include "host/math/Vector4.h"

namespace host {

/// A transformation of column vectors; the identity by default. A plain value, laid out column after column as OpenGL
/// expects.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4 identity;

    /// Scales, then rotates, then translates.
    static Matrix4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    /// Ignores the bottom row, so it does not serve for a projection.
    constexpr Vector3 MultiplyPoint(const Vector3& point) const { return MultiplyVector(point) + Position(); }

    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return ToVector3(columns[0]) * v.x + ToVector3(columns[1]) * v.y + ToVector3(columns[2]) * v.z;
    }

    constexpr Vector3 Position() const { return ToVector3(columns[3]); }

    /// Negative for a transformation that mirrors.
    float Determinant() const;

    /// All zero when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;

    const float* Data() const { return &columns[0].x; }

    friend constexpr bool operator==(const Matrix4&, const Matrix4&) = default;
};

inline constexpr Matrix4 Matrix4::identity{};

constexpr Vector4 operator*(const Matrix4& m, const Vector4& v) {
    return m.columns[0] * v.x + m.columns[1] * v.y + m.columns[2] * v.z + m.columns[3] * v.w;
}

/// Applies b first, then a.
constexpr Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    return {{a * b.columns[0], a * b.columns[1], a * b.columns[2], a * b.columns[3]}};
}

} // namespace host
