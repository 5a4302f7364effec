#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/drawing/GlTexture.h"
#include "platform/drawing/SurfacePrograms.h"

namespace platform {

class ShadowMap;
struct Daylight;

/// Draws lists of surfaces with their materials, under the `ViewUniforms` that are set.
class SurfacePainter {
public:
    /// The map must outlive it.
    explicit SurfacePainter(const ShadowMap& shadows);

    void Paint(DrawList& list, const LocalLights& lights);

    void DropDestroyedTextures() { textures.DropDestroyed(); }

private:
    void BindMaps(const host::Look& look, const SurfaceVariant& variant);
    void KeepRasteriserBusy(int newTriangles);

    const ShadowMap& shadows;
    SurfacePrograms programs;
    TextureCache textures;
    GlTexture softDot;
    bool inSoftware;
    int unflushedTriangles = 0;
};

} // namespace platform
