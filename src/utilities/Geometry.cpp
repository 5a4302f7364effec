/*
 * Works out directions, path lengths, angles, sides and crossings from the host's vectors, and
 * holds no state. AngleAroundAxis reduces its problem to two flat components and leaves the angle
 * to Bearing, while the triangle test compares three PointSign results.
 */
#include "utilities/Geometry.h"

#include "utilities/PathLength.h"

namespace Utilities::Utility {

using host::Quaternion;
using host::Vector2;
using host::Vector3;

Vector3 DirectionRight(const Vector3& forward, const Vector3& up) {
    return Quaternion::AngleAxis(90.0f, up) * forward;
}

float Distance(std::span<const Vector3> points) {
    return PathLength(points, [](const Vector3& a, const Vector3& b) { return host::Distance(a, b); });
}

float Distance(std::span<const Vector2> points) {
    return PathLength(points, [](const Vector2& a, const Vector2& b) { return host::Distance(a, b); });
}

float AngleAroundAxis(const Vector3& direction, const Vector3& axis, const Vector3& forward) {
    // Right and front span the plane across the axis, so the part of the direction that lies along
    // the axis drops out. With +y as the axis and +z as forward, (1, 5, 1) has the components 1
    // and 1, and Bearing gives 45.
    const Vector3 right = Cross(axis, forward).Normalized();
    const Vector3 front = Cross(right, axis).Normalized();
    return Bearing(Dot(direction, right), Dot(direction, front));
}

// The sideways part goes first into atan2, which puts 0 straight ahead and makes (1, 0) give 90.
float Bearing(float right, float ahead) {
    // Adding zero clears a negative zero, which would turn 180 into -180, and 0 into 180.
    return static_cast<float>(std::atan2(right + 0.0, ahead + 0.0)) * host::radiansToDegrees;
}

WorldSide GetPointSideCompared(const Vector3& point, const Vector3& comparingPoint, const Vector3& comparingForward,
                               const Vector3& comparingUp) {
    // Normalising bends a direction by this much, which must not move a point straight ahead off the centre.
    constexpr float roundingAngle = 1e-4f; // degrees
    const float angle = SignedAngle(comparingForward, Direction(comparingPoint, point), comparingUp);
    return angle > roundingAngle ? WorldSide::Right : angle < -roundingAngle ? WorldSide::Left : WorldSide::Center;
}

bool PointInTriangle(const Vector2& point, const Vector2& point1, const Vector2& point2, const Vector2& point3) {
    const float side1 = PointSign(point, point1, point2);
    const float side2 = PointSign(point, point2, point3);
    const float side3 = PointSign(point, point3, point1);
    // Only mixed signs mean outside, so the corners may run either way round. For (0, 0), (4, 0),
    // (0, 4) the point (1, 1) gives 4, 8, 4 and is inside, while (5, 1) gives 4, -8 and is
    // outside.
    return !(Min(side1, side2, side3) < 0.0f && Max(side1, side2, side3) > 0.0f);
}

Vector3 PointFromCircle(const Vector3& center, float radius, float angle, WorldSurface surface,
                        const Quaternion& rotation) {
    const double radians = angle * host::degreesToRadians;
    const float sine = radius * static_cast<float>(std::sin(radians));
    const float cosine = radius * static_cast<float>(std::cos(radians));
    switch (surface) {
    case WorldSurface::XY:
        return center + rotation * Vector3{sine, cosine, 0.0f};
    case WorldSurface::XZ:
        return center + rotation * Vector3{sine, 0.0f, cosine};
    case WorldSurface::YZ:
        return center + rotation * Vector3{0.0f, cosine, sine};
    }
    // Reached only by a value that is none of the enumerators.
    return center;
}

bool FindIntersection(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                      Vector3& intersection) {
    const auto cross = [](const Vector3& a, const Vector3& b) { return a.x * b.z - a.z * b.x; };
    const Vector3 first = p2 - p1;
    const Vector3 second = p4 - p3;
    const float denominator = cross(first, second);
    const float alongFirst = cross(p3 - p1, second) / denominator;
    const float alongSecond = cross(p3 - p1, first) / denominator;

    // Parallel segments have a denominator of zero and count as missed, even when they overlap.
    // The test on it makes the result of the divisions above irrelevant.
    const bool missed =
        denominator == 0.0f || alongFirst < 0.0f || alongFirst > 1.0f || alongSecond < 0.0f || alongSecond > 1.0f;
    // Segments can also truly meet at the origin, so only the return value tells a miss from a
    // hit.
    intersection = missed ? Vector3::zero : Vector3{p1.x + first.x * alongFirst, 0.0f, p1.z + first.z * alongFirst};
    return !missed;
}

} // namespace Utilities::Utility
