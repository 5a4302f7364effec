/*
 * Samples heights and layer weights from callbacks into two grids, and builds a coloured mesh from
 * them. The mesh is made at the first call of SurfaceMesh; from then on SetHeights and Paint
 * refill that same mesh through RefreshSurface. HeightAt reads the grid directly, yet follows the
 * same triangles as the mesh.
 */
#include "host/physics/TerrainData.h"

#include "host/graphics/Mesh.h"

#include <stdexcept>

namespace host {

// Four zeros fill the 2 by 2 grid of the starting resolution.
TerrainData::TerrainData(Vector3 size) : size(size), heights(4) {
    // Lookups divide by x and z, which must therefore be above zero; y may be zero.
    if (!IsFinite(size) || size.x <= 0.0f || size.y < 0.0f || size.z <= 0.0f)
        throw std::invalid_argument("A terrain needs a positive size");
}

void TerrainData::SetHeights(int points, const std::function<float(float x, float z)>& height) {
    if (points < 2)
        throw std::invalid_argument("A terrain needs at least two heights along each side");
    resolution = points;
    heights.clear();
    for (int z = 0; z < points; ++z)
        for (int x = 0; x < points; ++x)
            heights.push_back(Min(Max(height(size.x * x / (points - 1), size.z * z / (points - 1)), 0.0f), size.y));
    RefreshSurface();
}

float TerrainData::GridHeight(int x, int z) const {
    return heights[z * resolution + x];
}

float TerrainData::HeightAt(float x, float z) const {
    const float across = Clamp01(x / size.x) * (resolution - 1);
    const float along = Clamp01(z / size.z) * (resolution - 1);
    // On the far edge `across` equals resolution - 1, where no cell begins; the last cell then
    // serves with u = 1.
    const int column = Min(ToInt(across), resolution - 2);
    const int row = Min(ToInt(along), resolution - 2);
    const float u = across - column;
    const float v = along - row;

    // Each cell is two triangles, split from its first corner to its last.
    const float first = GridHeight(column, row);
    const float last = GridHeight(column + 1, row + 1);
    const float side = u > v ? GridHeight(column + 1, row) : GridHeight(column, row + 1);
    // With first = 0, side = 2, last = 3, u = 0.75 and v = 0.25 this is 0 + 2 × 0.75 + 1 × 0.25 =
    // 1.75.
    return first + (side - first) * Max(u, v) + (last - side) * Min(u, v);
}

void TerrainData::Paint(std::vector<TerrainLayer> newLayers, int width, int height,
                        const std::function<float(int layer, float x, float z)>& weight) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("A terrain's layer map needs at least one cell");
    layers = std::move(newLayers);
    alphamapWidth = width;
    alphamapHeight = height;
    weights.clear();
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x)
            for (int layer = 0; layer < std::ssize(layers); ++layer)
                weights.push_back(Min(Max(weight(layer, size.x * x / width, size.z * z / height), 0.0f), 1.0f));
    RefreshSurface();
}

std::span<const float> TerrainData::LayerWeights(int x, int z) const {
    const std::size_t cell = Clamp(z, 0, alphamapHeight - 1) * alphamapWidth + Clamp(x, 0, alphamapWidth - 1);
    return std::span(weights).subspan(cell * layers.size(), layers.size());
}

Color TerrainData::ColorAt(float x, float z) const {
    // Rounding picks the nearest sample. At the far edge it gives an index one too high, which
    // LayerWeights clamps.
    const std::span<const float> mix =
        LayerWeights(RoundToInt(x / size.x * alphamapWidth), RoundToInt(z / size.z * alphamapHeight));
    Color sum;
    float total = 0.0f;
    for (std::size_t layer = 0; layer < mix.size(); ++layer) {
        sum += layers[layer].color * mix[layer];
        total += mix[layer];
    }
    // Weights need not add up to one: 0.5 and 0.25 count as two thirds and one third. An unpainted
    // place is white.
    return total > 0.0f ? sum / total : Color::white;
}

Ref<Mesh> TerrainData::SurfaceMesh() {
    if (!surface) {
        // The mesh must be assigned first, because RefreshSurface returns without one.
        surface = Create<Mesh>();
        RefreshSurface();
    }
    return surface;
}

void TerrainData::RefreshSurface() {
    if (!surface)
        return;
    MeshData contents;
    std::vector<int>& indices = contents.subMeshes.emplace_back();
    for (int z = 0; z < resolution; ++z) {
        for (int x = 0; x < resolution; ++x) {
            const Vector2 share = Vector2{static_cast<float>(x), static_cast<float>(z)} / (resolution - 1.0f);
            const Vector3 vertex{share.x * size.x, GridHeight(x, z), share.y * size.z};
            contents.vertices.push_back(vertex);
            contents.colors.push_back(ColorAt(vertex.x, vertex.z));
            contents.uv.push_back(share);
            // The last row and column begin no cell. At resolution 3 the first cell gives the
            // triangles 0, 3, 4 and 0, 4, 1, split along the diagonal that HeightAt assumes.
            if (const int first = z * resolution + x, last = first + resolution + 1; Max(x, z) < resolution - 1)
                indices.insert(indices.end(), {first, last - 1, last, first, last, first + 1});
        }
    }
    surface->SetData(std::move(contents));
    surface->RecalculateNormals();
}

void TerrainData::OnDisable() {
    DestroyNow(surface);
}

} // namespace host
