#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace app {

/// The number that the whole text spells, when it lies from `least` to `most`. The same under every locale.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number least, Number most) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error == std::errc() && end == last && number >= least && number <= most)
        return number;
    return std::nullopt;
}

} // namespace app
