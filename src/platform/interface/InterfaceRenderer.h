#pragma once

#include "platform/drawing/GlTexture.h"
#include "platform/interface/GlyphAtlas.h"
#include "platform/interface/QuadBatch.h"
#include "platform/interface/Typesetter.h"

#include "host/ui/Overlay.h"

namespace host {
class Image;
class Label;
} // namespace host

namespace platform {

class Framebuffer;
struct Shape;

/// Draws the current world's canvases and its overlay on top of a frame. Lives in the current GL context; making one
/// throws when the fonts cannot be read.
class InterfaceRenderer {
public:
    void Draw(const Framebuffer& target);

private:
    void Draw(const host::Image& image, const host::Layout& layout);
    void Draw(const host::Label& label, const host::Layout& layout);
    void Draw(const host::Overlay::Item& item);
    void DrawPlain(const Shape& shape, const host::Layout& layout);
    void DrawGlyph(const PlacedGlyph& glyph, host::Color color, const host::Layout& layout);

    TextureCache textures;
    Typeface typeface;
    Typesetter typesetter{typeface};
    GlyphAtlas atlas{typeface};
    QuadBatch batch;
};

} // namespace platform
