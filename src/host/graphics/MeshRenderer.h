#pragma once

#include "host/graphics/MeshFilter.h"
#include "host/graphics/Renderer.h"
#include "host/scene/Roster.h"

namespace host {

/// Shows the mesh of its object's `MeshFilter`: each sub-mesh with the material of the same slot, and the last one
/// again for any further materials.
class MeshRenderer final : public Renderer, public Roster<MeshRenderer> {
public:
    /// Gives an object a filter and a renderer.
    static Ref<MeshRenderer> AddTo(SceneObject& object, Ref<Mesh> mesh, std::vector<Ref<Material>> materials);

    /// None without a filter.
    Ref<Mesh> ShownMesh() const;

    /// A point at the object's position when there is no mesh.
    Bounds WorldBounds() const override;

private:
    /// World bounds, with what they were worked out from.
    struct Measurement {
        Bounds bounds;
        Ref<Mesh> mesh;
        unsigned meshVersion = 0;
        unsigned poseVersion = 0;
    };

    void OnEnable() override { JoinRoster(); }
    void OnDisable() override { LeaveRoster(); }

    mutable Ref<MeshFilter> filter;
    mutable Measurement measured;
};

} // namespace host
