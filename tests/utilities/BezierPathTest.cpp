/*
 * Builds Bezier paths through a few anchors, edits and samples them, and compares the results with
 * values worked out by hand. Points are stored as anchor, control, control, anchor, so anchor n is
 * point 3n; an open path of s segments has 3s + 1 points and a looped one 3s. Slabs placed in the
 * test's world are the surfaces from which the paths take their normals.
 */
#include "utilities/BezierPath.h"

#include "host/graphics/Mesh.h"
#include "host/physics/BoxCollider.h"

#include "support/MathMatchers.h"
#include "support/WorldTest.h"

namespace {

using Bezier::Path;
using host::Quaternion;
using host::Vector3;
using testing::Each;
using testing::ElementsAre;

class BezierPathTest : public WorldTest {
protected:
    static Path Through(std::initializer_list<Vector3> anchors) {
        // The path starts without points and looks for surfaces on all layers. The first anchor
        // alone makes no segment.
        Path path{host::LayerMask::All()};
        for (const Vector3& anchor : anchors)
            path.AddSegment(anchor);
        path.SetAutoCalculateControls(true);
        return path;
    }

    static host::Ref<host::BoxCollider> Slab(Vector3 position, Quaternion rotation) {
        const auto slab = Make<host::BoxCollider>();
        slab->SetSize({100, 0.1f, 100});
        slab->Transform().SetPositionAndRotation(position, rotation);
        return slab;
    }
};

TEST_F(BezierPathTest, AutomaticControlsRefuseEdits) {
    Path path = Through({{0, 0, 0}, {0, 0, 4}});
    path.SetPoint(1, Vector3::one);
    // The edit of control 1 is ignored without an exception. The second control, 2.5, lies half
    // way between the first at 1 and the anchor at 4.
    EXPECT_THAT(path.GetSegmentPoints(0),
                ElementsAre(Vector3{}, Vector3{0, 0, 1}, Vector3{0, 0, 2.5f}, Vector3{0, 0, 4}));
}

TEST_F(BezierPathTest, HandEditsKeepALoopSmoothAtItsFirstAnchor) {
    Path path{Vector3::zero, 0};
    path.SetLoopedPath(true);
    ASSERT_EQ(path.PointsCount(), 6);
    // Point 5 is the last control of the loop and lies on the other side of anchor 0 from point 1.
    // Dragging point 1 turns it to the opposite direction but keeps its length, and moving the
    // anchor carries both along.
    const float reach = Distance(path[5], path[0]);
    path.SetPoint(1, path[0] + Vector3::right * 3);
    path.SetPoint(0, Vector3::up);
    EXPECT_THAT(path[1], IsNear({3, 1, 0}));
    EXPECT_THAT(path[5], IsNear({-reach, 1, 0}));
    path.SetLoopedPath(false);
    EXPECT_EQ(path.PointsCount(), 4);
}

TEST_F(BezierPathTest, RemovingAnyAnchorKeepsTheLayout) {
    for (const bool looped : {false, true}) {
        // The first and last anchors are included, as an open path has a segment on only one side
        // of them.
        for (int anchor = 0; anchor < 4; ++anchor) {
            Path path = Through({{0, 0, 0}, {0, 0, 9}, {9, 0, 9}, {9, 0, 0}});
            path.SetLoopedPath(looped);
            Path::Points expected = path.GetAnchorPoints();
            EXPECT_EQ(path.ClosestAnchorPoint(expected[anchor] + Vector3::up), anchor * 3);
            expected.erase(expected.begin() + anchor);
            path.RemoveSegment(anchor * 3);
            EXPECT_EQ(path.GetAnchorPoints(), expected);
            EXPECT_EQ(path.PointsCount(), looped ? 9 : 7);
        }
    }
}

TEST_F(BezierPathTest, BadEditsThrowAndChangeNothing) {
    Path path = Through({{0, 0, 0}, {0, 0, 9}, {9, 0, 9}});
    path.SetLoopedPath(true);
    EXPECT_THROW(path.AddSegment({}), std::logic_error);
    // Point 4 is a control, and 9 is one past the last point, 8.
    EXPECT_THROW(path.RemoveSegment(4), std::invalid_argument);
    EXPECT_THROW(path.RemoveSegment(9), std::out_of_range);
    EXPECT_THROW(path.SplitSegment({}, -1), std::out_of_range);
    EXPECT_THROW(path.GetSpacedPoints(1, host::infinity), std::invalid_argument);
    EXPECT_EQ(path.PointsCount(), 9);
}

TEST_F(BezierPathTest, PathWithoutSegmentsHasNothingToSample) {
    Path path;
    EXPECT_THROW(path.SetAnchorPoint(-1, {}), std::out_of_range);
    path.AddSegment(Vector3::one);
    // A single anchor has no segment to close, so the request has no effect.
    path.SetLoopedPath(true);
    EXPECT_FALSE(path.LoopedPath());
    EXPECT_EQ(path.GetAnchorPointNormal(0), Vector3::up);
    EXPECT_FALSE(path.GetSpacedPoints(1));
    EXPECT_EQ(path.CreateMesh(1, 1, 1)->VertexCount(), 0);
}

TEST_F(BezierPathTest, PointsAreEvenlySpacedAndTakeTheSlopesNormal) {
    const Quaternion slope = Quaternion::Euler(-20, 0, 0);
    Slab({0, -0.5f, 0}, slope);
    // A level trigger above the slope: if triggers counted as ground, the normals would point
    // straight up.
    Slab({0, 0.5f, 0}, Quaternion::identity)->SetTrigger(true);
    Path path = Through({{0, 0, 0}, slope * Vector3{3, 0, 7.3f}, slope * Vector3{0, 0, 20}});

    std::optional<Path::Points> normals;
    const Path::Points points = path.GetSpacedPoints(0.5f, normals).value();
    // The ends are 20 apart and the path bends, so steps of 0.5 give more than 40 points.
    ASSERT_GT(points.size(), 40u);
    EXPECT_EQ(normals.value().size(), points.size());
    EXPECT_THAT(*normals, Each(IsNear(slope * Vector3::up, 1e-3f)));
    for (std::size_t index = 1; index < points.size(); ++index)
        EXPECT_NEAR(Distance(points[index - 1], points[index]), 0.5, 0.005) << index;
}

TEST_F(BezierPathTest, SplittingAndRemovingMeasuresTheNormalsAgain) {
    const Quaternion bank = Quaternion::Euler(0, 0, 30);
    // The slab reaches from about z = 150 to 250, so of the anchors used here only the one at 200
    // meets it.
    Slab({0, 3, 200}, bank);
    Path path = Through({{0, 0, 0}, {0, 0, 10}, {0, 0, 400}});
    path.SplitSegment({0, 0, 200}, 1);
    // Point 3 is the anchor at z = 10. Without it the new anchor moves from index 2 to 1, and its
    // normal has to move with it.
    path.RemoveSegment(3);
    EXPECT_THAT(path.GetAnchorPointNormal(1), IsNear(bank * Vector3::up, 1e-3f));
}

TEST_F(BezierPathTest, RibbonHasACleanGapAtADisabledSegment) {
    Path path = Through({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    path.DisableSegment(1);
    const auto ribbon = path.CreateMesh(2, 0.7f, 1);
    const std::vector<Vector3>& vertices = ribbon->Vertices();
    for (const Vector3& vertex : vertices)
        EXPECT_NEAR(std::abs(vertex.z), 1, 1e-4);

    float upwardArea = 0;
    const std::vector<int>& indices = ribbon->Triangles();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vector3 corner = vertices[indices[first]];
        // The y part of half the cross product is the signed area seen from above, so a triangle
        // facing down would reduce the sum.
        upwardArea += Cross(vertices[indices[first + 1]] - corner, vertices[indices[first + 2]] - corner).y / 2;
    }
    // Samples lie 0.7 apart. The first stretch ends at 14 * 0.7 = 9.8; after the gap the next
    // sample is at 20.3 and the last at 29.4, which leaves 9.1. Both are 2 wide.
    EXPECT_NEAR(upwardArea, 2 * (9.8 + 9.1), 0.05);
    EXPECT_EQ(ribbon->Uv().back().y, 0);
}

} // namespace
