/*
 * Turns walls, panes, windows, lamps and signs into pixels of two bitmaps at once, one for the
 * surface and one for its glow at night. Everything ends in `Fill`, which shifts an area by the
 * bay's place and writes both, so later paint hides what lies beneath it by day and by night.
 * Areas are not clipped to the bay here; callers keep them inside it.
 */
#include "content/city/buildings/Bay.h"

#include "content/meshes/Models.h"

namespace content {

using namespace host;

namespace {

constexpr int glyphWidth = 3;  // dots
constexpr int glyphHeight = 5; // dots

/// A to Z. Each octal digit is a row of dots, from the top.
constexpr unsigned glyphs[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227,
                               011152, 055655, 044447, 057755, 065555, 025552, 065644, 025573, 065655,
                               034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247};

} // namespace

void Bay::Wall(Area area, unsigned color) {
    Fill(area, Rgb(color, 0.0f), Color::black);
}

void Bay::Pane(Area area, unsigned color) {
    for (int row = 0; row < area.height; ++row) {
        const float rise = static_cast<float>(row) / static_cast<float>(area.height);
        Fill({area.x, area.y + row, area.width, 1}, (Rgb(color) * Lerp(0.8f, 1.2f, rise)).WithAlpha(1.0f),
             light * Lerp(0.8f, 1.0f, rise));
    }
}

void Bay::Window(Area area, int panesAcross, int panesUp, unsigned frameColor, unsigned glassColor) {
    constexpr int frame = 2; // pixels

    // The frame lies outside the area, so an area of {2, 22, 60, 32} fills a 64 pixel bay from
    // side to side. It goes first because the pane then covers its middle.
    Wall({area.x - frame, area.y - frame, area.width + 2 * frame, area.height + 2 * frame}, frameColor);
    Pane(area, glassColor);
    for (int bar = 1; bar < panesAcross; ++bar)
        Wall({area.x + area.width * bar / panesAcross - 1, area.y, frame, area.height}, frameColor);
    for (int bar = 1; bar < panesUp; ++bar)
        Wall({area.x, area.y + area.height * bar / panesUp, area.width, 1}, frameColor);
}

void Bay::Lamp(Area area, unsigned color, float brightness) {
    Fill(area, Rgb(color, 0.0f), Rgb(color) * brightness);
}

void Bay::Sign(std::string_view text, int y, unsigned color) {
    constexpr int dot = 3; // pixels
    constexpr int advance = (glyphWidth + 1) * dot;

    // The gap after the last letter does not count: four letters take 4 * 12 - 3 = 45 pixels and
    // start at 41 in a bay of 128. Only A to Z will do, as each letter indexes the table directly.
    int x = (place.width - static_cast<int>(text.size()) * advance + dot) / 2;
    for (const char letter : text) {
        for (int bit = 0; bit < glyphWidth * glyphHeight; ++bit) {
            // Bit 0 is the bottom right dot, so columns are counted back from the right while rows
            // go up.
            if (glyphs[letter - 'A'] >> bit & 1u)
                Lamp({x + (glyphWidth - 1 - bit % glyphWidth) * dot, y + bit / glyphWidth * dot, dot, dot}, color);
        }
        x += advance;
    }
}

void Bay::Fill(Area area, const Color& color, const Color& shine) {
    surface.Fill(place.x + area.x, place.y + area.y, area.width, area.height, ToColor32(color));
    glow.Fill(place.x + area.x, place.y + area.y, area.width, area.height, ToColor32(shine.WithAlpha(1.0f)));
}

} // namespace content
