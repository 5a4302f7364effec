/*
 * Computes vector and quaternion helpers on glm types. The clamping, comparing and dividing
 * functions convert their arguments with ToHost, run the overload for the host's vectors and turn
 * a vector result back with ToGlm, so both kinds of vector follow one rule. The blend, the angle
 * about an axis and the moves between spaces are worked out in glm directly. No state is kept
 * between calls.
 */
#include "utilities/JobMaths.h"

#include "utilities/PathLength.h"

namespace Utilities::Utility {

using host::ToGlm;
using host::ToHost;

namespace {

// Compares the squared length with the smallest normal float, so a vector shorter than about 1e-19
// takes the fallback instead of being divided by almost nothing. A NaN component fails the
// comparison and takes the fallback too.
glm::vec3 NormalizeOr(const glm::vec3& vector, const glm::vec3& fallback) {
    return glm::dot(vector, vector) > std::numeric_limits<float>::min() ? glm::normalize(vector) : fallback;
}

} // namespace

glm::quat LerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    // q and -q are the same rotation. With a negative dot product, blending towards b itself would
    // go the long way round: from q to -q, halfway would be all zero.
    const glm::quat nearer = glm::dot(a, b) < 0.0f ? -b : b;
    const glm::quat blend = a + (nearer - a) * t;
    // A straight blend of two unit quaternions is shorter than one, and would scale what it
    // rotates.
    return blend / glm::length(blend);
}

float InverseLerpUnclamped(const glm::vec3& a, const glm::vec3& b, const glm::vec3& t) {
    return InverseLerpUnclamped(ToHost(a), ToHost(b), ToHost(t));
}

float InverseLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& t) {
    // A NaN from the unclamped form comes out of Clamp01 as 1.
    return Clamp01(InverseLerpUnclamped(a, b, t));
}

glm::vec3 ClampInfinity(const glm::vec3& vector, float min) {
    return ToGlm(ClampInfinity(ToHost(vector), min));
}

glm::vec2 ClampInfinity(const glm::vec2& vector, float min) {
    return ToGlm(ClampInfinity(ToHost(vector), min));
}

glm::vec3 ClampInfinity(const glm::vec3& vector, const glm::vec3& min) {
    return ToGlm(ClampInfinity(ToHost(vector), ToHost(min)));
}

glm::vec2 ClampInfinity(const glm::vec2& vector, const glm::vec2& min) {
    return ToGlm(ClampInfinity(ToHost(vector), ToHost(min)));
}

bool Approximately(const glm::vec3& a, const glm::vec3& b) {
    return Approximately(ToHost(a), ToHost(b));
}

bool Approximately(const glm::vec2& a, const glm::vec2& b) {
    return Approximately(ToHost(a), ToHost(b));
}

glm::vec3 Divide(const glm::vec3& a, const glm::vec3& b) {
    return ToGlm(Divide(ToHost(a), ToHost(b)));
}

glm::vec3 Divide(const glm::vec3& vector, float divider) {
    return ToGlm(Divide(ToHost(vector), divider));
}

glm::vec3 DirectionRight(const glm::vec3& forward, const glm::vec3& up) {
    // The sine and the cosine of 45 degrees are equal, so one constant fills both parts of a
    // quaternion that turns by twice that, 90 degrees, about up. Forward (0, 0, 1) with up (0, 1,
    // 0) gives (1, 0, 0). Unlike a cross product, this keeps any part of forward that lies along
    // up.
    constexpr float sin45 = 0.70710677f;
    return glm::quat{sin45, up * sin45} * forward;
}

float Distance(std::span<const glm::vec3> points) {
    return PathLength(points, [](const glm::vec3& a, const glm::vec3& b) { return Distance(a, b); });
}

float Distance(std::span<const glm::vec2> points) {
    return PathLength(points, [](const glm::vec2& a, const glm::vec2& b) { return Distance(a, b); });
}

float AngleAroundAxis(const glm::vec3& direction, const glm::vec3& axis, const glm::vec3& forward) {
    const glm::vec3 right = NormalizeOr(glm::cross(axis, forward), Float3Right);
    const glm::vec3 front = NormalizeOr(glm::cross(right, axis), Float3Forward);
    return Bearing(glm::dot(direction, right), glm::dot(direction, front));
}

glm::vec3 PointLocalToWorld(const glm::vec3& localPoint, const glm::vec3& parentPosition,
                            const glm::quat& parentRotation, const glm::vec3& parentScale) {
    // Scale comes after rotation, so it acts along the world's axes. The local point (0, 0, 1),
    // turned 90 degrees about y to (1, 0, 0), scaled by (2, 1, 1) and moved by (5, 0, 0), lands on
    // (7, 0, 0).
    return parentPosition + parentScale * (parentRotation * localPoint);
}

glm::vec3 PointWorldToLocal(const glm::vec3& worldPoint, const glm::vec3& parentPosition,
                            const glm::quat& parentRotation, const glm::vec3& parentScale) {
    // Undoes PointLocalToWorld in the opposite order: position, scale, rotation. Keep the two in
    // step, or points no longer survive the round trip.
    return glm::inverse(parentRotation) * Divide(worldPoint - parentPosition, parentScale);
}

} // namespace Utilities::Utility
