/*
 * Holds the checked component access and the angle, clamping and perpendicular helpers of Vector3,
 * which the plane vectors and quaternions build on.
 */
#include "host/math/Vector3.h"

#include <stdexcept>

namespace host {
namespace {

// Returning a pointer to a member lets the const and the mutable operator share one range check.
float Vector3::*Component(int axis) {
    if (axis < 0 || axis > 2)
        throw std::out_of_range("A vector's axis must be 0, 1 or 2");
    return axis == 0 ? &Vector3::x : axis == 1 ? &Vector3::y : &Vector3::z;
}

} // namespace

float& Vector3::operator[](int axis) {
    return this->*Component(axis);
}

float Vector3::operator[](int axis) const {
    return this->*Component(axis);
}

float Angle(const Vector3& from, const Vector3& to) {
    constexpr float smallestProduct = 1e-15f;
    if (std::sqrt(from.SqrMagnitude() * to.SqrMagnitude()) < smallestProduct)
        return 0.0f;
    // The arc cosine of the dot product would lose every angle below a fiftieth of a degree.
    return Min(180.0f, std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * radiansToDegrees);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Sign never gives 0, so opposite vectors yield 180 rather than nothing.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    // A zero vector never passes this test, so the division by its length is not reached.
    return v.SqrMagnitude() > maxLength * maxLength ? v / v.Magnitude() * maxLength : v;
}

Vector3 Perpendicular(const Vector3& v) {
    const Vector3 unit = v / v.Magnitude();
    // The helper axis must not be nearly parallel to the vector. Once y reaches 0.9, z is at most
    // about 0.44, so forward serves.
    return Cross(unit, std::abs(unit.y) < 0.9f ? Vector3::up : Vector3::forward).Normalized();
}

} // namespace host
