#pragma once

// Screenshots, conversions between kinds of texture, and texture files.

#include "utilities/Namespaces.h"

#include "host/math/IntVectors.h"
#include "host/scene/Ref.h"

#include <filesystem>
#include <vector>

namespace host {
class Camera;
class Sprite;
class Texture;
class Texture2D;
class TextureArray;
} // namespace host

namespace Utilities::Utility {

enum class TextureEncodingType { EXR, JPG, PNG, TGA };

/// What the camera sees, as an opaque texture that is not yet applied. The camera is left without a target texture.
host::Ref<host::Texture2D> TakeScreenshot(host::Ref<host::Camera> camera, host::Vector2Int size, int depth = 72);

/// A sprite over the whole of a 2D texture; none for anything else.
host::Ref<host::Sprite> TextureToSprite(host::Ref<host::Texture> texture, float pixelsPerUnit = 100.0f);

// Copies of an array's layers, whether or not it is readable.
host::Ref<host::Texture2D> GetTextureArrayItem(host::Ref<host::TextureArray> array, int index);
std::vector<host::Ref<host::Texture2D>> GetTextureArrayItems(host::Ref<host::TextureArray> array);

/// Writes the file under the encoding's own extension, and makes its directory. Does nothing for a missing texture.
void SaveTexture2D(host::Ref<host::Texture2D> texture, TextureEncodingType type, std::filesystem::path path);

} // namespace Utilities::Utility
