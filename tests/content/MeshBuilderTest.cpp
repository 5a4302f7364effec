/*
 * Builds solids of known volume through one shared builder and checks each resulting mesh by its
 * signed volume and by its normals.
 */
#include "content/meshes/MeshBuilder.h"

#include "support/WorldTest.h"

namespace {

using namespace host;
using content::MeshBuilder;
using MeshBuilderTest = WorldTest;

TEST_F(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsOnBothSides) {
    MeshBuilder builder;
    // Each volume follows from the arguments: the beam runs from (1,0,0) to (4,4,0), length 5,
    // times 1 by 2 gives 10; the extruded triangle has area 2, times depth 4 gives 8.
    const std::pair<std::function<void()>, float> solids[] = {
        {[&] {
             builder.Box({3, 1, 0}, {1, 2, 3});
         },
         6.0f},
        {[&] {
             builder.TaperedBox({3, 0, 0}, {2, 3, 2}, {0, 0}, {1, 0});
         },
         4.0f},
        {[&] {
             builder.Beam({1, 0, 0}, {4, 4, 0}, 1, 2);
         },
         10.0f},
        {[&] {
             builder.Extrusion({{1, 0, 0}, {1, 2, 0}, {3, 0, 0}}, {0, 0, 4});
         },
         8.0f},
        {[&] {
             builder.Cylinder({1, 0, 0}, {1, 3, 4}, 1, 1, 64);
         },
         5.0f * pi},
        {[&] {
             builder.Ellipsoid({5, 0, 0}, {1, 2, 3}, 64);
         },
         8.0f * pi},
    };
    for (const auto& [shape, expectedVolume] : solids) {
        builder.OnBothSides(shape);
        const MeshData& mesh = builder.Build("Solid")->Data();
        float volume = 0.0f;
        for (auto index = mesh.subMeshes[0].begin(); index != mesh.subMeshes[0].end(); index += 3) {
            const Vector3 a = mesh.vertices[index[0]], b = mesh.vertices[index[1]], c = mesh.vertices[index[2]];
            // Signed volume of the tetrahedron from the origin to this triangle; the parts beyond
            // the solid cancel only if the surface is closed and wound consistently.
            volume += Dot(a, Cross(b, c)) / 6.0f;
            ASSERT_GT(Dot(mesh.normals[index[0]], Cross(b - a, c - a)), 0.0f) << expectedVolume;
        }
        // Halved because the mesh holds the shape twice; the 1% margin covers flat facets on round
        // solids.
        EXPECT_NEAR(volume / 2.0f, expectedVolume, 0.01f * expectedVolume);
    }
}

} // namespace
