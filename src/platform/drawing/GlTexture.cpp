#include "platform/drawing/GlTexture.h"

#include "platform/drawing/GlDevice.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

namespace platform {
namespace {

void FilterWithMipmaps() {
    constexpr float anisotropy = 8.0f; // samples along a surface that is seen at a slant

    glGenerateMipmap(GL_TEXTURE_2D);
    if (DrawsInSoftware()) {
        // Blending two levels would double the cost of every textured pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (HasGlExtension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

} // namespace

void GlTexture::Upload(const host::Texture& source) {
    Upload(source.Contents(), source.Wrap(), source.Filter(), source.HasMipmaps());
}

void GlTexture::Upload(const host::Bitmap& pixels, host::TextureWrap wrap, host::TextureFilter filter, bool mipmaps) {
    const GLint wrapping = wrap == host::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filtering = filter == host::TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST;

    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtering);
    if (mipmaps)
        FilterWithMipmaps();
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

} // namespace platform
