/*
 * Renders cameras into textures, wraps textures as sprites, copies layers out of texture arrays
 * and writes textures to disk. Screenshots and layer copies change host state for a moment, namely
 * the active render target or the array's readability, so the order of their steps matters. Saving
 * picks an extension and an encoder together, so that the two can't disagree.
 */
#include "utilities/Textures.h"

#include "host/graphics/Camera.h"
#include "host/graphics/ImageEncoding.h"
#include "host/graphics/Sprite.h"
#include "host/graphics/Texture.h"
#include "host/system/Errors.h"
#include "host/system/Files.h"

namespace Utilities::Utility {

using host::Ref;
using host::RenderTexture;
using host::Texture2D;

namespace {

struct Encoding {
    std::string_view extension;
    std::vector<std::uint8_t> (*encode)(const host::Bitmap&);
};

Encoding EncodingOf(TextureEncodingType type) {
    switch (type) {
    case TextureEncodingType::EXR:
        return {"exr", host::EncodeExr};
    case TextureEncodingType::JPG:
        return {"jpg", host::EncodeJpg};
    case TextureEncodingType::TGA:
        return {"tga", host::EncodeTga};
    // PNG and any value outside the enum end up here.
    default:
        return {"png", host::EncodePng};
    }
}

host::Rect WholeOf(const host::Texture& texture) {
    return {0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

} // namespace

Ref<Texture2D> TakeScreenshot(Ref<host::Camera> camera, host::Vector2Int size, int depth) {
    host::Camera& view = *camera;
    const Ref<RenderTexture> target = host::Create<RenderTexture>(size.x, size.y, depth);
    view.SetTargetTexture(target);
    // ReadPixels is given no source: it reads the active target, so this one must stay active
    // until the pixels are copied.
    RenderTexture::SetActive(target);
    view.Render();

    const Ref<Texture2D> picture = host::Create<Texture2D>(size.x, size.y, host::TextureFormat::Rgb24, false);
    picture->ReadPixels(WholeOf(*target), 0, 0);

    // Both the camera and the active slot let go of the target before it is destroyed.
    view.SetTargetTexture(nullptr);
    RenderTexture::SetActive(nullptr);
    host::DestroyNow(*target);
    return picture;
}

Ref<host::Sprite> TextureToSprite(Ref<host::Texture> texture, float pixelsPerUnit) {
    const Ref<Texture2D> flat = texture.As<Texture2D>();
    if (!flat)
        return nullptr;
    const Ref<host::Sprite> sprite = host::Create<host::Sprite>();
    // The sprite refers to the given texture and copies no pixels. At 100 pixels per unit, a
    // texture 200 pixels wide spans 2 units.
    sprite->texture = flat;
    sprite->rect = WholeOf(*flat);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Ref<Texture2D> GetTextureArrayItem(Ref<host::TextureArray> array, int index) {
    if (index < 0 || index >= array->LayerCount())
        host::ThrowIndexError(index, array->LayerCount());
    const bool wasReadable = array->IsReadable();
    // The pixels can be read only while the array is readable, so a closed array is opened for the
    // copy and closed again afterwards. One that was already open is left open.
    if (!wasReadable)
        array->Apply(host::Readable::Yes);
    const Ref<Texture2D> item =
        host::Create<Texture2D>(array->Pixels(index), array->Format(), array->MipmapBias() > 0.0f);
    item->Apply();
    if (!wasReadable)
        array->Apply(host::Readable::No);
    return item;
}

std::vector<Ref<Texture2D>> GetTextureArrayItems(Ref<host::TextureArray> array) {
    std::vector<Ref<Texture2D>> items;
    for (int layer = 0; layer < array->LayerCount(); ++layer)
        items.push_back(GetTextureArrayItem(array, layer));
    return items;
}

void SaveTexture2D(Ref<Texture2D> texture, TextureEncodingType type, std::filesystem::path path) {
    if (!texture)
        return;
    const Encoding encoding = EncodingOf(type);
    const std::vector<std::uint8_t> bytes = encoding.encode(texture->Pixels());
    // Encoding comes first, and a directory that can't be made throws before anything is written.
    std::filesystem::create_directories(path.parent_path());
    // Whatever follows the last dot in the file name is replaced: "shot.v2" saved as PNG becomes
    // "shot.png".
    host::WriteFile(path.replace_extension(encoding.extension), std::string{bytes.begin(), bytes.end()});
}

} // namespace Utilities::Utility
