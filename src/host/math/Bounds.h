#pragma once

#include "host/math/Vector3.h"

namespace host {

struct Matrix4;

/// A box along the axes. A plain value. Its faces count as inside, so boxes that touch overlap.
struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    static constexpr Bounds FromSize(const Vector3& center, const Vector3& size) { return {center, size * 0.5f}; }
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return FromSize((min + max) * 0.5f, max - min);
    }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }

    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }

    constexpr bool Contains(const Vector3& point) const { return Intersects({point, {}}); }
    constexpr Vector3 ClosestPoint(const Vector3& point) const { return host::Min(host::Max(point, Min()), Max()); }
    constexpr float SqrDistance(const Vector3& point) const { return (point - ClosestPoint(point)).SqrMagnitude(); }

    constexpr void Encapsulate(const Bounds& other) {
        *this = FromMinMax(host::Min(Min(), other.Min()), host::Max(Max(), other.Max()));
    }
    constexpr void Encapsulate(const Vector3& point) { Encapsulate(Bounds{point, {}}); }

    /// Adds to the size, half on each side.
    constexpr void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }

    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace host
