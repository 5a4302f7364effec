#pragma once

#include "platform/drawing/AssetCache.h"

#include "host/graphics/Mesh.h"
#include "host/math/Matrix4.h"

#include <array>

namespace host {
class Material;
}

namespace platform {

struct View;

/// A coarse picture of the depth of walls, drawn on the processor, that tells what lies hidden behind them.
///
/// From a street, nine tenths of a city are out of sight, and a software driver spends most of its time on triangles,
/// hidden or not. The price is that a gap between two walls can be missed when it is under 1/320 of the picture wide.
class OcclusionMap {
public:
    /// Empties the map.
    void Begin(const View& view);

    /// Adds the large opaque triangles of a mesh; each sub-mesh has the material of its slot.
    void Add(const host::Mesh& mesh, std::span<const host::Ref<host::Material>> materials,
             const host::Matrix4& placement, bool mirrored);

    bool Hides(const host::Bounds& box) const;

    void DropDestroyedMeshes() { walls.DropDestroyed(); }

private:
    static constexpr int width = 320; // cells
    static constexpr int height = 180;

    /// The largest triangles of a mesh.
    struct Walls {
        struct Triangle {
            std::array<host::Vector3, 3> corners;
            std::size_t subMesh;
            float area;
        };

        void Upload(const host::Mesh& mesh);

        std::vector<Triangle> triangles;
    };

    // A point in the map has x and y in cells, and as z its nearness: 1 / depth, which is linear across a triangle.
    static host::Vector3 Project(const host::Vector4& clip);
    void ClipAndFill(const std::array<host::Vector4, 3>& corners);
    void Fill(const host::Vector3& a, const host::Vector3& b, const host::Vector3& c);

    AssetCache<host::Mesh, Walls> walls;
    host::Matrix4 worldToClip;
    std::vector<float> nearness; // row after row; 0 where there is no wall
};

} // namespace platform
