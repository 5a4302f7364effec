#pragma once

#include "platform/drawing/GlObject.h"
#include "platform/drawing/GlProgram.h"

namespace platform {

struct Daylight;
struct View;

/// Paints the sky, with the sun or the moon and the stars, on the pixels that no opaque surface has taken.
class SkyPainter {
public:
    SkyPainter();

    void Paint(const View& view, const Daylight& daylight) const;

private:
    GlProgram plain;
    GlProgram starry;
    GlObject noVertices{GlKind::VertexArray};
};

} // namespace platform
