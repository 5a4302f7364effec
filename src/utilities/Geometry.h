#pragma once

// Directions, distances, angles and changes of space, over the host's vectors.

#include "utilities/Vectors.h"

namespace Utilities::Utility {

enum class WorldSide { Left = -1, Center, Right };
enum class WorldSurface { XY, XZ, YZ };

constexpr host::Vector3 DirectionUnNormalized(const host::Vector3& origin, const host::Vector3& destination) {
    return destination - origin;
}

constexpr host::Vector2 DirectionUnNormalized(const host::Vector2& origin, const host::Vector2& destination) {
    return destination - origin;
}

/// Zero for points that all but coincide.
inline host::Vector3 Direction(const host::Vector3& origin, const host::Vector3& destination) {
    return (destination - origin).Normalized();
}

inline host::Vector2 Direction(const host::Vector2& origin, const host::Vector2& destination) {
    return (destination - origin).Normalized();
}

/// Forward, turned a quarter turn about up.
host::Vector3 DirectionRight(const host::Vector3& forward, const host::Vector3& up);

inline float Distance(const host::Vector3& a, const host::Vector3& b) {
    return host::Distance(a, b);
}

inline float Distance(const host::Vector2& a, const host::Vector2& b) {
    return host::Distance(a, b);
}

constexpr float DistanceSqr(const host::Vector3& a, const host::Vector3& b) {
    return (a - b).SqrMagnitude();
}

// The length of the path through the points.
float Distance(std::span<const host::Vector3> points);
float Distance(std::span<const host::Vector2> points);

/// The turn from straight ahead to an offset, in (-180, 180] degrees, positive to the right.
float Bearing(float right, float ahead);

/// The turn about the axis from forward to the direction, in (-180, 180] degrees; 0 when forward lies along the axis.
float AngleAroundAxis(const host::Vector3& direction, const host::Vector3& axis, const host::Vector3& forward);

/// Straight ahead is the centre, and straight behind is on the right.
WorldSide GetPointSideCompared(const host::Vector3& point, const host::Vector3& comparingPoint,
                               const host::Vector3& comparingForward, const host::Vector3& comparingUp);

/// Twice the signed area of the triangle.
constexpr float PointSign(const host::Vector2& p1, const host::Vector2& p2, const host::Vector2& p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

/// Edges and corners count as inside.
bool PointInTriangle(const host::Vector2& point, const host::Vector2& point1, const host::Vector2& point2,
                     const host::Vector2& point3);

/// The angle is in degrees, from +y on the upright surfaces and from +z on the ground.
host::Vector3 PointFromCircle(const host::Vector3& center, float radius, float angle, WorldSurface surface,
                              const host::Quaternion& rotation);

constexpr host::Vector3 PointFromLine(const host::Vector3& start, const host::Vector3& direction, float length,
                                      float position) {
    return start + direction * (length * position);
}

/// Unlike a transform's, the scale applies after the rotation, along the world's axes.
constexpr host::Vector3 PointLocalToWorld(const host::Vector3& localPoint, const host::Vector3& parentPosition,
                                          const host::Quaternion& parentRotation, const host::Vector3& parentScale) {
    return parentPosition + Multiply(parentScale, parentRotation * localPoint);
}

/// Undoes PointLocalToWorld. An axis with a scale of zero collapses.
constexpr host::Vector3 PointWorldToLocal(const host::Vector3& worldPoint, const host::Vector3& parentPosition,
                                          const host::Quaternion& parentRotation,
                                          const host::Vector3& parentScale = host::Vector3::one) {
    return Inverse(parentRotation) * Divide(worldPoint - parentPosition, parentScale);
}

/// Whether the segments p1-p2 and p3-p4 meet when seen from above, if only at an end. The intersection is given at
/// height 0, and is zero when there is none.
bool FindIntersection(const host::Vector3& p1, const host::Vector3& p2, const host::Vector3& p3,
                      const host::Vector3& p4, host::Vector3& intersection);

} // namespace Utilities::Utility
