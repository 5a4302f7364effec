#include "platform/drawing/GlTexture.h"

#include "platform/drawing/GlDevice.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

namespace platform {
namespace {

void UploadLevel(int level, const host::Bitmap& pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
}

/// Rounded at each of its two steps, as the driver's filter is, so that the levels come out the same.
std::uint8_t Mean(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return static_cast<std::uint8_t>(((a + b + 1) / 2 + (c + d + 1) / 2 + 1) / 2);
}

/// Each texel is the mean of the two by two below it. A software driver would first have to compile shaders to make the
/// levels itself, which costs a tenth of a second at the start.
host::Bitmap HalfOf(const host::Bitmap& level) {
    host::Bitmap half(host::Max(level.Width() / 2, 1), host::Max(level.Height() / 2, 1));
    for (int y = 0; y < half.Height(); ++y) {
        const int below = host::Min(2 * y, level.Height() - 1);
        const int above = host::Min(2 * y + 1, level.Height() - 1);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = host::Min(2 * x, level.Width() - 1);
            const int right = host::Min(2 * x + 1, level.Width() - 1);
            const host::Color32 a = level.At(left, below), b = level.At(right, below);
            const host::Color32 c = level.At(left, above), d = level.At(right, above);
            half.At(x, y) = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                             Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

void UploadMipmaps(const host::Bitmap& pixels) {
    host::Bitmap level = pixels;
    for (int index = 1; level.Width() > 1 || level.Height() > 1; ++index) {
        level = HalfOf(level);
        UploadLevel(index, level);
    }
}

void FilterWithMipmaps(const host::Bitmap& pixels) {
    constexpr float anisotropy = 8.0f; // samples along a surface that is seen at a slant

    UploadMipmaps(pixels);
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
    UploadLevel(0, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtering);
    if (mipmaps)
        FilterWithMipmaps(pixels);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

} // namespace platform
