/*
 * Tests how Mesh_CombineUtility joins meshes into one. Combine is checked for placement, shifted
 * indices, filled channels and its vertex limit, and Copy for refusing a range that does not fit.
 */
#include "city/generator/Mesh_CombineUtility.h"
#include "host/graphics/Mesh.h"
#include "support/WorldTest.h"

using namespace host;
using Combiner = Carvik::Mesh_CombineUtility;
using Instances = std::vector<Combiner::MeshInstance>;
using MeshCombineTest = WorldTest;

TEST_F(MeshCombineTest, PlacesEachMeshAndKeepsTheChannelsAligned) {
    const std::vector<Vector3> corners{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const auto bare = Create<Mesh>(MeshData{.vertices = corners, .subMeshes = {{0, 1, 2}}});
    const auto full = Create<Mesh>(MeshData{.vertices = corners,
                                            .normals = std::vector(3, Vector3{1, 1, 0}),
                                            .tangents = std::vector(3, Vector4{1, 1, 0, -1}),
                                            .colors = std::vector(3, Color::red),
                                            .uv = std::vector(3, Vector2::up),
                                            .uv2 = std::vector(3, Vector2::right),
                                            .subMeshes = {{0, 1, 2}, {2, 1, 0}}});

    // Doubles x and moves z by 5, so the last corner (1, 0, 0) lands at (2, 0, 5).
    const Matrix4 stretched = Matrix4::Trs({0, 0, 5}, {}, {2, 1, 1});
    // The instance without a mesh adds nothing. The full mesh therefore starts at vertex 3, and
    // its second submesh 2, 1, 0 becomes 5, 4, 3.
    const Ref<Mesh> mesh = Combiner::Combine(Instances{{bare}, {}, {full, 1, stretched}}, true);

    // A normal scales inversely to the surface: (1, 1, 0) under a doubled x turns to (0.5, 1, 0)
    // before it is normalized.
    const Vector3 direction = Vector3{0.5f, 1, 0}.Normalized();
    EXPECT_EQ(mesh->Name(), "Combined Mesh");
    EXPECT_THAT(mesh->Triangles(), testing::ElementsAre(0, 1, 2, 5, 4, 3));
    EXPECT_EQ(mesh->Vertices().at(5), (Vector3{2, 0, 5}));
    EXPECT_EQ(mesh->Normals().at(3), direction);
    EXPECT_EQ(ToVector3(mesh->Tangents().at(3)), direction);
    EXPECT_EQ(mesh->Tangents().at(3).w, -1);
    // The bare mesh has no colours, so its three vertices are filled with clear; without that the
    // red would slide to vertex 0.
    EXPECT_EQ(mesh->Colors().at(2), Color::clear);
    EXPECT_EQ(mesh->Colors().at(3), Color::red);
    EXPECT_EQ(mesh->Uv().at(3), Vector2::up);
    EXPECT_EQ(mesh->Uv2().at(3), Vector2::right);
}

TEST_F(MeshCombineTest, TakesFromNoVerticesUpToTheLimit) {
    const auto points = [](int count) { return Create<Mesh>(MeshData{.vertices = std::vector<Vector3>(count)}); };
    EXPECT_EQ(Combiner::Combine({}, false)->VertexCount(), 0);
    // 65000 vertices still fit, and one more gives an empty reference instead of a mesh.
    EXPECT_TRUE(Combiner::Combine(Instances{{points(64999)}, {points(1)}}, false));
    EXPECT_FALSE(Combiner::Combine(Instances{{points(64999)}, {points(2)}}, false));
}

TEST_F(MeshCombineTest, CopyThatDoesNotFitThrowsAndWritesNothing) {
    const std::vector<Vector2> source(2, Vector2::one);
    std::vector<Vector2> target(3);
    // Two elements at -1 would start before the target, and at 2 would end at 4 in a target of 3.
    // In the second case the first element would fit, so the zeros below show that the range is
    // checked before anything is written.
    for (int offset : {-1, 2})
        EXPECT_THROW(Combiner::Copy(2, source, target, offset), std::out_of_range);
    EXPECT_THAT(target, testing::Each(Vector2::zero));
}
