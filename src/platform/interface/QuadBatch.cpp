/*
 * Gathers quads as triangles in memory and uploads them when the texture changes, when a caller
 * flushes, or at the end. `Begin` sets the GL state once, so the program and the vertex array must
 * stay bound until `End`; the texture is bound anew at each flush. The shaders scale pixels to
 * clip space and cut the shape out by distance.
 */
#include "platform/interface/QuadBatch.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace platform {
namespace {

// The flat outputs take one corner's value for a whole triangle, so colour and box must be equal
// at all four corners.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexFromCenter;
layout(location = 3) in vec4 vertexBox;
layout(location = 4) in vec3 vertexFill;
uniform vec2 screenSize;
out vec2 uv;
out vec2 fromCenter;
out vec3 fill;
flat out vec4 color;
flat out vec4 box;

void main() {
    gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw;
    fromCenter = vertexFromCenter;
    fill = vertexFill;
    color = vertexColor;
    box = vertexBox;
}
)";

// Distances are positive inside. For a half size of (50, 20) and radius 5, the point (48, 0) gives
// `pastCorner` (3, -15) and so 2 pixels inside. An outline subtracts the same box shrunk by its
// width; the huge default width subtracts nothing.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec2 fromCenter;
in vec3 fill;
flat in vec4 color;
flat in vec4 box;
out vec4 result;

float Coverage(float inside) {
    return clamp(inside + 0.5, 0.0, 1.0);
}

void main() {
    float radius = box.z;
    vec2 pastCorner = abs(fromCenter) - box.xy + radius;
    float insideBox = radius - length(max(pastCorner, 0.0)) - min(max(pastCorner.x, pastCorner.y), 0.0);
    float insideFill = fill.z > 0.5 ? max(fill.x, fill.y) : min(fill.x, fill.y);

    result = texture(picture, uv) * color;
    result.a *= (Coverage(insideBox) - Coverage(insideBox - box.w)) * Coverage(insideFill);
}
)";

void DeclareAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL takes the pointer as an offset in bytes.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offset));
}

} // namespace

QuadBatch::QuadBatch() : program(vertexShader, fragmentShader) {
    glBindVertexArray(vertexArray.Name());
    buffer.Bind();
    // Attributes run across neighbouring members: position with uv, half size with radius and
    // outline width, the fill distances with `eitherEdge`. Reordering `QuadVertex` breaks them.
    DeclareAttribute(0, 4, offsetof(QuadVertex, position));
    DeclareAttribute(1, 4, offsetof(QuadVertex, color));
    DeclareAttribute(2, 2, offsetof(QuadVertex, fromCenter));
    DeclareAttribute(3, 4, offsetof(QuadVertex, halfSize));
    DeclareAttribute(4, 3, offsetof(QuadVertex, insideFill));
    glBindVertexArray(0);
}

void QuadBatch::Begin(host::Vector2 screenSize) {
    program.Use();
    glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
    glBindVertexArray(vertexArray.Name());
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that layers add up: 0.5 over 0.5 gives 0.75, and an opaque
    // target stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::Add(const Quad& quad, unsigned quadTexture) {
    if (quadTexture != texture)
        Flush();
    texture = quadTexture;
    for (const int corner : {0, 1, 2, 2, 1, 3})
        vertices.push_back(quad[corner]);
}

void QuadBatch::Flush() {
    if (vertices.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    buffer.Upload(vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

void QuadBatch::End() {
    // Depth testing and culling stay off afterwards.
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

} // namespace platform
