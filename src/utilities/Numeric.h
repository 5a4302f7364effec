#pragma once

// Scalar helpers. They differ from the standard library's and the host's on purpose: a NaN never wins a comparison,
// clamping to [0, 1] turns it into 1, and halves round to the even neighbour.

#include "utilities/Namespaces.h"

#include "host/math/Scalar.h"

#include <cstdint>
#include <span>

namespace Utilities::Utility {

/// NaN only when both are.
constexpr float Max(float x, float y) {
    return y != y || x > y ? x : y;
}

/// NaN only when both are.
constexpr float Min(float x, float y) {
    return y != y || x < y ? x : y;
}

template <std::integral T>
constexpr T Max(T x, T y) {
    return x > y ? x : y;
}

template <std::integral T>
constexpr T Min(T x, T y) {
    return x < y ? x : y;
}

template <std::convertible_to<float>... Rest>
constexpr float Max(float a, float b, float c, Rest... rest) {
    return Max(Max(a, b), c, rest...);
}

template <std::convertible_to<float>... Rest>
constexpr float Min(float a, float b, float c, Rest... rest) {
    return Min(Min(a, b), c, rest...);
}

// These give 0 for no values. A NaN is passed over, unless it comes first.
float Max(std::span<const float> values);
float Min(std::span<const float> values);
std::uint8_t Max(std::span<const std::uint8_t> values);
std::uint8_t Min(std::span<const std::uint8_t> values);

/// NaN gives the upper bound. When the bounds cross, the lower one wins.
constexpr float Clamp(float number, float min, float max) {
    return Max(min, Min(max, number));
}

template <std::integral T>
constexpr T Clamp(T number, T min, T max) {
    return Max(min, Min(max, number));
}

/// NaN gives 1.
constexpr float Clamp01(float number) {
    return number < 0.0f ? 0.0f : number <= 1.0f ? number : 1.0f;
}

/// Keeps the number beyond the bound, on the side away from zero: a negative bound is a ceiling.
constexpr float ClampInfinity(float number, float min = 0.0f) {
    return min >= 0.0f ? Max(number, min) : Min(number, min);
}

template <std::same_as<int> Int>
constexpr int ClampInfinity(Int number, Int min = 0) {
    return min >= 0 ? Max(number, min) : Min(number, min);
}

inline float ClampInfinityAbs(float number, float min = 0.0f) {
    return Max(std::abs(number), min);
}

/// The smallest int has no opposite, and stays negative.
template <std::same_as<int> Int>
constexpr int ClampInfinityAbs(Int number, Int min = 0) {
    return Max(static_cast<int>(number < 0 ? -std::int64_t{number} : number), min);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return (b - a) * t + a;
}

constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

constexpr float InverseLerpUnclamped(float a, float b, float t) {
    return (t - a) / (b - a);
}

/// An empty range gives 0 below its point, and 1 from there on.
constexpr float InverseLerp(float a, float b, float t) {
    return Clamp01(InverseLerpUnclamped(a, b, t));
}

constexpr float Average(float a, float b) {
    return (a + b) * 0.5f;
}

constexpr float Average(float a, float b, float c) {
    return (a + b + c) / 3.0f;
}

constexpr float Average(float a, float b, float c, float d) {
    return (a + b + c + d) * 0.25f;
}

constexpr float Average(float a, float b, float c, float d, float e) {
    return (a + b + c + d + e) * 0.2f;
}

// These give 0 for no values.
float Average(std::span<const float> values);
int Average(std::span<const int> values);
std::uint8_t Average(std::span<const std::uint8_t> values);

/// Scales in single precision, then rounds halves to even: with two decimals 0.125 gives 0.12, and 0.135 gives 0.14.
float Round(float number, unsigned decimals = 0);

/// Saturates, except that positive infinity gives the smallest int. NaN gives 0.
inline int RoundToInt(float number) {
    return number == host::infinity ? std::numeric_limits<int>::min() : host::RoundToInt(number);
}

constexpr float Square(float number) {
    return number * number;
}

/// Wraps on overflow.
constexpr int Square(int number) {
    return static_cast<int>(std::int64_t{number} * number);
}

/// 0 when just one of the two is NaN.
constexpr float Distance(float a, float b) {
    return Max(a, b) - Min(a, b);
}

/// Wraps the number into [0, after). Gives 0 when there is no such range, or an argument is not finite.
float LoopNumber(float number, float after);

/// The rate of change with its sign reversed: positive while the value falls.
constexpr float Velocity(float current, float last, float deltaTime) {
    return (last - current) / deltaTime;
}

/// The length of the physics step while inside one, otherwise that of the frame, in seconds.
float DeltaTime();

constexpr int InvertSign(bool invert) {
    return invert ? -1 : 1;
}

constexpr int BoolToNumber(bool condition) {
    return condition ? 1 : 0;
}

/// Moves the source towards 1 or 0, by `damping` per second.
inline float BoolToNumber(float source, bool condition, float damping = 2.5f) {
    return host::MoveTowards(source, condition ? 1.0f : 0.0f, DeltaTime() * damping);
}

/// Whether the number rounds to a positive whole number.
constexpr bool NumberToBool(float number) {
    return number > 0.5f && number < host::infinity;
}

constexpr bool IsDownFromLastState(bool current, bool last) {
    return current && !last;
}

constexpr bool IsDownFromLastState(float current, float last) {
    return IsDownFromLastState(NumberToBool(current), NumberToBool(last));
}

constexpr bool IsDownFromLastState(int current, int last) {
    return IsDownFromLastState(current > 0, last > 0);
}

constexpr bool IsUpFromLastState(bool current, bool last) {
    return IsDownFromLastState(last, current);
}

constexpr bool IsUpFromLastState(float current, float last) {
    return IsDownFromLastState(last, current);
}

constexpr bool IsUpFromLastState(int current, int last) {
    return IsDownFromLastState(last, current);
}

/// Does nothing: for where a callback is required and none is wanted.
constexpr void Dummy() {}

} // namespace Utilities::Utility
