#pragma once

#include "host/math/Color.h"

#include <span>
#include <vector>

namespace host {

/// A rectangle of pixels, row after row from the bottom left. A plain value.
class Bitmap {
public:
    Bitmap() = default;

    /// Throws `std::invalid_argument` for a side below 1 or above `longestSide`.
    Bitmap(int width, int height, Color32 fill = {});

    static constexpr int longestSide = 16384; // pixels

    int Width() const { return width; }
    int Height() const { return height; }

    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    /// A place outside throws.
    Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    /// Paints a rectangle, less whatever of it lies outside.
    void Fill(int x, int y, int fillWidth, int fillHeight, Color32 color);

    void MakeOpaque();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    std::size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace host
