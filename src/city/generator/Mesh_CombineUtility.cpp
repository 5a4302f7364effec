/*
 * Bakes several placed meshes into one set of vertex channels and a single triangle list. Combine
 * counts the vertices, sizes every channel to that count, and has the copy functions fill them
 * mesh by mesh through CopyChannel. The channels stay aligned because a mesh takes the same index
 * range in all of them, and its triangles are shifted by the start of that range.
 */
#include "city/generator/Mesh_CombineUtility.h"

#include "host/graphics/Mesh.h"
#include "host/system/Errors.h"

#include <algorithm>
#include <functional>

namespace Carvik {

using namespace host;

namespace {

template <class T, class Convert = std::identity>
void CopyChannel(int vertexCount, std::span<const T> source, std::span<T> target, int& offset, Convert convert = {}) {
    if (!source.empty()) {
        const long long last = offset + std::ssize(source) - 1;
        // Tested before anything is written, so a throw leaves the target and the offset as they
        // were. For 3 items at offset 4 the last index is 6, which needs a target of at least 7.
        if (offset < 0 || last >= std::ssize(target))
            ThrowIndexError(offset < 0 ? offset : last, target.size());
        std::ranges::transform(source, target.begin() + offset, convert);
    }
    offset += vertexCount;
}

MeshData ZeroedChannels(std::size_t count) {
    return {.vertices = std::vector<Vector3>(count),
            .normals = std::vector<Vector3>(count),
            .tangents = std::vector<Vector4>(count),
            .colors = std::vector<Color>(count),
            .uv = std::vector<Vector2>(count),
            .uv2 = std::vector<Vector2>(count),
            .subMeshes = {{}}};
}

} // namespace

Ref<Mesh> Mesh_CombineUtility::Combine(std::span<const MeshInstance> combines, bool /*generateStrips*/) {
    std::size_t vertexCount = 0;
    for (const MeshInstance& instance : combines)
        vertexCount += instance.mesh ? instance.mesh->VertexCount() : 0;
    // Exactly 65000 vertices still pass. A mesh counts in full for each of its instances, even if
    // only one submesh is drawn, because its whole vertex list is copied.
    if (vertexCount > mostVertices)
        return {};

    MeshData data = ZeroedChannels(vertexCount);
    int first = 0;
    for (const auto& [mesh, subMeshIndex, transform] : combines) {
        if (!mesh)
            continue;
        const int count = mesh->VertexCount();
        // Normals need the inverse transpose to stay perpendicular under uneven scale: where x is
        // doubled, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        const Matrix4 forDirections = transform.Inverse().Transposed();
        int offset = 0;
        // Each call advances the offset by the mesh's vertex count, so it is set back to the
        // mesh's start for every channel.
        Copy(count, mesh->Vertices(), data.vertices, offset = first, transform);
        CopyNormal(count, mesh->Normals(), data.normals, offset = first, forDirections);
        CopyTangents(count, mesh->Tangents(), data.tangents, offset = first, forDirections);
        Copy(count, mesh->Uv(), data.uv, offset = first);
        Copy(count, mesh->Uv2(), data.uv2, offset = first);
        CopyColors(count, mesh->Colors(), data.colors, offset = first);

        // Indices count from the mesh's own first vertex: after a mesh of 4 vertices, index 2 of
        // the next one becomes 6.
        for (const int index : mesh->Triangles(subMeshIndex))
            data.subMeshes[0].push_back(first + index);
        first += count;
    }

    const Ref<Mesh> combined = Create<Mesh>(std::move(data));
    combined->SetName("Combined Mesh");
    return combined;
}

void Mesh_CombineUtility::Copy(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst, int& offset,
                               const Matrix4& transform) {
    CopyChannel(vertexcount, src, dst, offset, [&](Vector3 point) { return transform.MultiplyPoint(point); });
}

void Mesh_CombineUtility::CopyNormal(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst, int& offset,
                                     const Matrix4& transform) {
    CopyChannel(vertexcount, src, dst, offset,
                [&](Vector3 normal) { return transform.MultiplyVector(normal).Normalized(); });
}

void Mesh_CombineUtility::CopyTangents(int vertexcount, std::span<const Vector4> src, std::span<Vector4> dst,
                                       int& offset, const Matrix4& transform) {
    CopyChannel(vertexcount, src, dst, offset, [&](Vector4 tangent) {
        const Vector3 direction = transform.MultiplyVector(ToVector3(tangent)).Normalized();
        return Vector4{direction.x, direction.y, direction.z, tangent.w};
    });
}

void Mesh_CombineUtility::Copy(int vertexcount, std::span<const Vector2> src, std::span<Vector2> dst, int& offset) {
    CopyChannel(vertexcount, src, dst, offset);
}

void Mesh_CombineUtility::CopyColors(int vertexcount, std::span<const Color> src, std::span<Color> dst, int& offset) {
    CopyChannel(vertexcount, src, dst, offset);
}

} // namespace Carvik
