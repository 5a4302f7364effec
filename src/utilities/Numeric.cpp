/*
 * Implements the scalar helpers that work on lists, round, wrap or read the clock. The overloads
 * for each element type share two templates, one for extremes and one for means, and the integer
 * averages round the mean afterwards.
 */
#include "utilities/Numeric.h"

#include "host/scene/Time.h"

#include <functional>
#include <numeric>

namespace Utilities::Utility {
namespace {

// A value replaces the best only when it strictly beats it. Comparisons with NaN are false, so a
// later NaN is skipped and a leading one stays.
template <class T, class Beats>
T Extreme(std::span<const T> values, Beats beats) {
    T best = values.empty() ? T{} : values.front();
    for (const T value : values)
        if (beats(value, best))
            best = value;
    return best;
}

template <class T>
float Mean(std::span<const T> values) {
    // The 0.0 makes the sum a double, so adding ints or bytes cannot overflow their own type.
    return values.empty() ? 0.0f
                          : static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / values.size());
}

} // namespace

float Max(std::span<const float> values) {
    return Extreme(values, std::greater{});
}

float Min(std::span<const float> values) {
    return Extreme(values, std::less{});
}

std::uint8_t Max(std::span<const std::uint8_t> values) {
    return Extreme(values, std::greater{});
}

std::uint8_t Min(std::span<const std::uint8_t> values) {
    return Extreme(values, std::less{});
}

float Average(std::span<const float> values) {
    return Mean(values);
}

int Average(std::span<const int> values) {
    return RoundToInt(Mean(values));
}

std::uint8_t Average(std::span<const std::uint8_t> values) {
    // The mean of bytes lies between 0 and 255, so the cast loses nothing.
    return static_cast<std::uint8_t>(RoundToInt(Mean(values)));
}

float Round(float number, unsigned decimals) {
    // Two decimals give a factor of 100: 2.346 becomes 234.6, then 235, then 2.35.
    const float factor = static_cast<float>(std::pow(10.0, decimals));
    return host::Round(factor * number) / factor;
}

float LoopNumber(float number, float after) {
    if (!std::isfinite(number) || !std::isfinite(after) || after <= 0.0f)
        return 0.0f;
    // fmod keeps the sign of the number: for an end of 5, 7 gives 2, but -1 gives -1 and needs the
    // end added to become 4.
    const float remainder = std::fmod(number, after);
    const float wrapped = remainder < 0.0f ? remainder + after : remainder;
    // A tiny negative remainder rounds up to the excluded end.
    return wrapped < after ? wrapped : 0.0f;
}

float DeltaTime() {
    return host::Time::DeltaTime();
}

} // namespace Utilities::Utility
