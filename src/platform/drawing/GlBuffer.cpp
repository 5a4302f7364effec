/*
 * Hands bytes to GL, binding first each time because `glBufferData` fills whichever buffer its
 * target has bound.
 */
#include "platform/drawing/GlBuffer.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

GLenum TargetOf(GlBuffer::Contents contents) {
    // In the order of `Contents`, whose value is the index.
    constexpr GLenum targets[] = {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER, GL_UNIFORM_BUFFER};
    return targets[static_cast<int>(contents)];
}

} // namespace

void GlBuffer::Bind() const {
    glBindBuffer(TargetOf(contents), buffer.Name());
}

void GlBuffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    glBufferData(TargetOf(contents), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 usage == Usage::Lasting ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

} // namespace platform
