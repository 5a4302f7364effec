/*
 * Sets text in one pass, moving each glyph up to three times. `Append` places it from the start of
 * its line, `EndLine` aligns the line and lowers it to its baseline, and `Set` finally shifts
 * everything to fit the box's height. `lineStart` marks the first glyph of the open line, and
 * `height` grows downwards from zero.
 */
#include "platform/interface/Typesetter.h"

#include "host/system/Unicode.h"

namespace platform {

std::span<const PlacedGlyph> Typesetter::Set(const TextBox& box) {
    glyphs.clear();
    lineStart = 0;
    height = 0;

    host::ParseRichText(box.text, box.style, runs);
    for (const host::TextRun& run : runs) {
        for (std::string_view rest = run.text; !rest.empty();) {
            const char32_t character = host::TakeCharacter(rest);
            if (character == '\n') {
                EndLine(glyphs.size(), box);
            } else if (character != '\r') {
                Append(character == '\t' ? U' ' : character, run.style);
                WrapIfTooLong(box);
            }
        }
    }
    // The last line has no newline to end it; empty text thus still has one line's height.
    EndLine(glyphs.size(), box);

    // In a box from 0 to 100, text 40 high gets its top at 100 for an alignment of 1 and at 40 for
    // 0.
    const float top = box.area.y + height + (box.area.height - height) * box.alignment.y;
    for (PlacedGlyph& glyph : glyphs)
        glyph.pen.y += top;
    return glyphs;
}

void Typesetter::Append(char32_t character, const host::TextStyle& style) {
    const Font& font = typeface.Face(style.bold);
    const int glyph = font.GlyphOf(character);
    float x = 0;
    if (glyphs.size() > lineStart) {
        const PlacedGlyph& previous = glyphs.back();
        x = previous.pen.x + previous.advance;
        // Kerning pairs hold within one face only.
        if (previous.style.bold == style.bold)
            x += font.Kerning(previous.glyph, glyph) * style.size;
    }
    glyphs.push_back({glyph, {x, 0}, font.Advance(glyph) * style.size, style, character == ' '});
}

void Typesetter::WrapIfTooLong(const TextBox& box) {
    const PlacedGlyph& last = glyphs.back();
    // Spaces never wrap, so they may hang over the edge.
    if (!box.wraps || last.isSpace || last.pen.x + last.advance <= box.area.width)
        return;

    std::size_t wordStart = glyphs.size() - 1;
    while (wordStart > lineStart && !glyphs[wordStart - 1].isSpace)
        --wordStart;
    // A word that fills its line from the start is left too long.
    if (wordStart == lineStart)
        return;

    // In a width of 100, a word from 60 to 110 moves to the next line and then ends at 50.
    const float indent = glyphs[wordStart].pen.x;
    EndLine(wordStart, box);
    for (PlacedGlyph& glyph : std::span(glyphs).subspan(wordStart))
        glyph.pen.x -= indent;
}

void Typesetter::EndLine(std::size_t end, const TextBox& box) {
    const std::span line = std::span(glyphs).subspan(lineStart, end - lineStart);
    float size = line.empty() ? box.style.size : 0;
    float width = 0;
    for (const PlacedGlyph& glyph : line) {
        size = host::Max(size, glyph.style.size);
        // Spaces at the end do not count, or they would push centred and right-aligned lines
        // aside.
        if (!glyph.isSpace)
            width = glyph.pen.x + glyph.advance;
    }

    // The regular face sets the spacing for bold text too. With an ascent of 0.9 and a descent of
    // 0.3, size 20 puts the first baselines at -18 and -42.
    height += typeface.regular.Ascent() * size;
    const host::Vector2 start{box.area.x + (box.area.width - width) * box.alignment.x, -height};
    for (PlacedGlyph& glyph : line)
        glyph.pen += start;
    height += typeface.regular.Descent() * size;
    lineStart = end;
}

} // namespace platform
