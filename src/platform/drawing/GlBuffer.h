#pragma once

#include "platform/drawing/GlObject.h"

#include <cstddef>
#include <span>

namespace platform {

/// A block of vertices, indices or uniforms in the current GL context.
class GlBuffer {
public:
    enum class Contents { Vertices, Indices, Uniforms };
    enum class Usage { Lasting, Rewritten };

    explicit GlBuffer(Contents contents, Usage usage = Usage::Lasting) : contents(contents), usage(usage) {}

    unsigned Name() const { return buffer.Name(); }
    void Bind() const;

    /// Binds the buffer and replaces what it holds. Draws that were given the old contents keep them.
    template <typename Range>
    void Upload(const Range& elements) {
        UploadBytes(std::as_bytes(std::span(elements)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    GlObject buffer{GlKind::Buffer};
    Contents contents;
    Usage usage;
};

} // namespace platform
