#pragma once

// The rules of Numeric.h, applied to the host's vectors and colours.

#include "utilities/Numeric.h"

#include "host/math/Color.h"
#include "host/math/IntVectors.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"

namespace Utilities::Utility {

constexpr host::Vector3 LerpUnclamped(const host::Vector3& a, const host::Vector3& b, float t) {
    return host::LerpUnclamped(a, b, t);
}

constexpr host::Vector2 LerpUnclamped(const host::Vector2& a, const host::Vector2& b, float t) {
    return host::LerpUnclamped(a, b, t);
}

constexpr host::Vector3 Lerp(const host::Vector3& a, const host::Vector3& b, float t) {
    return host::LerpUnclamped(a, b, Clamp01(t));
}

constexpr host::Vector2 Lerp(const host::Vector2& a, const host::Vector2& b, float t) {
    return host::LerpUnclamped(a, b, Clamp01(t));
}

/// Where t falls when projected on the line through a (0) and b (1).
constexpr float InverseLerpUnclamped(const host::Vector3& a, const host::Vector3& b, const host::Vector3& t) {
    return Dot(b - a, t - a) / Dot(b - a, b - a);
}

constexpr float InverseLerp(const host::Vector3& a, const host::Vector3& b, const host::Vector3& t) {
    return Clamp01(InverseLerpUnclamped(a, b, t));
}

// Each channel moves on its own.
host::Color MoveTowards(const host::Color& a, const host::Color& b, float maxDelta);
host::Color MoveTowards(const host::Color& a, const host::Color& b, const host::Color& maxDelta);

// These give all zeros for no values.
host::Vector3 Average(std::span<const host::Vector3> vectors);
host::Vector2 Average(std::span<const host::Vector2> vectors);
host::Vector3Int Average(std::span<const host::Vector3Int> vectors);
host::Vector2Int Average(std::span<const host::Vector2Int> vectors);
host::Quaternion Average(std::span<const host::Quaternion> rotations);

constexpr host::Vector3 ClampInfinity(const host::Vector3& vector, float min = 0.0f) {
    return {ClampInfinity(vector.x, min), ClampInfinity(vector.y, min), ClampInfinity(vector.z, min)};
}

constexpr host::Vector2 ClampInfinity(const host::Vector2& vector, float min = 0.0f) {
    return {ClampInfinity(vector.x, min), ClampInfinity(vector.y, min)};
}

// The mean of the bound's components decides for all of them whether it is a floor or a ceiling.
host::Vector3 ClampInfinity(const host::Vector3& vector, const host::Vector3& min);
host::Vector2 ClampInfinity(const host::Vector2& vector, const host::Vector2& min);

inline bool Approximately(const host::Vector2& a, const host::Vector2& b) {
    return host::Approximately(a.x, b.x) && host::Approximately(a.y, b.y);
}

inline bool Approximately(const host::Vector3& a, const host::Vector3& b) {
    return host::Approximately(a.x, b.x) && host::Approximately(a.y, b.y) && host::Approximately(a.z, b.z);
}

inline host::Vector3 Abs(const host::Vector3& vector) {
    return host::Abs(vector);
}

/// Component by component; a zero divisor gives 0.
constexpr host::Vector3 Divide(const host::Vector3& a, const host::Vector3& b) {
    return {b.x == 0.0f ? 0.0f : a.x / b.x, b.y == 0.0f ? 0.0f : a.y / b.y, b.z == 0.0f ? 0.0f : a.z / b.z};
}

constexpr host::Vector3 Divide(const host::Vector3& vector, float divider) {
    return divider == 0.0f ? host::Vector3::zero : vector / divider;
}

constexpr host::Vector3 Multiply(const host::Vector3& a, const host::Vector3& b) {
    return Scale(a, b);
}

// The first vector by each later one in turn; zero for no vectors.
host::Vector3 Divide(std::span<const host::Vector3> vectors);
host::Vector3 Multiply(std::span<const host::Vector3> vectors);

host::Vector3 Round(const host::Vector3& vector, unsigned decimals = 0);
host::Vector2 Round(const host::Vector2& vector, unsigned decimals = 0);
host::Vector3Int RoundToInt(const host::Vector3& vector);
host::Vector2Int RoundToInt(const host::Vector2& vector);

/// Points from the current position back to the last one; zero when no time has passed.
constexpr host::Vector3 Velocity(const host::Vector3& current, const host::Vector3& last, float deltaTime) {
    return Divide(last - current, deltaTime);
}

} // namespace Utilities::Utility
