#pragma once

#include "platform/drawing/GlObject.h"

#include "host/graphics/Bitmap.h"

namespace platform {

/// A colour and depth target of our own in the current GL context. Colours are stored as the display shows them.
class Framebuffer {
public:
    /// More than one sample per pixel smooths edges; see `AffordableSamples`.
    /// Throws `std::runtime_error` for a size that the device cannot hold.
    Framebuffer(int width, int height, int samples = 1);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Loses the picture, unless the size stays as it is.
    void Resize(int newWidth, int newHeight);

    /// Makes it the target of the draws that follow, with a viewport that covers it.
    void Bind() const;

    /// Waits for the picture and copies it out, fully opaque.
    host::Bitmap Read() const;

    /// Copies the picture over the whole back buffer of the context's window, whose size is given in pixels.
    void BlitToWindow(int windowWidth, int windowHeight) const;

private:
    struct Surface {
        GlObject framebuffer;
        GlObject color;
        GlObject depth;
    };

    void Allocate();
    void BindForReading() const;

    int width;
    int height;
    int samples;
    Surface drawn;
    Surface resolved; // one sample per pixel; used only when `drawn` has more
};

} // namespace platform
