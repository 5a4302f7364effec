#pragma once

#include "platform/drawing/GlBuffer.h"

namespace platform {

class ShadowMap;
struct Daylight;
struct View;

/// The `View` block of the shaders: what stays the same throughout one picture.
class ViewUniforms {
public:
    /// Makes them those of the draws that follow.
    void Set(const View& view, const Daylight& daylight, const ShadowMap& shadows);

private:
    GlBuffer buffer{GlBuffer::Contents::Uniforms, GlBuffer::Usage::Rewritten};
};

} // namespace platform
