/*
 * Splits marked-up text into runs of one style each. The scanner hands what stands between angle
 * brackets to a record of open tags, which either changes its state or refuses the tag and so
 * leaves it in the text. Bold and italic are counted while colours and sizes are stacked, so tags
 * of different kinds may overlap without nesting. The value parsers return nothing on malformed
 * input, which is what turns a bad tag into plain text.
 */
#include "host/ui/RichText.h"

#include <charconv>
#include <optional>

namespace host {
namespace {

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"black", Color::black}, {"white", Color::white},     {"gray", Color::gray},     {"grey", Color::gray},
    {"red", Color::red},     {"green", Color::green},     {"blue", Color::blue},     {"yellow", Color::yellow},
    {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"orange", {1, 0.65f, 0}}, {"purple", {0.63f, 0.13f, 0.94f}},
};

// Succeeds only if the number uses up the whole text: `24px` stops at `p` and gives nothing.
// Integers pass a base, floats leave it out.
template <typename Number, typename... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    // Up to four digits means one per channel, more means two. Five digits pick width 2 and then
    // fail the check, being neither 6 nor 8.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return std::nullopt;

    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const auto channel = ParseWhole<unsigned>(digits.substr(i * width, width), 16);
        if (!channel)
            return std::nullopt;
        // A single digit is scaled by 15, so `f` is 1 and `8` is 8/15, the same as `88` over 255.
        channels[i] = static_cast<float>(*channel) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.starts_with('#'))
        return ParseHexColor(value.substr(1));
    for (const auto& [name, color] : namedColors)
        if (name == value)
            return color;
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.ends_with('%');
    const auto number = ParseWhole<float>(value.substr(0, value.size() - relative));
    // `from_chars` also reads `inf` and `nan`, hence the finite check.
    if (!number || !IsFinite(*number) || *number <= 0)
        return std::nullopt;
    // A percentage is of the base size, not of the enclosing tag: with base 14, `150%` is 21 and a
    // `50%` inside it is 7.
    return relative ? baseSize * *number / 100 : *number;
}

/// The value of `name=value` or `name="value"`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
    if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('='))
        return std::nullopt;
    const std::string_view value = tag.substr(name.size() + 1);
    // The length check keeps a lone quote from counting as both ends.
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& base) : base(base) {}

    TextStyle Style() const {
        return {.size = sizes.empty() ? base.size : sizes.back(),
                .color = colors.empty() ? base.color : colors.back(),
                .bold = base.bold || bold > 0,
                .italic = base.italic || italic > 0};
    }

    /// Takes what stands between angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

private:
    bool Open(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
            return true;
        }
        if (const auto color = ParseColor(ValueOf(tag, "color").value_or(""))) {
            colors.push_back(color->WithAlpha(color->a * base.color.a));
            return true;
        }
        if (const auto size = ParseSize(ValueOf(tag, "size").value_or(""), base.size)) {
            sizes.push_back(*size);
            return true;
        }
        return false;
    }

    // An end tag with nothing open still counts as a tag and vanishes from the text; only an
    // unknown name is refused.
    bool Close(std::string_view name) {
        if (name == "b")
            bold = Max(bold - 1, 0);
        else if (name == "i")
            italic = Max(italic - 1, 0);
        else if (name == "color" && !colors.empty())
            colors.pop_back();
        else if (name == "size" && !sizes.empty())
            sizes.pop_back();
        else
            return name == "color" || name == "size";
        return true;
    }

    TextStyle base;
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

} // namespace

void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs) {
    runs.clear();
    OpenTags tags(base);
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos)
            break;
        // Taken before `Apply` changes the state, since the text ahead of the tag keeps the old
        // style.
        const TextStyle before = tags.Style();
        // A refused bracket leaves `start` alone and the search resumes one character later, so in
        // `a < <b>c` the first `<` stays text and `<b>` still works.
        if (!tags.Apply(text.substr(open + 1, close - open - 1)))
            continue;
        if (open > start)
            runs.push_back({text.substr(start, open - start), before});
        start = close + 1;
    }
    if (start < text.size())
        runs.push_back({text.substr(start), tags.Style()});
}

} // namespace host
