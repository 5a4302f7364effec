#pragma once

#include "host/assets/Asset.h"
#include "host/math/Bounds.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"

#include <optional>
#include <span>
#include <vector>

namespace host {

/// The contents of a mesh. A plain value. Each channel is either empty or as long as `vertices`.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals; // up, when there are none
    std::vector<Vector4> tangents;
    std::vector<Color> colors; // multiply the material's colour
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<std::vector<int>> subMeshes; // three indices for each triangle, clockwise seen from its front
};

/// Triangles in one or more sub-meshes, each drawn with its own material. An asset, which may be rewritten at any time.
///
/// It is always consistent: a write that would leave an index without its vertex, or a channel of the wrong length,
/// throws `std::invalid_argument` and changes nothing.
class Mesh final : public Asset {
public:
    Mesh() : Mesh(MeshData{}) {}
    explicit Mesh(MeshData contents) { SetData(std::move(contents)); }

    Ref<Mesh> Copy() const;

    /// It has at least one sub-mesh, which may be empty.
    const MeshData& Data() const { return data; }
    void SetData(MeshData contents);
    void Clear() { SetData({}); }
    /// Leaves the mesh empty, so that its contents can be extended and set again without a copy.
    MeshData TakeData();

    int VertexCount() const { return static_cast<int>(data.vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return data.vertices; }
    const std::vector<Vector3>& Normals() const { return data.normals; }
    const std::vector<Vector4>& Tangents() const { return data.tangents; }
    const std::vector<Color>& Colors() const { return data.colors; }
    const std::vector<Vector2>& Uv() const { return data.uv; }
    const std::vector<Vector2>& Uv2() const { return data.uv2; }

    /// The channels that are in use are cut or padded with zeros to the new length.
    void SetVertices(std::vector<Vector3> values);
    void SetNormals(std::vector<Vector3> values);
    void SetColors(std::vector<Color> values);
    void SetUv(std::vector<Vector2> values);

    /// The colours, for rewriting in place before the next picture.
    std::span<Color> EditColors();

    int SubMeshCount() const { return static_cast<int>(data.subMeshes.size()); }
    const std::vector<int>& Triangles(int subMesh = 0) const;
    void SetTriangles(std::vector<int> indices, int subMesh = 0);

    /// Gives each vertex the mean of the normals of its triangles, weighted by their area.
    void RecalculateNormals();

    /// The box around the triangles. Strips keep unused slots at the origin, so those that repeat an index are left
    /// out; without any other, it is the box around the vertices.
    const Bounds& LocalBounds() const;

    /// Differs after every write, for caches that depend on the contents.
    unsigned Version() const { return version; }

private:
    template <class T>
    void SetChannel(std::vector<T>& channel, std::vector<T> values);
    void ShapeChanged();

    MeshData data;
    mutable std::optional<Bounds> bounds;
    unsigned version = 0;
};

} // namespace host
