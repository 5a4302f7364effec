#pragma once

#include "platform/drawing/AssetCache.h"
#include "platform/drawing/GlObject.h"

#include "host/graphics/Texture.h"

namespace platform {

/// An RGBA texture in the current GL context. Uploading one disturbs what is bound to the active unit.
class GlTexture {
public:
    void Upload(const host::Texture& source);
    void Upload(const host::Bitmap& pixels, host::TextureWrap wrap, host::TextureFilter filter, bool mipmaps);

    unsigned Name() const { return texture.Name(); }
    void Bind(int unit = 0) const;

private:
    GlObject texture{GlKind::Texture};
};

using TextureCache = AssetCache<host::Texture, GlTexture>;

} // namespace platform
