/*
 * Turns meshes into interleaved vertices and one list of indices, then draws ranges of that list,
 * many copies at a time. The vertex array set up in the constructor remembers the buffers and the
 * format of the per-vertex attributes. Only the per-instance ones are pointed anew at each draw,
 * as their buffer comes from the caller.
 */
#include "platform/drawing/GlMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace platform {
namespace {

// The locations that the vertex shaders declare.
enum Attribute : GLuint { Position, Normal, Uv, Color, FirstRow };
// The rows of the matrix take locations 4 to 6, from `FirstRow` on.
constexpr GLuint rowCount = 3;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeAttribute(Attribute attribute, int length, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, length, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
const T& ValueOr(const std::vector<T>& channel, std::size_t index, const T& fallback) {
    // A channel that is not empty needs an entry for each vertex.
    return channel.empty() ? fallback : channel[index];
}

} // namespace

Instance::Instance(const host::Matrix4& placement) {
    const auto& [x, y, z, origin] = placement.columns;
    // The matrix is kept by columns, so each row gathers one component from all four, with the
    // translation in w.
    rows[0] = {x.x, y.x, z.x, origin.x};
    rows[1] = {x.y, y.y, z.y, origin.y};
    rows[2] = {x.z, y.z, z.z, origin.z};
}

GlMesh::GlMesh() {
    glBindVertexArray(layout.Name());
    vertexBuffer.Bind();
    // The vertex array records this binding, so `Draw` need not repeat it.
    indexBuffer.Bind();
    DescribeAttribute(Position, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    for (GLuint row = 0; row < rowCount; ++row) {
        glEnableVertexAttribArray(FirstRow + row);
        glVertexAttribDivisor(FirstRow + row, 1);
    }
}

void GlMesh::Upload(const host::Mesh& mesh) {
    // Kept between calls: skid marks and the path ribbon come through here in every frame.
    static std::vector<Vertex> vertices;
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    subMeshes.clear();

    const host::MeshData& data = mesh.Data();
    for (std::size_t index = 0; index < data.vertices.size(); ++index) {
        vertices.push_back({data.vertices[index], ValueOr(data.normals, index, host::Vector3::up),
                            ValueOr(data.uv, index, host::Vector2::zero),
                            host::ToColor32(ValueOr(data.colors, index, host::Color::white))});
    }
    for (const std::vector<int>& triangles : data.subMeshes) {
        // Noted before the indices go in: sub-meshes of 6 and 3 indices give {0, 6} and {6, 3}.
        subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    Upload(vertices, indices);
}

void GlMesh::Upload(std::span<const Vertex> vertices, std::span<const int> indices) {
    // Has to come first, or binding the index buffer would alter whichever vertex array was bound
    // before.
    glBindVertexArray(layout.Name());
    vertexBuffer.Upload(vertices);
    indexBuffer.Upload(indices);
}

void GlMesh::Draw(IndexRange range, const GlBuffer& instances, int firstInstance, int instanceCount) const {
    glBindVertexArray(layout.Name());

    // OpenGL ES 3.0 always starts at instance 0, so the attributes are moved instead.
    instances.Bind();
    for (GLuint row = 0; row < rowCount; ++row) {
        // With rows of 16 bytes, row 1 of instance 2 starts at 2 * 48 + 16 = 112.
        const std::size_t offset = firstInstance * sizeof(Instance) + row * sizeof(host::Vector4);
        glVertexAttribPointer(FirstRow + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), BufferOffset(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, BufferOffset(range.first * sizeof(int)),
                            instanceCount);
}

} // namespace platform
