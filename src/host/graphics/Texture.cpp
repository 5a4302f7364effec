/*
 * Holds pictures and signals when they must be sent to the graphics device again. Edits go
 * straight into a bitmap, and raising the version through `Publish` is what marks them as ready.
 * Script access to pixels passes a readability check first, while `Contents` skips it, so drawing
 * goes on after scripts lose access. A texture array edits its layers apart from the base bitmap
 * and copies the first one there on `Apply`.
 */
#include "host/graphics/Texture.h"

#include "host/scene/WorldLocal.h"
#include "host/system/Errors.h"

#include <fmt/format.h>

namespace host {
namespace {

constexpr Color32 white = ToColor32(Color::white);

WorldLocal<Ref<RenderTexture>> activeRenderTexture;

void RequireReadable(const Texture& texture, Readable readable) {
    if (readable == Readable::No)
        throw std::logic_error(fmt::format("The texture \"{}\" is no longer readable", texture.Name()));
}

// Takes the picture by value, so making it opaque changes the copy that `SetPixels` passes, not
// the caller's bitmap; `Receive` moves its picture in instead.
Bitmap Conformed(Bitmap picture, const Texture& texture) {
    if (picture.Width() != texture.Width() || picture.Height() != texture.Height())
        throw std::invalid_argument(fmt::format("A picture of {}x{} does not fit a texture of {}x{}", picture.Width(),
                                                picture.Height(), texture.Width(), texture.Height()));
    if (texture.Format() == TextureFormat::Rgb24)
        picture.MakeOpaque();
    return picture;
}

} // namespace

Texture::Texture(Bitmap contents, TextureFormat format, bool mipmaps)
    : pixels(std::move(contents)), format(format), mipmaps(mipmaps) {
    if (format == TextureFormat::Rgb24)
        pixels.MakeOpaque();
}

void Texture::SetWrap(TextureWrap value) {
    wrap = value;
    Publish();
}

void Texture::SetFilter(TextureFilter value) {
    filter = value;
    Publish();
}

void Texture::Publish() {
    ++version;
}

Texture2D::Texture2D(Bitmap contents, TextureFormat format, bool mipmaps)
    : Texture(std::move(contents), format, mipmaps) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(Bitmap(width, height, white), format, mipmaps) {}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // The bitmap has an alpha channel even for Rgb24, so alpha is forced to 1 here to keep such a
    // texture opaque, as the constructor does.
    WritablePixels().At(x, y) = ToColor32(Format() == TextureFormat::Rgb24 ? color.WithAlpha(1.0f) : color);
}

const Bitmap& Texture2D::Pixels() const {
    RequireReadable(*this, readable);
    return Contents();
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    const Bitmap& from = RenderTexture::Active()->Contents();
    Bitmap& to = WritablePixels();
    const int left = ToInt(source.x);
    const int bottom = ToInt(source.y);
    // Copies by offset from both corners: with a source at (5, 3) and a target of (0, 0), pixel
    // (6, 4) lands on (1, 1). A width or height of zero or less copies nothing. Alpha needs no
    // care, because render textures are Rgb24 and so already opaque.
    for (int row = 0; row < ToInt(source.height); ++row) {
        for (int column = 0; column < ToInt(source.width); ++column)
            to.At(x + column, y + row) = from.At(left + column, bottom + row);
    }
}

void Texture2D::Apply(Readable afterwards) {
    readable = afterwards;
    Publish();
}

Bitmap& Texture2D::WritablePixels() {
    RequireReadable(*this, readable);
    return EditContents();
}

TextureArray::TextureArray(int width, int height, int layerCount, TextureFormat format, bool mipmaps)
    : Texture(Bitmap(width, height, white), format, mipmaps) {
    // `Apply` takes the front layer, which must therefore exist.
    if (layerCount < 1)
        throw std::invalid_argument(fmt::format("A texture array cannot have {} layers", layerCount));
    layers.assign(layerCount, Contents());
}

const Bitmap& TextureArray::Pixels(int layer) const {
    RequireReadable(*this, readable);
    return At(layers, layer);
}

void TextureArray::SetPixels(const Bitmap& picture, int layer) {
    RequireReadable(*this, readable);
    At(layers, layer) = Conformed(picture, *this);
}

void TextureArray::Apply(Readable afterwards) {
    readable = afterwards;
    // Until this copy, a changed layer 0 does not show in `Contents`. It comes before `Publish`,
    // so the new version stands for the new picture.
    EditContents() = layers.front();
    Publish();
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(Bitmap(width, height), TextureFormat::Rgb24, false), depthBits(depthBits) {
    // Clamping keeps one edge from bleeding into the opposite one. `SetWrap` also publishes, so
    // the version starts at 1 here.
    SetWrap(TextureWrap::Clamp);
}

void RenderTexture::Receive(Bitmap picture) {
    // A picture of the wrong size throws before the assignment, leaving the old picture and
    // version in place.
    EditContents() = Conformed(std::move(picture), *this);
    Publish();
}

Ref<RenderTexture> RenderTexture::Active() {
    return *activeRenderTexture;
}

void RenderTexture::SetActive(Ref<RenderTexture> texture) {
    *activeRenderTexture = texture;
}

} // namespace host
