/*
 * Paints grey textures from noise or a formula and wraps them, along with untextured materials,
 * into the set that streets share. The constructor asks one texture function for each ground
 * surface; that function hands a brightness formula to GreyTexture, which calls it texel by texel.
 * Blotches supplies broad variation that tiles without a seam, while Grain draws a new random
 * value per call.
 */
#include "content/city/StreetMaterials.h"

#include "content/meshes/Models.h"
#include "host/graphics/Texture.h"
#include "host/math/Random.h"
#include "host/scene/WorldLocal.h"

#include <functional>

namespace content {

using namespace host;

namespace {

constexpr int textureSize = 128; // pixels

/// Smooth noise between -1 and 1, which repeats with the texture.
class Blotches {
public:
    // The cell count should divide textureSize, as 4, 16 and 32 do, so that whole cells fill the
    // texture.
    explicit Blotches(int cellCount) : cellCount(cellCount), values(cellCount * cellCount) {
        for (float& value : values)
            value = Random::Range(-1.0f, 1.0f);
    }

    // Blends the four corner values of the cell that holds the texel. With 4 cells a cell is 32
    // texels wide, so x = 40 lies in column 1, a quarter of the way across.
    float operator()(int x, int y) const {
        const int cellSize = textureSize / cellCount;
        const int column = x / cellSize;
        const int row = y / cellSize;
        const float across = static_cast<float>(x % cellSize) / static_cast<float>(cellSize);
        const float along = static_cast<float>(y % cellSize) / static_cast<float>(cellSize);
        return SmoothStep(SmoothStep(Cell(column, row), Cell(column + 1, row), across),
                          SmoothStep(Cell(column, row + 1), Cell(column + 1, row + 1), across), along);
    }

    // The remainders make the grid wrap: with 4 cells, column 4 reads column 0, so the last cell
    // blends back into the first and no seam shows.
    float Cell(int column, int row) const { return values[row % cellCount * cellCount + column % cellCount]; }

private:
    int cellCount;
    std::vector<float> values;
};

float Grain() {
    return Random::Range(-1.0f, 1.0f);
}

Ref<Texture> GreyTexture(const std::function<float(int x, int y)>& brightness) {
    Bitmap picture(textureSize, textureSize);
    for (int y = 0; y < textureSize; ++y) {
        for (int x = 0; x < textureSize; ++x)
            picture.At(x, y) = ToColor32((Color::white * brightness(x, y)).WithAlpha(1.0f));
    }
    return Create<Texture2D>(std::move(picture));
}

Ref<Material> GroundMaterial(std::string name, float metresPerRepeat, Ref<Texture> texture) {
    // Mesh coordinates are in metres, so the tiling is the inverse of the repeat: 6 m gives 1/6
    // per metre.
    return NewMaterial(std::move(name), {.colorMap = texture, .tiling = Vector2::one / metresPerRepeat});
}

Ref<Texture> AsphaltTexture() {
    const Blotches patches(4), stains(16);
    // The amplitudes add up to 0.09, so brightness stays between 0.81 and 0.99 and doesn't clip at
    // white.
    return GreyTexture(
        [&](int x, int y) { return 0.9f + 0.025f * patches(x, y) + 0.02f * stains(x, y) + 0.045f * Grain(); });
}

Ref<Texture> PavingTexture() {
    constexpr int slabCount = 4;
    constexpr int slabSize = textureSize / slabCount;
    const Blotches slabs(slabCount);
    return GreyTexture([&](int x, int y) {
        const bool isJoint = x % slabSize == 0 || y % slabSize == 0;
        // Cell is read directly, without blending, to give a slab one even tone. Slabs are 32
        // texels wide, and their first row and column form the darker joint.
        return (isJoint ? 0.76f : 0.94f) + 0.035f * slabs.Cell(x / slabSize, y / slabSize) + 0.02f * Grain();
    });
}

Ref<Texture> GrassTexture() {
    const Blotches patches(4), tufts(32);
    return GreyTexture(
        [&](int x, int y) { return 0.86f + 0.04f * patches(x, y) + 0.04f * tufts(x, y) + 0.06f * Grain(); });
}

Ref<Texture> PoolTexture() {
    return GreyTexture([](int x, int y) {
        constexpr float middle = (textureSize - 1) / 2.0f;
        const float radius = Vector2{x - middle, y - middle}.Magnitude() / middle;
        // Without the clamp the corners, where the radius exceeds 1, would grow bright again once
        // squared. Halfway out, rest is 0.75 and the result 0.5625 / 1.5 = 0.375.
        const float rest = Max(1.0f - radius * radius, 0.0f);
        return rest * rest / (1.0f + 2.0f * radius * radius);
    });
}

} // namespace

StreetMaterials::StreetMaterials()
    : asphalt(GroundMaterial("Asphalt", 6.0f, AsphaltTexture())),
      paving(GroundMaterial("Paving", 4.0f, PavingTexture())), grass(GroundMaterial("Grass", 12.0f, GrassTexture())),
      plain(NewMaterial("Street Furniture", {})), paint(NewMaterial("Road Paint", {.decal = true})),
      lamp(NewMaterial("Street Lamp", {}, shaders::unlit)),
      lightPool(NewMaterial("Light Pool", {.colorMap = PoolTexture(), .blend = Blend::Additive, .decal = true},
                            shaders::unlit)) {}

const StreetMaterials& StreetMaterials::OfWorld() {
    static host::WorldLocal<StreetMaterials> materials;
    return *materials;
}

} // namespace content
