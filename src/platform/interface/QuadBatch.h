#pragma once

#include "platform/drawing/GlBuffer.h"
#include "platform/drawing/GlProgram.h"

#include "host/math/Color.h"
#include "host/math/Vector2.h"

#include <array>
#include <vector>

namespace platform {

/// A corner of a piece of the interface. The shader cuts a rounded box and a fill out of the quad by distances in
/// pixels, which gives smooth edges without multisampling. The defaults cut nothing.
struct QuadVertex {
    static constexpr float far = 1e6f; // pixels

    host::Vector2 position; // pixels of the screen
    host::Vector2 uv;
    host::Color color;

    host::Vector2 fromCenter;
    host::Vector2 halfSize{far, far};
    float cornerRadius = 0;
    float outlineWidth = 2 * far; // by default more than any box is deep

    host::Vector2 insideFill{far, far}; // the distances inside the fill's two edges
    float eitherEdge = 0;               // 1 where being inside one of them is enough
};

/// The corners in the order bottom left, bottom right, top left, top right.
using Quad = std::array<QuadVertex, 4>;

/// Blends quads over the bound framebuffer in the order given, with one draw for each run that shares a texture.
/// Lives in the current GL context.
class QuadBatch {
public:
    QuadBatch();

    void Begin(host::Vector2 screenSize);
    void Add(const Quad& quad, unsigned quadTexture);
    void Flush();
    /// Draws what is left.
    void End();

private:
    GlProgram program;
    GlObject vertexArray{GlKind::VertexArray};
    GlBuffer buffer{GlBuffer::Contents::Vertices, GlBuffer::Usage::Rewritten};
    std::vector<QuadVertex> vertices;
    unsigned texture = 0;
};

} // namespace platform
