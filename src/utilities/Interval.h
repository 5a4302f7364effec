#pragma once

#include "utilities/Numeric.h"

namespace host {
class Fields;
}

namespace Utilities::Utility {

/// A range whose constructor and setters keep its ends in order, unless told to leave them free. A plain value.
///
/// Writing a field, as loading does, bypasses the rules. Integer ends are clamped as floats, so they are exact up to
/// 2^24.
template <class T>
struct BasicInterval {
    T min{};
    T max{};
    bool overrideBorders = false; // the ends may cross
    bool clampToZero = false;     // floors the lower end at 0 on construction, and when free ends are ordered again

    constexpr BasicInterval() = default;
    /// The floor at zero comes after the ordering, so two negative ends give [0, max].
    BasicInterval(T min, T max, bool overrideBorders = false, bool clampToZero = false);

    T Min() const { return min; }
    void SetMin(T value);
    T Max() const { return max; }
    void SetMax(T value);
    bool OverrideBorders() const { return overrideBorders; }
    void SetOverrideBorders(bool value);
    /// False while the ends are ordered, whatever was stored.
    bool ClampToZero() const { return overrideBorders && clampToZero; }
    void SetClampToZero(bool value);

    bool InRange(float value) const { return min <= value && value <= max; }
    bool InRange(int value) const { return min <= value && value <= max; }

    float Lerp(float time, bool clamped = true) const {
        return LerpUnclamped(min, max, clamped ? Clamp01(time) : time);
    }

    float InverseLerp(float value, bool clamped = true) const {
        const float time = InverseLerpUnclamped(min, max, value);
        return clamped ? Clamp01(time) : time;
    }

    // End by end, then put in order; the flags are dropped. Integers wrap, and give 0 for a zero divisor.
    BasicInterval operator+(const BasicInterval& other) const;
    BasicInterval operator-(const BasicInterval& other) const;
    BasicInterval operator*(const BasicInterval& other) const;
    BasicInterval operator/(const BasicInterval& other) const;
    BasicInterval operator+(T number) const { return *this + Point(number); }
    BasicInterval operator-(T number) const { return *this - Point(number); }
    BasicInterval operator*(T number) const { return *this * Point(number); }
    BasicInterval operator/(T number) const { return *this / Point(number); }

    bool operator==(const BasicInterval&) const = default;
    bool Equals(const BasicInterval& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);

private:
    static BasicInterval Point(T number) {
        BasicInterval point;
        point.min = point.max = number;
        return point;
    }
};

using Interval = BasicInterval<float>;
using IntervalInt = BasicInterval<int>;

extern template struct BasicInterval<float>;
extern template struct BasicInterval<int>;

} // namespace Utilities::Utility
