/*
 * Makes rotations from angles, axes and directions, reads Euler angles back out of them, and
 * blends between them. Turn builds the half-angle quaternion behind Euler, AngleAxis and
 * FromToRotation; LookRotation instead goes through FromAxes, and turns to FromToRotation when it
 * finds no sideways axis. The blends add weighted quaternions and then normalise. Since a
 * quaternion and its negation are the same rotation, the blends and Angle use the sign or size of
 * a dot product or of w to stay on the short way round.
 */
#include "host/math/Quaternion.h"

namespace host {
namespace {

// The sum is rarely of unit length, so callers normalise it.
Quaternion WeightedSum(const Quaternion& a, float weightA, const Quaternion& b, float weightB) {
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

/// The axis must be a unit vector.
Quaternion Turn(float angle, const Vector3& axis) {
    // Applying a quaternion uses it twice, hence the half angle: 90 degrees about +y gives about
    // (0, 0.707, 0, 0.707), which takes forward to right.
    const float half = angle * degreesToRadians * 0.5f;
    const Vector3 part = axis * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

float PositiveDegrees(double radians) {
    // Without the allowance, rounding noise just below zero would read as a full turn.
    constexpr float noise = 1e-4f;
    const float degrees = static_cast<float>(radians * radiansToDegrees);
    // With this, -90 becomes 270 while -0.00005 becomes 0. The allowance must stay above the float
    // spacing near 360, about 0.00003, or the sum could round to 360 itself.
    return degrees < -noise ? degrees + 360.0f : degrees <= 0.0f ? 0.0f : degrees;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return Turn(y, Vector3::up) * Turn(x, Vector3::right) * Turn(z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    // Normalized yields either a unit vector or exact zero, so the tolerant comparison cannot
    // confuse the two.
    return unit == Vector3::zero ? identity : Turn(angle, unit);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 ahead = forward.Normalized();
    // Zero when either direction is too short or when they are parallel; FromToRotation then deals
    // with both, a zero ahead included.
    const Vector3 right = Cross(up.Normalized(), ahead).Normalized();
    if (right == Vector3::zero)
        return FromToRotation(Vector3::forward, ahead);
    // The up axis is rebuilt from the other two, because the given one need not be at right angles
    // to ahead.
    return FromAxes(right, Cross(ahead, right), ahead);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 start = from.Normalized();
    const Vector3 end = to.Normalized();
    if (start == Vector3::zero || end == Vector3::zero)
        return identity;
    // Parallel and opposite directions both have a zero cross product; the dot product tells them
    // apart. Opposite ones need a half turn, for which any perpendicular axis will do.
    const Vector3 axis = Cross(start, end).Normalized();
    if (axis == Vector3::zero)
        return Dot(start, end) > 0.0f ? identity : Turn(180.0f, Perpendicular(start));
    return Turn(Angle(start, end), axis);
}

Quaternion Quaternion::FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Each branch is the same rotation scaled by one of its components; the largest loses least precision.
    const float trace = right.x + up.y + forward.z;
    // A half turn about y has a trace of -1 and up.y of 1, so the third branch gives (0, 4, 0, 0),
    // normalised to (0, 1, 0, 0).
    Quaternion scaled;
    if (trace > 0.0f)
        scaled = {up.z - forward.y, forward.x - right.z, right.y - up.x, 1.0f + trace};
    else if (right.x >= up.y && right.x >= forward.z)
        scaled = {1.0f + right.x - up.y - forward.z, right.y + up.x, forward.x + right.z, up.z - forward.y};
    else if (up.y >= forward.z)
        scaled = {right.y + up.x, 1.0f + up.y - right.x - forward.z, up.z + forward.y, forward.x - right.z};
    else
        scaled = {forward.x + right.z, up.z + forward.y, 1.0f + forward.z - right.x - up.y, right.y - up.x};
    return scaled.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // Doubles, because near the vertical the yaw and the roll come from differences of almost equal numbers.
    const double qx = x, qy = y, qz = z, qw = w;
    // These three are the turned forward axis: minus its y, its x and its z. Each carries the
    // squared length as a factor, which atan2 cancels. The cosine of the pitch is a root and so
    // not negative, which keeps the pitch within 90 degrees of level; 30 degrees upwards reads as
    // 330.
    const double sinPitch = 2.0 * (qw * qx - qy * qz);
    const double sinYaw = 2.0 * (qx * qz + qw * qy);
    const double cosYaw = qw * qw - qx * qx - qy * qy + qz * qz;
    const double cosPitch = std::sqrt(sinYaw * sinYaw + cosYaw * cosYaw);
    const float pitch = PositiveDegrees(std::atan2(sinPitch, cosPitch));

    // Pointing straight up or down, yaw and roll are the same turn: all of it is reported as yaw.
    constexpr double vertical = 1e-5;
    if (cosPitch <= vertical * std::abs(sinPitch)) {
        // Forward has no usable heading here, so the yaw is read from the turned right axis
        // instead.
        const double yaw = std::atan2(2.0 * (qw * qy - qx * qz), qw * qw + qx * qx - qy * qy - qz * qz);
        return {pitch, PositiveDegrees(yaw), 0.0f};
    }
    const double roll = std::atan2(2.0 * (qx * qy + qw * qz), qw * qw - qx * qx + qy * qy - qz * qz);
    return {pitch, PositiveDegrees(std::atan2(sinYaw, cosYaw)), PositiveDegrees(roll)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // The test catches a computed length of exactly zero, which would otherwise be divided by.
    return length < smallestFloat ? identity : Quaternion{x / length, y / length, z / length, w / length};
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // A negative dot product means b lies on the far side, so its weight is negated. At t = 1 the
    // result can therefore be the negation of b: the same rotation, but unequal under ==.
    return WeightedSum(a, 1.0f - t, b, t * Sign(Dot(a, b))).Normalized();
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    constexpr float almostAligned = 0.9995f;
    const float cosine = Dot(a, b);
    // Near alignment both sines approach zero, and at an arc of zero the sum would vanish and
    // normalise to no rotation. It also keeps acos from a cosine rounded above 1.
    if (std::abs(cosine) > almostAligned)
        return LerpUnclamped(a, b, t);
    const float arc = std::acos(std::abs(cosine));
    // The usual division by the sine of the arc is left out, since normalising removes any common
    // factor.
    return WeightedSum(a, std::sin((1.0f - t) * arc), b, std::sin(t * arc) * Sign(cosine)).Normalized();
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // The vector part has the length of the half angle's sine and w is its cosine. Taking w
    // without its sign keeps the result within 180 degrees.
    return 2.0f * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * radiansToDegrees;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a maxAngle of 30, t is 1/3. The test for zero prevents a division
    // by zero when maxAngle is negative; otherwise a negative maxAngle turns away from the target.
    return angle == 0.0f || angle <= maxAngle ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

} // namespace host
