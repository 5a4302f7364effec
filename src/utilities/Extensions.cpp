/*
 * Joins and replaces text, tests it for blanks, and rescales animation curves. The curve overloads
 * all end in the five-argument Clamp, which returns a curve and leaves its input alone.
 */
#include "utilities/Extensions.h"

#include "utilities/Numeric.h"

#include "host/system/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Utilities::Extensions {

using host::AnimationCurve;
using host::Keyframe;

bool IsNullOrWhiteSpace(std::string_view str) {
    return host::IsBlank(str);
}

std::string Join(std::span<const std::string> strings, std::string_view separator) {
    return fmt::format("{}", fmt::join(strings, separator));
}

std::string Replace(std::string str, std::span<const std::string> find, std::string_view replacement) {
    for (const std::string& pattern : find) {
        if (pattern.empty())
            throw std::invalid_argument("A pattern to replace cannot be empty");
        // The search resumes behind the inserted text, so replacing "a" with "aa" ends instead of
        // matching its own output for ever.
        for (std::size_t at = str.find(pattern); at != std::string::npos;
             at = str.find(pattern, at + replacement.size()))
            str.replace(at, pattern.size(), replacement);
    }
    return str;
}

AnimationCurve Clamp(const AnimationCurve& curve, float timeMin, float timeMax, float valueMin, float valueMax) {
    const std::vector<Keyframe>& keys = curve.Keys();
    // A single key has no range to stretch, so a key at the two minima takes its place.
    if (keys.size() < 2)
        return keys.empty() ? curve : AnimationCurve{Keyframe{timeMin, valueMin}};

    const float start = keys.front().time;
    const float end = keys.back().time;
    // The extremes may belong to any of the keys, not just the first and last.
    const auto [lowest, highest] = std::ranges::minmax(keys, {}, &Keyframe::value);
    if (start == timeMin && end == timeMax && lowest.value == valueMin && highest.value == valueMax)
        return curve;

    std::vector<Keyframe> rescaled;
    // Each key keeps its relative place: when times from 2 to 6 are mapped onto 0 to 1, a key at 3
    // lands on 0.25.
    for (const Keyframe& key : keys)
        rescaled.push_back(
            {Utility::Lerp(timeMin, timeMax, Utility::InverseLerp(start, end, key.time)),
             Utility::Lerp(valueMin, valueMax, Utility::InverseLerp(lowest.value, highest.value, key.value))});
    return AnimationCurve{std::move(rescaled)};
}

AnimationCurve Clamp(const AnimationCurve& curve, const Keyframe& min, const Keyframe& max) {
    return Clamp(curve, min.time, max.time, min.value, max.value);
}

AnimationCurve Clamp01(const AnimationCurve& curve) {
    return Clamp(curve, 0.0f, 1.0f, 0.0f, 1.0f);
}

} // namespace Utilities::Extensions
