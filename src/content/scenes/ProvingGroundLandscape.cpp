/*
 * Builds the ground and what stands on it: flat patches, hills with a painted track, a wall at the
 * world's edge and groves of firs. AddPatch lays the flat ground, here and for the trials, and
 * gives each patch its mesh, its solid slab and its ground type together. The hills are a terrain
 * instead, sampled from a height function and a gravel function. Most places are worked out from
 * the apron's rectangle, so the grass, the hills and the trees along the sides follow when its
 * edges move.
 */
#include "content/scenes/ProvingGroundParts.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"

#include "host/graphics/MeshRenderer.h"
#include "host/graphics/Texture.h"
#include "host/math/Random.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Terrain.h"

#include <numbers>

namespace content::provingGround {

using host::Random;
using host::Rect;
using host::Ref;
using host::Vector3;

namespace {

constexpr float worldReach = 5000; // m from the start
// Flat colours for the two layers of the hills; the level patches take their speckled looks from
// the table below.
constexpr unsigned grassColor = 0x5C8A45;
constexpr unsigned gravelColor = 0xB09A76;

constexpr float hillsSize = 180;                                  // m along each side
constexpr float hillsHeight = 12;                                 // m at most
constexpr float trackRadius = 52;                                 // m, round the middle of the hills
constexpr float trackWidth = 10;                                  // m
// x comes to -105 - 180 = -285, so the hills end at the asphalt's left edge, where the spur of the
// track meets it.
constexpr Vector3 hillsCorner{apron.x - hillsSize, -0.02f, -200}; // sunk, so that its rim does not flicker in the grass

struct Surface {
    const char* name;
    unsigned color;
    float grain;     // how much darker its darkest speck is
    float speckSize; // m
    float smoothness = 0;
};

// In the order of the Ground values, since AddPatch uses the ground as the index: a new ground
// needs its row at the matching place.
constexpr Surface surfaces[] = {{"Asphalt", 0x5A5C61, 0.2f, 0.035f},
                                {"Grass", 0x64954B, 0.18f, 0.15f},
                                {"Gravel", 0xC4AD86, 0.4f, 0.06f},
                                {"Ice", 0xC6E2F0, 0.06f, 0.8f, 0.9f}};

/// Without specks, a driver could not tell that the ground moves.
Ref<host::Material> SpeckledMaterial(const Surface& surface, bool isDecal) {
    constexpr int side = 64; // pixels
    const auto specks = host::Create<host::Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // A grey that only darkens the surface's colour: with a grain of 0.2 the shade lies
            // between 0.8 and 1.
            const float shade = 1 - surface.grain * Random::Value();
            specks->SetPixel(x, y, {shade, shade, shade});
        }
    specks->Apply();
    // One pixel is one speck, so for asphalt the texture covers 64 * 0.035 = 2.24 m and repeats
    // about 0.45 times a metre.
    const float repeats = 1 / (side * surface.speckSize); // for each metre
    return NewMaterial(surface.name, {.color = Rgb(surface.color),
                                      .colorMap = specks,
                                      .tiling = {repeats, repeats},
                                      .smoothness = surface.smoothness,
                                      .decal = isDecal});
}

// Four rectangles that frame the asphalt without lying under it, as both are at level 0 and would
// flicker where they overlapped. The left and right ones take the whole length; the other two fill
// the apron's width before and beyond it, the far one from z = 2400 to 5000.
void AddGrass() {
    const float right = apron.x + apron.width, far = apron.y + apron.height;
    AddPatch(Ground::Grass, {-worldReach, -worldReach, worldReach + apron.x, 2 * worldReach});
    AddPatch(Ground::Grass, {right, -worldReach, worldReach - right, 2 * worldReach});
    AddPatch(Ground::Grass, {apron.x, -worldReach, apron.width, worldReach + apron.y});
    AddPatch(Ground::Grass, {apron.x, far, apron.width, worldReach - far});
}

/// A wall round the edge of the grass, so that nobody drives off the world.
void AddBoundary() {
    constexpr Vector3 size{2 * worldReach, 6, 2};
    constexpr float barrierHeight = 200; // m, half of it underground
    MeshBuilder mesh;
    // Modelled at its distance from the origin, so that quarter turns of the object put a wall on
    // each of the four sides.
    mesh.Paint(Rgb(0xB8B4AA)).Box({0, 0, worldReach}, size);
    const auto shape = mesh.Build("Boundary");
    const auto material = NewMaterial("Boundary", {});
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto wall = AddModel("Boundary", nullptr, shape, {material});
        wall->Transform().SetEulerAngles({0, heading, 0});
        const auto barrier = wall->AddComponent<host::BoxCollider>();
        barrier->SetCenter({0, 0, worldReach});
        // Reaches 100 m up, far above the 3 m of wall that show, so that a car in the air is
        // stopped too.
        barrier->SetSize({size.x, barrierHeight, size.z});
    }
}

// Takes x and z in metres from the corner of the hills. Both fades are 0 at the rim and 1 in the
// middle, and squaring their product levels the slope out towards the rim. The last factor stays
// between 0.5 and 1, which keeps the result between 0 and hillsHeight; in the middle, at 90 and
// 90, it is about 10 m.
float HillsHeightAt(float x, float z) {
    const auto fade = [](float along) { return std::sin(std::numbers::pi_v<float> * along / hillsSize); };
    const float dome = fade(x) * fade(z);
    const float swell = std::sin(x / 13) * std::cos(z / 17);
    return hillsHeight * dome * dome * (0.75f + 0.25f * swell);
}

