/*
 * Offers glm versions of the interpolation, distance, direction and space-conversion helpers,
 * under the same names as the scalar ones so that the argument types pick the overload. Short
 * functions are defined inline, while those that go through the host's vectors or need several
 * steps are only declared. The clamped interpolations pass a limited t to their unclamped twins,
 * so a change to a twin reaches both.
 */
#pragma once

// The helpers of Vectors.h and Geometry.h for the tuples that jobs carry. Where the two differ, it is said here.

#include "utilities/Geometry.h"

#include "host/math/Glm.h"

namespace Utilities::Utility {

inline constexpr glm::vec2 Float2One{1.0f, 1.0f};
inline constexpr glm::vec2 Float2Up{0.0f, 1.0f};
inline constexpr glm::vec2 Float2Right{1.0f, 0.0f};
inline constexpr glm::vec3 Float3One{1.0f, 1.0f, 1.0f};
inline constexpr glm::vec3 Float3Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Float3Right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Float3Forward{0.0f, 0.0f, 1.0f};

inline glm::vec3 Average(const glm::vec3& a, const glm::vec3& b) {
    return (a + b) * 0.5f;
}

inline glm::vec3 Average(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return (a + b + c) / 3.0f;
}

inline glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

inline glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t) {
    return a + (b - a) * t;
}

/// The normalised blend, the short way round. NaN when the blend is all zero.
glm::quat LerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

// Clamp01 turns a NaN t into 1, so such a call returns the far end instead of spreading the NaN.
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// At t = 1 the result may be -b instead of b, because the blend takes the nearer sign. It is the
// same rotation, but a comparison by component would tell them apart.
inline glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float InverseLerpUnclamped(const glm::vec3& a, const glm::vec3& b, const glm::vec3& t);
float InverseLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& t);

glm::vec3 ClampInfinity(const glm::vec3& vector, float min = 0.0f);
glm::vec2 ClampInfinity(const glm::vec2& vector, float min = 0.0f);
glm::vec3 ClampInfinity(const glm::vec3& vector, const glm::vec3& min);
glm::vec2 ClampInfinity(const glm::vec2& vector, const glm::vec2& min);

bool Approximately(const glm::vec3& a, const glm::vec3& b);
bool Approximately(const glm::vec2& a, const glm::vec2& b);

inline glm::vec3 Abs(const glm::vec3& vector) {
    return glm::abs(vector);
}

glm::vec3 Divide(const glm::vec3& a, const glm::vec3& b);
glm::vec3 Divide(const glm::vec3& vector, float divider);

// Multiplies component by component, neither dot nor cross product: (1, 2, 3) and (2, 2, 2) give
// (2, 4, 6).
inline glm::vec3 Multiply(const glm::vec3& a, const glm::vec3& b) {
    return a * b;
}

// The length of the result is the distance between the points. Points that coincide give zero
// here, where Direction gives NaN.
inline glm::vec3 DirectionUnNormalized(const glm::vec3& origin, const glm::vec3& destination) {
    return destination - origin;
}

inline glm::vec2 DirectionUnNormalized(const glm::vec2& origin, const glm::vec2& destination) {
    return destination - origin;
}

/// NaN for points that coincide.
inline glm::vec3 Direction(const glm::vec3& origin, const glm::vec3& destination) {
    return glm::normalize(destination - origin);
}

/// NaN for points that coincide.
inline glm::vec2 Direction(const glm::vec2& origin, const glm::vec2& destination) {
    return glm::normalize(destination - origin);
}

/// Up must be a unit vector.
glm::vec3 DirectionRight(const glm::vec3& forward, const glm::vec3& up);

// The overloads for a list of points call the two-point forms through a lambda, so the pairwise
// measure is defined here alone.
inline float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(a, b);
}

inline float Distance(const glm::vec2& a, const glm::vec2& b) {
    return glm::distance(a, b);
}

// Skips the square root, so compare it with a squared radius: (0, 0, 0) and (3, 4, 0) give 25, to
// be held against 5 * 5.
inline float DistanceSqr(const glm::vec3& a, const glm::vec3& b) {
    return glm::dot(a - b, a - b);
}

float Distance(std::span<const glm::vec3> points);
float Distance(std::span<const glm::vec2> points);

/// When forward lies along the axis, the world's right and forward stand in.
float AngleAroundAxis(const glm::vec3& direction, const glm::vec3& axis, const glm::vec3& forward);

glm::vec3 PointLocalToWorld(const glm::vec3& localPoint, const glm::vec3& parentPosition,
                            const glm::quat& parentRotation, const glm::vec3& parentScale);
// The scale may be left out here but not in PointLocalToWorld. A point that was scaled on the way
// out needs the same scale passed on the way back.
glm::vec3 PointWorldToLocal(const glm::vec3& worldPoint, const glm::vec3& parentPosition,
                            const glm::quat& parentRotation, const glm::vec3& parentScale = Float3One);

} // namespace Utilities::Utility
