#pragma once

#include "host/assets/Asset.h"
#include "host/graphics/Bitmap.h"
#include "host/math/Rect.h"

namespace host {

enum class TextureFormat { Rgb24, Rgba32 };
enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Smooth, Nearest };

/// A picture that materials and interface images can show, with (0, 0) at its bottom left. An asset.
class Texture : public Asset {
public:
    int Width() const { return pixels.Width(); }
    int Height() const { return pixels.Height(); }
    TextureFormat Format() const { return format; }
    bool HasMipmaps() const { return mipmaps; }

    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value);
    TextureFilter Filter() const { return filter; }
    void SetFilter(TextureFilter value);

    /// What there is to draw, whether or not scripts may read it.
    const Bitmap& Contents() const { return pixels; }

    /// Differs whenever the texture has to be sent to the graphics device again.
    unsigned Version() const { return version; }

protected:
    Texture(Bitmap contents, TextureFormat format, bool mipmaps);

    Bitmap& EditContents() { return pixels; }
    void Publish();

private:
    Bitmap pixels;
    TextureFormat format;
    bool mipmaps;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Smooth;
    unsigned version = 0;
};

/// Whether scripts may still read and write a texture's pixels after they are applied.
enum class Readable : bool { No, Yes };

/// A texture whose pixels are written by scripts. Writes are sure to show only after `Apply`. Once it is no longer
/// readable, reading or writing its pixels throws `std::logic_error`.
class Texture2D final : public Texture {
public:
    explicit Texture2D(Bitmap contents, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = true);
    /// White to begin with.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = true);

    Color Pixel(int x, int y) const { return ToColor(Pixels().At(x, y)); }
    void SetPixel(int x, int y, const Color& color);
    const Bitmap& Pixels() const;

    /// Copies a rectangle of the active render texture to (x, y). Throws when none is active, or it does not fit.
    void ReadPixels(const Rect& source, int x, int y);

    bool IsReadable() const { return readable == Readable::Yes; }
    void Apply(Readable afterwards = Readable::Yes);

private:
    Bitmap& WritablePixels();

    Readable readable = Readable::Yes;
};

/// Layers of one size and format. An asset, with the rules of `Texture2D`; `Contents` is its first layer.
class TextureArray final : public Texture {
public:
    TextureArray(int width, int height, int layerCount, TextureFormat format = TextureFormat::Rgba32,
                 bool mipmaps = true);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    const Bitmap& Pixels(int layer) const;
    void SetPixels(const Bitmap& picture, int layer);

    float MipmapBias() const { return mipmapBias; }
    void SetMipmapBias(float levels) { mipmapBias = levels; }

    bool IsReadable() const { return readable == Readable::Yes; }
    void Apply(Readable afterwards = Readable::Yes);

private:
    std::vector<Bitmap> layers;
    float mipmapBias = 0.0f; // levels
    Readable readable = Readable::Yes;
};

/// A texture that a camera draws into. An asset; black until then.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);

    /// As it was asked for; the drawing always has 24.
    int DepthBits() const { return depthBits; }

    /// Takes a finished picture. Throws `std::invalid_argument` for one of another size.
    void Receive(Bitmap picture);

    /// The one that `Texture2D::ReadPixels` reads from.
    static Ref<RenderTexture> Active();
    static void SetActive(Ref<RenderTexture> texture);

private:
    int depthBits;
};

} // namespace host
