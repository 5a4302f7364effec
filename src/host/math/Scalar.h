#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace host {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180.0f;
inline constexpr float radiansToDegrees = 57.29578f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float smallestFloat = std::numeric_limits<float>::denorm_min(); // the least value above zero

/// Truncates towards zero. Unlike a cast it is defined for every input: it saturates, and NaN gives 0.
constexpr int ToInt(double value) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    if (value != value)
        return 0;
    return value <= lowest ? lowest : value >= highest ? highest : static_cast<int>(value);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

inline int RoundToInt(float value) {
    return ToInt(Round(value));
}

inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

inline bool IsFinite(float value) {
    return std::isfinite(value);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float Min(float a, float b) {
    return a < b ? a : b;
}

constexpr float Max(float a, float b) {
    return a > b ? a : b;
}

template <std::integral T>
constexpr T Min(T a, T b) {
    return a < b ? a : b;
}

template <std::integral T>
constexpr T Max(T a, T b) {
    return a > b ? a : b;
}

/// NaN passes through. The bounds may cross: the lower one is tried first.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}

template <std::integral T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where the value lies between a and b, within [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

/// Like Lerp, but easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// Wraps the value into [0, length], negative values included.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// The shortest turn from one angle to another, in (-180, 180] degrees.
inline float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

/// Equal to within a millionth of the larger value, so nothing of any size is approximately zero.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < Max(1e-6f * Max(std::abs(a), std::abs(b)), smallestFloat * 8.0f);
}

} // namespace host
