#pragma once

// Small additions to strings, curves, colours and enumerations.

#include "utilities/Namespaces.h"

#include "host/math/AnimationCurve.h"
#include "host/math/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Utilities::Extensions {

constexpr bool IsNullOrEmpty(std::string_view str) {
    return str.empty();
}

/// Unicode white space counts.
bool IsNullOrWhiteSpace(std::string_view str);

template <std::same_as<std::string> Text>
bool IsNullOrEmpty(const std::optional<Text>& str) {
    return !str || str->empty();
}

template <std::same_as<std::string> Text>
bool IsNullOrWhiteSpace(const std::optional<Text>& str) {
    return !str || IsNullOrWhiteSpace(*str);
}

std::string Join(std::span<const std::string> strings, std::string_view separator);

/// Replaces each pattern in turn, so a later one also matches what an earlier one put in. An empty pattern throws.
std::string Replace(std::string str, std::span<const std::string> find, std::string_view replacement);

/// Stretches the keys to fill the ranges, and levels their tangents. A curve that fills them already keeps its
/// tangents.
host::AnimationCurve Clamp(const host::AnimationCurve& curve, float timeMin, float timeMax, float valueMin,
                           float valueMax);
host::AnimationCurve Clamp(const host::AnimationCurve& curve, const host::Keyframe& min, const host::Keyframe& max);
host::AnimationCurve Clamp01(const host::AnimationCurve& curve);

inline host::AnimationCurve Clone(const host::AnimationCurve& curve) {
    return curve;
}

constexpr host::Color SetAlpha(const host::Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Attaches attributes of one type to the members of an enumeration: specialise it with a `static constexpr` array
/// `entries` of (member, attribute) pairs.
template <class Enum, class Attribute>
struct AttributeTable {};

/// None when the member has no attribute of that type.
template <class T, class Enum>
constexpr std::optional<T> GetAttribute([[maybe_unused]] Enum enumValue) {
    if constexpr (requires { AttributeTable<Enum, T>::entries; }) {
        for (const auto& [member, attribute] : AttributeTable<Enum, T>::entries)
            if (member == enumValue)
                return attribute;
    }
    return std::nullopt;
}

} // namespace Utilities::Extensions
