#pragma once

#include "host/math/Color.h"
#include "host/math/Matrix4.h"
#include "host/math/Vector2.h"
#include "host/scene/Ref.h"

#include <span>

namespace host {
class Mesh;
}

namespace Carvik {

/// Merges meshes, each in its own place, into one that takes a single draw. It has no state.
class Mesh_CombineUtility {
public:
    struct MeshInstance {
        host::Ref<host::Mesh> mesh; // skipped when there is none
        int subMeshIndex = 0;
        host::Matrix4 transform; // into the space of the combined mesh
    };

    static constexpr int mostVertices = 65000;

    Mesh_CombineUtility() = delete;

    /// None for more than `mostVertices`. Meshes only take triangle lists, so `generateStrips` changes nothing.
    static host::Ref<host::Mesh> Combine(std::span<const MeshInstance> combines, bool generateStrips);

    // Each writes all of `src` from `offset` on, and throws `std::out_of_range` when that does not fit. The offset then
    // grows by `vertexcount`, so that a mesh without the channel leaves a gap rather than shift the next one.
    static void Copy(int vertexcount, std::span<const host::Vector3> src, std::span<host::Vector3> dst, int& offset,
                     const host::Matrix4& transform);
    static void CopyNormal(int vertexcount, std::span<const host::Vector3> src, std::span<host::Vector3> dst,
                           int& offset, const host::Matrix4& transform);
    static void CopyTangents(int vertexcount, std::span<const host::Vector4> src, std::span<host::Vector4> dst,
                             int& offset, const host::Matrix4& transform);
    static void Copy(int vertexcount, std::span<const host::Vector2> src, std::span<host::Vector2> dst, int& offset);
    static void CopyColors(int vertexcount, std::span<const host::Color> src, std::span<host::Color> dst, int& offset);
};

} // namespace Carvik
