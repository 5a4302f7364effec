#pragma once

#include "host/assets/Asset.h"
#include "host/math/Rect.h"

namespace host {

class Texture2D;

/// A part of a texture with a size in the world. An asset.
class Sprite final : public Asset {
public:
    Ref<Texture2D> texture;
    Rect rect;                    // pixels of the texture
    Vector2 pivot{0.5f, 0.5f};    // shares of the rectangle's size
    float pixelsPerUnit = 100.0f; // pixels to the metre
};

} // namespace host
