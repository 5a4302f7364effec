/*
 * Guards writes to mesh contents and works out what is derived from them. The setters check
 * indices and channel lengths before they assign, so a rejected write leaves the old contents in
 * place. Code that walks the triangles relies on this and does no range checks of its own. Writes
 * that can move a triangle drop the cached box and raise the version, while channel writes raise
 * only the version.
 */
#include "host/graphics/Mesh.h"

#include "host/system/Errors.h"

#include <fmt/format.h>

namespace host {
namespace {

// Length 0 passes for any vertex count, since an empty channel means one that is not in use.
void CheckChannel(std::size_t length, std::size_t vertexCount) {
    if (length != 0 && length != vertexCount)
        throw std::invalid_argument(fmt::format("A mesh of {} vertices cannot take {} values", vertexCount, length));
}

// `ForEachTriangle` reads three indices at a time without a check, so a list of 7 has to be
// refused here. With 4 vertices, indices 0 to 3 pass, while -1 and 4 throw.
void CheckTriangles(const std::vector<int>& indices, std::size_t vertexCount) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(fmt::format("{} indices do not make whole triangles", indices.size()));
    for (const int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
            throw std::invalid_argument(fmt::format("A mesh of {} vertices has no vertex {}", vertexCount, index));
    }
}

// The channels differ in element type, so `visit` must be generic. A channel missing from this
// list would escape both the length check in `SetData` and the resizing in `SetVertices`.
template <class Visit>
void ForEachChannel(MeshData& data, Visit visit) {
    visit(data.normals);
    visit(data.tangents);
    visit(data.colors);
    visit(data.uv);
    visit(data.uv2);
}

template <class Visit>
void ForEachTriangle(const MeshData& data, Visit visit) {
    for (const std::vector<int>& indices : data.subMeshes) {
        for (std::size_t first = 0; first < indices.size(); first += 3)
            visit(indices[first], indices[first + 1], indices[first + 2]);
    }
}

Bounds Measure(const MeshData& data) {
    // Starts inside out, from plus to minus infinity, so that the first vertex sets both corners.
    // Until then `low.x > high.x` marks the box as empty.
    Vector3 low = Vector3::one * infinity;
    Vector3 high = -low;
    const auto include = [&](const Vector3& vertex) {
        low = Min(vertex, low);
        high = Max(vertex, high);
    };
    const auto isEmpty = [&] { return low.x > high.x; };

    ForEachTriangle(data, [&](int a, int b, int c) {
        if (a == b || b == c || c == a)
            return;
        for (const int corner : {a, b, c})
            include(data.vertices[corner]);
    });
    // Reached with no vertex included, as when each triangle repeats an index. With no vertices
    // either, the result is a default `Bounds` and not an infinite one.
    if (isEmpty()) {
        for (const Vector3& vertex : data.vertices)
            include(vertex);
    }
    return isEmpty() ? Bounds{} : Bounds::FromMinMax(low, high);
}

} // namespace

Ref<Mesh> Mesh::Copy() const {
    const Ref<Mesh> copy = Create<Mesh>(data);
    copy->SetName(Name());
    return copy;
}

void Mesh::SetData(MeshData contents) {
    ForEachChannel(contents, [&](const auto& channel) { CheckChannel(channel.size(), contents.vertices.size()); });
    for (const std::vector<int>& indices : contents.subMeshes)
        CheckTriangles(indices, contents.vertices.size());
    // Keeps the promise of at least one sub-mesh, so slot 0 exists even after `Clear`.
    if (contents.subMeshes.empty())
        contents.subMeshes.emplace_back();
    data = std::move(contents);
    ShapeChanged();
}

MeshData Mesh::TakeData() {
    MeshData contents = std::move(data);
    // The move leaves `data` unspecified; `Clear` brings back one empty sub-mesh, drops the box
    // and raises the version.
    Clear();
    return contents;
}

void Mesh::SetVertices(std::vector<Vector3> values) {
    // Only a shorter list can orphan an index. Going from 4 vertices to 3 while a triangle uses
    // index 3 throws here, before anything is assigned.
    if (values.size() < data.vertices.size()) {
        for (const std::vector<int>& indices : data.subMeshes)
            CheckTriangles(indices, values.size());
    }
    data.vertices = std::move(values);
    ForEachChannel(data, [&](auto& channel) {
        if (!channel.empty())
            channel.resize(data.vertices.size());
    });
    ShapeChanged();
}

template <class T>
void Mesh::SetChannel(std::vector<T>& channel, std::vector<T> values) {
    CheckChannel(values.size(), data.vertices.size());
    channel = std::move(values);
    // The box depends on positions and indices alone, so it stays cached.
    ++version;
}

void Mesh::SetNormals(std::vector<Vector3> values) {
    SetChannel(data.normals, std::move(values));
}

void Mesh::SetColors(std::vector<Color> values) {
    SetChannel(data.colors, std::move(values));
}

void Mesh::SetUv(std::vector<Vector2> values) {
    SetChannel(data.uv, std::move(values));
}

std::span<Color> Mesh::EditColors() {
    // The version rises on the call and not on the writes through the span, so ask for the span
    // anew for each rewrite.
    ++version;
    return data.colors;
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    return At(data.subMeshes, subMesh);
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    CheckTriangles(indices, data.vertices.size());
    At(data.subMeshes, subMesh) = std::move(indices);
    ShapeChanged();
}

void Mesh::RecalculateNormals() {
    const std::vector<Vector3>& points = data.vertices;
    std::vector<Vector3> sums(points.size());
    ForEachTriangle(data, [&](int a, int b, int c) {
        // The cross product is as long as twice the triangle's area, so adding it unnormalized
        // weights large triangles more. A triangle without area adds nothing.
        const Vector3 weighted = Cross(points[b] - points[a], points[c] - points[a]);
        for (const int corner : {a, b, c})
            sums[corner] += weighted;
    });
    // Not `Normalized`, to which the triangles of a small part are too tiny to have a direction.
    for (Vector3& sum : sums) {
        const float length = sum.Magnitude();
        sum = length > 0.0f ? sum / length : Vector3::up;
    }
    SetNormals(std::move(sums));
}

const Bounds& Mesh::LocalBounds() const {
    // Measured on first use after a change of shape, then reused until `ShapeChanged` resets it.
    if (!bounds)
        bounds = Measure(data);
    return *bounds;
}

void Mesh::ShapeChanged() {
    bounds.reset();
    ++version;
}

} // namespace host
