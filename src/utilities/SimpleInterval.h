/*
 * Keeps a pair of floats that serves both as a range and as a directed path from one end to the
 * other. Range queries sort the ends on each call, since nothing sorts them when they are stored.
 * Interpolation and arithmetic use them as they stand.
 */
#pragma once

#include "utilities/Interval.h"

namespace Utilities::Utility {

/// Two ends in no particular order. A plain value. Interpolation runs from a to b; all else ignores the direction.
struct SimpleInterval {
    float a = 0.0f;
    float b = 0.0f;

    // This range already holds zero: growing it to 5 gives {0, 5}, not {5, 5}.
    constexpr SimpleInterval() = default;
    constexpr SimpleInterval(float a, float b) : a(a), b(b) {}
    constexpr explicit SimpleInterval(const Interval& interval) : a(interval.min), b(interval.max) {}

    float Length() const { return std::abs(a - b); }
    // Both ends count as inside, so {5, 2} holds 5 and 2.
    constexpr bool InRange(float value) const { return Min(a, b) <= value && value <= Max(a, b); }
    // The qualifier is needed here and below, because the members of the same name hide the free
    // functions.
    constexpr float Clamp(float value) const { return Utility::Clamp(value, Min(a, b), Max(a, b)); }

    // From 10 to 4, a time of 0.25 gives 8.5. A time of 2 stops at 4 here but runs on to -2
    // unclamped.
    constexpr float Lerp(float time) const { return Utility::Lerp(a, b, time); }
    constexpr float LerpUnclamped(float time) const { return Utility::LerpUnclamped(a, b, time); }
    constexpr float Lerp(float value, bool clamped) const { return clamped ? Lerp(value) : LerpUnclamped(value); }

    constexpr float InverseLerp(float value) const { return Utility::InverseLerp(a, b, value); }
    constexpr float InverseLerpUnclamped(float value) const { return Utility::InverseLerpUnclamped(a, b, value); }
    constexpr float InverseLerp(float value, bool clamped) const {
        return clamped ? InverseLerp(value) : InverseLerpUnclamped(value);
    }

    float Random() const;

    /// Grows to hold the value. A pair that has to grow ends up in order.
    void Encapsulate(float value);

    // The operators work end by end and may turn the direction round: {1, 2} - {0, 5} is {1, -3}.
    constexpr SimpleInterval operator+(const SimpleInterval& other) const { return {a + other.a, b + other.b}; }
    constexpr SimpleInterval operator-(const SimpleInterval& other) const { return {a - other.a, b - other.b}; }
    constexpr SimpleInterval operator*(const SimpleInterval& other) const { return {a * other.a, b * other.b}; }
    constexpr SimpleInterval operator/(const SimpleInterval& other) const { return {a / other.a, b / other.b}; }
    constexpr SimpleInterval operator+(float number) const { return {a + number, b + number}; }
    constexpr SimpleInterval operator-(float number) const { return {a - number, b - number}; }
    constexpr SimpleInterval operator*(float number) const { return {a * number, b * number}; }
    constexpr SimpleInterval operator/(float number) const { return {a / number, b / number}; }

    // Compares end by end, so {1, 2} and {2, 1} differ although they cover the same range.
    bool operator==(const SimpleInterval&) const = default;
    bool Equals(const SimpleInterval& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

} // namespace Utilities::Utility
