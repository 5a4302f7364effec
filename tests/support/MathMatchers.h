#pragma once

// Matchers and printers for the host's maths types: EXPECT_THAT(position, IsNear(Vector3{1, 2, 3})).

#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"

#include <gmock/gmock.h>

#include <ostream>

namespace host {

inline void PrintTo(const Vector2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const Vector3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline void PrintTo(const Quaternion& q, std::ostream* out) {
    *out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace host

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return host::Distance(arg, expected) <= tolerance;
}

/// The same rotation, whichever sign the quaternion has.
MATCHER_P(TurnsLike, expected, "") {
    return host::Angle(arg, expected) <= 0.01f && std::abs(host::Dot(arg, arg) - 1.0f) <= 1e-4f;
}

inline auto IsNear(const host::Vector3& expected, float tolerance = 1e-4f) {
    return IsWithin(tolerance, expected);
}
