#pragma once

#include "host/math/Vector3.h"

namespace host {

/// A half line. A plain value, whose direction is normalised when it is made.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(towards.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace host