/// A ring, and a spur from it to the asphalt.
float GravelShareAt(float x, float z) {
    const float east = x - hillsSize / 2, north = z - hillsSize / 2;
    const float fromRing = std::abs(std::hypot(east, north) - trackRadius);
    // The spur counts only east of the ring, and the nearer of the two, ring or spur, decides.
    const float fromTrack = east > trackRadius ? std::min(fromRing, std::abs(north)) : fromRing;
    // Half gravel at the track's edge, 5 m from its middle line, with a blend 3 m wide: all gravel
    // up to 3.5 m, none from 6.5 m on.
    return std::clamp(0.5f + (trackWidth / 2 - fromTrack) / 3, 0.0f, 1.0f);
}

void AddHills() {
    constexpr int cells = 90;
    const auto data = host::Create<host::TerrainData>(Vector3{hillsSize, hillsHeight, hillsSize});
    // 90 cells of 2 m have 91 heights along a side; the paint below is twice as fine, at 1 m.
    data->SetHeights(cells + 1, HillsHeightAt);
    data->Paint({{"Grass", Rgb(grassColor)}, {"Gravel", Rgb(gravelColor)}}, 2 * cells, 2 * cells,
                [](int layer, float x, float z) { return layer == 1 ? GravelShareAt(x, z) : 1 - GravelShareAt(x, z); });

    const auto hills = AddObject("Hills", nullptr, hillsCorner);
    host::Terrain::AddTo(*hills, data, NewMaterial("Hills", {}));
    // In the order of the painted layers, so that what looks like gravel also counts as gravel.
    MapGround(*hills, {Ground::Grass, Ground::Gravel});
}

// A trunk and two overlapping cones, placed by shares of the height: for a fir of 10 m the lower
// cone runs from 1.6 to 7 m and the upper one from 5.2 m to the tip.
void Fir(MeshBuilder& mesh, Vector3 foot, float height) {
    const auto at = [&](float share) { return foot + Vector3::up * (height * share); };
    mesh.Paint(Rgb(0x5A4330)).Cylinder(foot, at(0.2f), 0.35f, 0.3f, 4, Shading::Flat);
    mesh.Paint(host::Lerp(Rgb(0x27522F), Rgb(0x47793A), Random::Value()));
    mesh.Cylinder(at(0.16f), at(0.7f), height * 0.26f, height * 0.07f, 6, Shading::Flat);
    mesh.Cylinder(at(0.52f), at(1), height * 0.18f, 0.02f, 6, Shading::Flat);
}

/// One mesh for a stretch of trees, so that those out of sight are not drawn.
void AddGrove(const Rect& area, Ref<host::Material> material) {
    constexpr int trees = 14;
    // The grove is not moved to its area, so the same foot serves as a point in the shared mesh
    // and as the place of the trunk's collider.
    const auto grove = AddObject("Grove", nullptr);
    MeshBuilder mesh;
    for (int tree = 0; tree < trees; ++tree) {
        const Vector3 foot{area.x + area.width * Random::Value(), 0, area.y + area.height * Random::Value()};
        const float height = Random::Range(9.0f, 17.0f);
        Fir(mesh, foot, height);
        const auto trunk = AddObject("Trunk", grove->Transform(), foot)->AddComponent<host::CapsuleCollider>();
        trunk->SetRadius(0.35f);
        trunk->SetHeight(height);
    }
    host::MeshRenderer::AddTo(*grove, mesh.Build("Grove"), {material});
}

void AddTrees() {
    constexpr float stretch = 120;    // m
    constexpr float depth = 30;       // m
    constexpr float setBack = 6;      // m from the asphalt
    constexpr float circuitEnd = 360; // m along z; the trees on the right begin beyond it
    const auto material = NewMaterial("Trees", {});
    // The groves follow each other without a gap: 2400 / 120 gives 20 on the left and, from z =
    // 360 on, 17 on the right.
    for (float z = 0; z < apron.y + apron.height; z += stretch) {
        AddGrove({apron.x - setBack - depth, z, depth, stretch}, material);
        if (z >= circuitEnd)
            AddGrove({apron.x + apron.width + setBack, z, depth, stretch}, material);
    }
    // Two more groves behind the start, side by side from x = -120 to 120 and 36 m clear of the
    // asphalt.
    for (const float x : {-stretch, 0.0f})
        AddGrove({x, apron.y - setBack - 2 * depth, stretch, depth}, material);
}

} // namespace

// A level above 0 means that the patch lies on top of other ground, so its material becomes a
// decal. The slab takes the same level, which keeps the solid surface where the visible one is.
void AddPatch(Ground ground, const Rect& area, float level) {
    const Surface& surface = surfaces[static_cast<int>(ground)];
    MeshBuilder mesh;
    mesh.Floor(area, level, area);
    const auto patch =
        AddModel(surface.name, nullptr, mesh.Build(surface.name), {SpeckledMaterial(surface, level > 0)});
    patch->GetComponent<host::MeshRenderer>()->SetCastsShadows(false);
    AddSlab(*patch, area, level);
    MapGround(*patch, {ground});
}

void AddLandscape() {
    AddPatch(Ground::Asphalt, apron);
    AddGrass();
    AddBoundary();
    AddHills();
    AddTrees();
}

} // namespace content::provingGround
