#pragma once

#include "platform/interface/Font.h"

#include "host/math/Rect.h"
#include "host/ui/RichText.h"

#include <span>

namespace platform {

/// A rich text and the box that it is set in, in any one unit of length with y up.
struct TextBox {
    std::string_view text;
    host::TextStyle style;
    host::Rect area;
    host::Vector2 alignment; // shares of the room that is left over
    bool wraps = false;
};

struct PlacedGlyph {
    int glyph;
    host::Vector2 pen; // on the baseline
    float advance;
    host::TextStyle style;
    bool isSpace;
};

/// Breaks text into lines and aligns them. Keeps its memory from one text to the next.
class Typesetter {
public:
    explicit Typesetter(const Typeface& typeface) : typeface(typeface) {}

    /// Good until the next call.
    std::span<const PlacedGlyph> Set(const TextBox& box);

private:
    void Append(char32_t character, const host::TextStyle& style);
    void WrapIfTooLong(const TextBox& box);
    void EndLine(std::size_t end, const TextBox& box);

    const Typeface& typeface;
    std::vector<host::TextRun> runs;
    std::vector<PlacedGlyph> glyphs;
    std::size_t lineStart = 0;
    float height = 0; // of the lines that have ended
};

} // namespace platform
