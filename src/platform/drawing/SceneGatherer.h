#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/drawing/EffectGeometry.h"
#include "platform/drawing/OcclusionMap.h"

#include "host/scene/Ref.h"

namespace platform {

class ShadowMap;
struct View;

/// Walks the world's renderers and queued draws, and sorts what shows in a view into the lists of its passes.
class SceneGatherer {
public:
    /// `shadows` is null in a picture without any, and must be aimed otherwise.
    void Gather(const View& view, const LocalLights& lights, ShadowMap* shadows);

    DrawList& Opaque() { return opaque; }
    DrawList& Blended() { return blended; }

    void DropDestroyedMeshes();

private:
    /// What the gathering of one picture works from.
    struct Picture {
        const View& view;
        const LocalLights& lights;
        ShadowMap* shadows;
    };

    /// A mesh at one place in the world.
    struct Placed {
        const host::Mesh& mesh;
        const host::Matrix4& placement;
        host::Bounds bounds;
        std::span<const host::Ref<host::Material>> materials;
        int firstSubMesh;
        float drawDistance;
        bool castsShadows;
        bool receivesShadows;
    };

    void AddRenderers(const Picture& picture);
    void AddQueuedDraws(const Picture& picture);
    void AddPlaced(const Picture& picture, const Placed& placed);
    void MapOcclusion(const View& view);
    void AddSurfaces(const Picture& picture, const Placed& placed);
    void AddCasters(DrawList& casters, const Placed& placed);
    template <class Effect>
    void AddEffects(const Picture& picture);
    void AddToPass(const View& view, const DrawState& state, const host::Matrix4& placement, const host::Bounds& bounds,
                   const host::Object& source);

    std::vector<Placed> inView;
    std::vector<std::pair<float, const Placed*>> occluders; // with their squared distances
    OcclusionMap occlusion;
    MeshCache meshes;
    EffectGeometry effects;
    DrawList opaque;
    DrawList blended;
};

} // namespace platform
