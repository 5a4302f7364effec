#pragma once

#include <utility>

namespace platform {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

/// Owns one named object of the GL context that is current when it is made, and must go before that context does.
class GlObject {
public:
    /// Owns nothing; its name is 0.
    GlObject() = default;
    explicit GlObject(GlKind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Name() const { return name; }
    explicit operator bool() const { return name != 0; }

private:
    GlKind kind = GlKind::Buffer;
    unsigned name = 0;
};

} // namespace platform
