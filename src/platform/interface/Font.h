#pragma once

#include "host/math/IntVectors.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace platform {

/// One TrueType face, held in memory. Lengths are in ems unless they say otherwise.
class Font {
public:
    /// How much of each pixel a glyph covers, row after row from the top.
    struct Coverage {
        host::Vector2Int size;
        host::Vector2Int topLeft; // pixels from the pen, y up
        std::vector<std::uint8_t> pixels;
    };

    /// Throws, naming the file, when it cannot be read, is no font, or holds a glyph that cannot be drawn.
    explicit Font(const std::filesystem::path& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// How far a line reaches above and below its baseline; both are positive.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }

    /// A character that the face lacks gives its placeholder.
    int GlyphOf(char32_t character) const;
    float Advance(int glyph) const;
    float Kerning(int leftGlyph, int rightGlyph) const;

    /// Draws a glyph with an em of `size` pixels, for a pen that is `shift` pixels into its pixel. Throws for a size
    /// whose picture would be thousands of pixels wide.
    Coverage Rasterise(int glyph, float size, float shift) const;

private:
    std::string name; // of the file
    std::string bytes;
    std::unique_ptr<stbtt_fontinfo> face;
    float emsPerUnit = 0;
    float ascent = 0;
    float descent = 0;
};

/// The faces of the interface, from the resources. Italics are these, slanted.
struct Typeface {
    Typeface();

    const Font& Face(bool isBold) const { return isBold ? bold : regular; }

    Font regular;
    Font bold;
};

} // namespace platform
