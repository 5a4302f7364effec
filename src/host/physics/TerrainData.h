#pragma once

#include "host/assets/Asset.h"
#include "host/math/Color.h"
#include "host/math/Vector3.h"

#include <functional>
#include <span>
#include <vector>

namespace host {

class Mesh;

/// One kind of surface that a terrain is painted with.
struct TerrainLayer {
    std::string name;
    Color color = Color::white;
};

/// A landscape: a grid of heights, and a map of how much each layer covers each place. It reaches from its origin to
/// its size along x and z. Shape and paint it before handing it to a `Terrain`.
class TerrainData final : public Asset {
public:
    /// Level and unpainted; the size's y is the greatest height.
    explicit TerrainData(Vector3 size = Vector3::one);

    Vector3 Size() const { return size; }

    /// Takes `height(x, z)`, in metres, at `resolution` points along each side. Throws for fewer than two.
    void SetHeights(int resolution, const std::function<float(float x, float z)>& height);

    /// The height of the surface at a place, in metres from the origin.
    float HeightAt(float x, float z) const;

    /// Takes `weight(layer, x, z)` for each cell of a map. Throws for a map without cells.
    void Paint(std::vector<TerrainLayer> layers, int width, int height,
               const std::function<float(int layer, float x, float z)>& weight);
    std::span<const TerrainLayer> Layers() const { return layers; }
    int AlphamapWidth() const { return alphamapWidth; }
    int AlphamapHeight() const { return alphamapHeight; }

    /// One weight for each layer. A cell beyond the map's edge gives those of the nearest one.
    std::span<const float> LayerWeights(int x, int z) const;

    /// The surface, with the blend of the layers' colours as its vertex colours. Made once, and shared by the picture
    /// and the collider, so that wheels roll on exactly what is seen.
    Ref<Mesh> SurfaceMesh();

private:
    float GridHeight(int x, int z) const;
    Color ColorAt(float x, float z) const;
    void RefreshSurface();
    void OnDisable() override;

    Vector3 size; // m
    int resolution = 2;
    std::vector<float> heights; // m, row by row along z
    std::vector<TerrainLayer> layers;
    int alphamapWidth = 1;
    int alphamapHeight = 1;
    std::vector<float> weights; // the layers of each cell together
    Ref<Mesh> surface;
};

} // namespace host
