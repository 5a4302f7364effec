/*
 * Builds pictures and guards access to their pixels, which lie in one block, row after row. Both
 * sides are checked before memory is taken.
 */
#include "host/graphics/Bitmap.h"

#include <fmt/format.h>

#include <stdexcept>

namespace host {

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    if (Min(width, height) < 1 || Max(width, height) > longestSide)
        throw std::invalid_argument(fmt::format("A picture cannot be {}x{} pixels", width, height));
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

void Bitmap::Fill(int x, int y, int fillWidth, int fillHeight, Color32 color) {
    // Clipping comes first because At throws outside the picture. An x of -2 with a width of 5
    // paints columns 0 to 2.
    for (int row = Max(y, 0); row < Min(y + fillHeight, height); ++row) {
        for (int column = Max(x, 0); column < Min(x + fillWidth, width); ++column)
            At(column, row) = color;
    }
}

void Bitmap::MakeOpaque() {
    for (Color32& pixel : pixels)
        pixel.a = 255;
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside a picture of {}x{}", x, y, width, height));
    // In a picture 4 pixels wide, (1, 2) gives 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * width + x;
}

} // namespace host
