#pragma once

#include "platform/drawing/AssetCache.h"
#include "platform/drawing/GlBuffer.h"

#include "host/graphics/Mesh.h"
#include "host/math/Matrix4.h"

namespace platform {

struct Vertex {
    host::Vector3 position;
    host::Vector3 normal;
    host::Vector2 uv;
    host::Color32 color;
};

/// Where one copy of a mesh stands: the top three rows of its matrix.
struct Instance {
    explicit Instance(const host::Matrix4& placement);

    host::Vector4 rows[3];
};

struct IndexRange {
    int first = 0;
    int count = 0;

    friend auto operator<=>(const IndexRange&, const IndexRange&) = default;
};

/// Triangles in the current GL context, laid out for the scene's shaders.
class GlMesh {
public:
    GlMesh();

    void Upload(const host::Mesh& mesh);
    void Upload(std::span<const Vertex> vertices, std::span<const int> indices);

    IndexRange SubMesh(int index) const { return subMeshes[index]; }

    /// Draws a copy for each of some `Instance`s in a buffer.
    void Draw(IndexRange range, const GlBuffer& instances, int firstInstance, int instanceCount) const;

private:
    GlObject layout{GlKind::VertexArray};
    GlBuffer vertexBuffer{GlBuffer::Contents::Vertices};
    GlBuffer indexBuffer{GlBuffer::Contents::Indices};
    std::vector<IndexRange> subMeshes;
};

using MeshCache = AssetCache<host::Mesh, GlMesh>;

} // namespace platform
