#pragma once

#include "host/math/Color.h"

#include <string_view>
#include <vector>

// Text with the tags <b>, <i>, <color=#rrggbb> (also #rgb, either with alpha, or a name) and <size=24> (also 150%).
// Each closes with its own end tag, or with the text. Anything else in angle brackets is ordinary text.

namespace host {

struct TextStyle {
    float size = 14; // the height of the em
    Color color = Color::white;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style. It points into the text that was parsed.
struct TextRun {
    std::string_view text;
    TextStyle style;
};

/// Replaces `runs` with those of the text. A coloured run is never more opaque than the base style.
void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs);

} // namespace host
