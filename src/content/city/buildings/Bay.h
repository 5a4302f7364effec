#pragma once

#include "host/graphics/Bitmap.h"

#include <string_view>

namespace content {

/// Paints one bay of one storey into a facade's pictures, in pixels from its bottom left. Lives while it paints.
/// Colours are 0xRRGGBB.
class Bay {
public:
    struct Area {
        int x, y, width, height;
    };

    Bay(host::Bitmap& surface, host::Bitmap& glow, Area place, int column)
        : surface(surface), glow(glow), place(place), column(column) {}

    int Column() const { return column; }

    /// Chooses the light that shines from the panes painted after this.
    void Illuminate(const host::Color& value) { light = value; }

    /// Something matt and unlit, over the whole bay or a part of it.
    void Wall(unsigned color) { Wall({0, 0, place.width, place.height}, color); }
    void Wall(Area area, unsigned color);
    /// Glossy, and lighter towards its top.
    void Pane(Area area, unsigned color);
    /// Panes in a frame.
    void Window(Area area, int panesAcross, int panesUp, unsigned frameColor, unsigned glassColor);
    /// Something matt that shines at night.
    void Lamp(Area area, unsigned color, float brightness = 1.0f);
    /// Capitals that shine at night, centred in the bay.
    void Sign(std::string_view text, int y, unsigned color);

private:
    void Fill(Area area, const host::Color& color, const host::Color& shine);

    host::Bitmap& surface;
    host::Bitmap& glow;
    Area place;
    int column;
    host::Color light = host::Color::black;
};

} // namespace content
