/*
 * Dresses the straight with painted lines, kerbs, posts, distance boards, a chequered start line
 * and a gantry. The meshes are modelled from their own z = 0, and AddStraight places them under
 * one parent object at the start line, so their z counts as distance from there. The road is cut
 * into 20 stretches of 100 m that are alike except for the boards.
 */
#include "content/scenes/ProvingGroundParts.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/Signs.h"
#include "content/scenes/TrackColors.h"

#include "host/graphics/MeshRenderer.h"

#include <fmt/format.h>

namespace content::provingGround {

using namespace trackColors;

namespace {

constexpr int straightLength = 2000; // m
constexpr int stretchLength = 100;   // m from one distance board to the next
constexpr float laneWidth = 4.5f;    // m; there are three, and the start is in the middle one
constexpr float edge = 1.5f * laneWidth;
constexpr float lineWidth = 0.18f;   // m
constexpr float kerbWidth = 0.8f;    // m
constexpr float startLine = 4;       // m ahead of the origin, from which distances count
// Just above the asphalt, which is at 0, so that the two surfaces do not coincide.
constexpr float paintLevel = 0.004f; // m

host::Ref<host::Mesh> StretchPaint() {
    constexpr float dashPitch = 10, dashLength = 4, kerbLength = 2.5f; // m
    MeshBuilder mesh;
    // Only the right half is modelled and the left is its mirror image, so the line across the
    // road starts at x = 0.
    mesh.OnBothSides([&] {
        mesh.Paint(white).Floor({0, stretchLength - 0.4f, edge, 0.4f}, paintLevel);
        // Ten dashes, the first from 4 to 8 m and the last from 94 to 98 m, so the 6 m gaps run on
        // evenly into the next stretch.
        for (float z = dashLength; z < stretchLength; z += dashPitch)
            mesh.Floor({(laneWidth - lineWidth) / 2, z, lineWidth, dashLength}, paintLevel);
        // A red and a white piece make 5 m, so a stretch takes 20 whole pairs and the next one
        // starts with red again.
        for (float z = 0; z < stretchLength; z += 2 * kerbLength) {
            mesh.Paint(red).Floor({edge, z, kerbWidth, kerbLength}, paintLevel);
            mesh.Paint(white).Floor({edge, z + kerbLength, kerbWidth, kerbLength}, paintLevel);
        }
    });
    return mesh.Build("Straight paint");
}

/// The posts along a stretch, and the boards at its far end.
host::Ref<host::Mesh> StretchFurniture(int distance) {
    constexpr float postPitch = 20, postX = edge + 2, boardX = edge + 7, legHeight = 1.4f; // m
    MeshBuilder mesh;
    mesh.OnBothSides([&] {
        // Begins at 20 and includes 100, so that neighbouring stretches do not both put a post
        // where they meet.
        for (float z = postPitch; z <= stretchLength; z += postPitch) {
            mesh.Paint(white).Box({postX, 0.4f, z}, {0.14f, 0.8f, 0.14f});
            mesh.Paint(Rgb(0xF07A1A)).Box({postX, 0.92f, z}, {0.14f, 0.24f, 0.14f});
        }
        for (const float x : {boardX - 1.5f, boardX + 1.5f})
            mesh.Paint(steel).Box({x, legHeight / 2, stretchLength}, {0.2f, legHeight, 0.2f});
    });
    // Not mirrored with the rest, or the left one would read backwards.
    for (const float x : {-boardX, boardX})
        mesh.At({x, legHeight + signBoardHeight / 2, stretchLength}, {},
                [&] { SignBoard(mesh, fmt::to_string(distance), distance % 500 == 0 ? red : Rgb(0x1F5FB8)); });
    return mesh.Build("Straight furniture");
}

host::Ref<host::Mesh> StartPaint() {
    constexpr int columns = 18, rows = 3;
    // 13.5 m of road in 18 columns makes squares of 0.75 m.
    constexpr float square = 2 * edge / columns;
    MeshBuilder mesh;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.Paint((row + column) % 2 == 0 ? white : black)
                .Floor({square * static_cast<float>(column) - edge, square * static_cast<float>(row), square, square},
                       paintLevel);
    return mesh.Build("Start line");
}

} // namespace

void AddStraight() {
    const auto straight = AddObject("Straight", nullptr, {0, 0, startLine});
    const auto paint = NewMaterial("Road paint", {.decal = true});
    const auto furniture = NewMaterial("Signs", {});
    const auto addPaint = [&](host::Ref<host::Mesh> mesh, float z) {
        AddModel("Paint", straight->Transform(), mesh, {paint}, {0, 0, z})
            ->GetComponent<host::MeshRenderer>()
            ->SetCastsShadows(false);
    };

    addPaint(StartPaint(), 0);
    // One mesh serves all stretches. The furniture is built anew for each, since its boards bear
    // the distance at the far end, 100 for the first and 2000 for the last.
    const auto lines = StretchPaint();
    for (int start = 0; start < straightLength; start += stretchLength) {
        const auto z = static_cast<float>(start);
        addPaint(lines, z);
        AddModel("Boards", straight->Transform(), StretchFurniture(start + stretchLength), {furniture}, {0, 0, z});
    }

    MeshBuilder gantry;
    // 17.1 m wide, which leaves 1 m beyond the kerb on each side.
    Gantry(gantry, 2 * (edge + kerbWidth + 1), 5, "VELMO", red);
    AddModel("Gantry", straight->Transform(), gantry.Build("Gantry"), {furniture}, {0, 0, 24});
}

} // namespace content::provingGround
