/*
 * Sets up six trials side by side: a ramp, strips of grass, gravel and ice, a slope and a wall.
 * AddTrials works through the lanes from x = 0 towards the left, and each call of nextLane puts up
 * a gantry and returns the x for the trial behind it.
 */
#include "content/scenes/ProvingGroundParts.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/Ramp.h"
#include "content/scenes/Signs.h"
#include "content/scenes/TrackColors.h"

#include "host/physics/BoxCollider.h"

#include <numbers>

namespace content::provingGround {

using namespace trackColors;
using host::Vector3;

namespace {

// The trials lie side by side, and each is driven along -z from its gantry.
constexpr float entrance = -60; // m along z
constexpr float laneWidth = 12; // m
// Leaves 6 m between lanes that are 12 m wide.
constexpr float lanePitch = 18; // m

void AddEntrance(float x, std::string_view name, const host::Color& color) {
    MeshBuilder mesh;
    Gantry(mesh, laneWidth, 5, name, color);
    AddShape("Gantry", nullptr, mesh, {}, {x, 0, entrance});
}

void AddStrip(float x, Ground ground) {
    constexpr float length = 150;  // m
    constexpr float level = 0.01f; // m, so that the wheels meet it before the asphalt
    // The rectangle is given from its lowest z, which is the far end of the lane, -210.
    AddPatch(ground, {x - laneWidth / 2, entrance - length, laneWidth, length}, level);
}

/// Up at 15°, over a level top and down again. Half the angle at each end keeps the floor of a car off the edges.
void AddSlope(float x) {
    struct Section {
        float length; // m along the ground
        float angle;  // degrees
    };
    // The angles cancel out, so the last section ends on the ground again. The way up climbs 4 *
    // tan 7.5° twice and 20 * tan 15° once, about 6.4 m, and the whole is 68 m long.
    constexpr Section sections[] = {{4, 7.5f}, {20, 15}, {4, 7.5f}, {12, 0}, {4, -7.5f}, {20, -15}, {4, -7.5f}};
    constexpr float edge = laneWidth / 2 - 1, border = 0.4f; // m

    MeshBuilder mesh;
    Vector3 near;
    for (const Section& section : sections) {
        const float rise = section.length * std::tan(section.angle * std::numbers::pi_v<float> / 180);
        const Vector3 far = near + Vector3{0, rise, section.length};
        const auto strip = [&](float left, float right) {
            mesh.Quad({left, near.y, near.z}, {left, far.y, far.z}, {right, far.y, far.z}, {right, near.y, near.z});
        };
        mesh.OnBothSides([&] {
            mesh.Paint(Rgb(0x74777D));
            strip(0, edge - border);
            mesh.Paint(yellow);
            strip(edge - border, edge);
            // The side reaches 1 m below the ground, so that no gap shows under it.
            mesh.Paint(concrete).Quad({edge, -1, near.z}, {edge, near.y, near.z}, {edge, far.y, far.z},
                                      {edge, -1, far.z});
        });
        // The next section starts where this one ends, which keeps the surface free of steps.
        near = far;
    }
    const auto slope = AddShape("Slope", nullptr, mesh, {}, {x, 0, entrance - 10});
    // Modelled along +z but driven along -z, so it is turned about its foot.
    slope->Transform().SetEulerAngles({0, 180, 0});
    MakeSolid(*slope);
}

void AddWall(float x) {
    constexpr Vector3 size{laneWidth, 3, 2};
    constexpr int blocks = 8;
    constexpr float blockWidth = size.x / blocks, bandHeight = 1; // m
    MeshBuilder mesh;
    // The wall is modelled round its middle: concrete from -1.5 to 0.5 m, then the band of blocks
    // up to 1.5 m. It is raised by half its height when it is placed.
    mesh.Paint(concrete).Box({0, -bandHeight / 2, 0}, size - Vector3::up * bandHeight);
    for (int block = 0; block < blocks; ++block)
        mesh.Paint(block % 2 == 0 ? red : white)
            .Box({blockWidth * (static_cast<float>(block) + 0.5f) - size.x / 2, (size.y - bandHeight) / 2, 0},
                 {blockWidth, bandHeight, size.z});
    AddShape("Wall", nullptr, mesh, {}, {x, size.y / 2, entrance - 40})
        ->AddComponent<host::BoxCollider>()
        ->SetSize(size);
}

} // namespace

void AddTrials() {
    // Starts one pitch too far to the right, as nextLane steps left before it uses x: the ramp
    // gets 0 and the wall -90.
    float x = lanePitch;
    const auto nextLane = [&](std::string_view name, const host::Color& color) {
        AddEntrance(x -= lanePitch, name, color);
        return x;
    };
    AddRamp({nextLane("RAMP", Rgb(0xC8482B)), 0, entrance - 60}, 180);
    AddStrip(nextLane("GRASS", Rgb(0x3F7A32)), Ground::Grass);
    AddStrip(nextLane("GRAVEL", Rgb(0x8A6F42)), Ground::Gravel);
    AddStrip(nextLane("ICE", Rgb(0x3C8FC4)), Ground::Ice);
    AddSlope(nextLane("SLOPE", Rgb(0x5B4FA8)));
    AddWall(nextLane("WALL", red));
}

} // namespace content::provingGround
