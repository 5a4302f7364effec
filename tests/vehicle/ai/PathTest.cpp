/*
 * Lays curves on a path component and checks what it derives from them: evenly spaced points,
 * neighbour and closest-point queries, zones, curve editing and the ribbon mesh that shows the
 * path. Tests that set their curves directly go through Lay, whose restart samples the spaced
 * points that Point reads and the ribbon that Ribbon and RibbonColor read. The remaining tests
 * build the path through its editing calls or convert an older one. Lengths are in metres and
 * speeds in kilometres per hour.
 */
#include "vehicle/ai/VehicleAIPath.h"

#include "host/graphics/Mesh.h"
#include "host/graphics/MeshFilter.h"
#include "host/scene/Templates.h"
#include "support/MathMatchers.h"
#include "vehicle/VehicleTest.h"

namespace {

using namespace Trevant::AI;
using host::Ref;
using host::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using Trevant::Utilities::BezierCurve;

// With the handles at thirds of the chord, position is linear in t, so Straight(0, 17) is exactly
// 17 m long and equal steps of t cover equal distances. The last argument is a constant width of
// 4.
BezierCurve Straight(float fromZ, float toZ, float y = 0) {
    const auto at = [&](float t) { return Vector3{0, y, host::Lerp(fromZ, toZ, t)}; };
    return {at(0), at(1.0f / 3), at(2.0f / 3), at(1), 4};
}

class PathTest : public VehicleTest {
protected:
    // The curves go in before the loop is set, because closing a path appends a curve that joins
    // its end to its start. The restart comes last, as the points are sampled from the finished
    // curves.
    void Lay(std::vector<BezierCurve> curves, bool looped = false) {
        path->SetBezierCurves(std::move(curves));
        path->SetLoopedPath(looped);
        path->Restart();
    }

    const Trevant::Utilities::CurvePoint& Point(int index) const { return path->GetSpacedPoint(index).Frame(); }
    const host::Mesh& Ribbon() const { return *path->Visualizer()->GetComponent<host::MeshFilter>()->SharedMesh(); }
    // A point owns four consecutive vertices, and this reads the third. The first pair takes the
    // colour of the stretch before the point, the second pair that of the stretch after it.
    host::Color RibbonColor(int point) const { return Ribbon().Colors()[4 * point + 2]; }

    Ref<VehicleAIPath> path = Make<VehicleAIPath>("Path");
};

TEST_F(PathTest, PointsAreEvenAcrossJointsAndLieOnTheGround) {
    EXPECT_FALSE(path->Awaken());
    EXPECT_THROW(path->GetSpacedPoint(0), std::out_of_range);

    // Points lie 2 m apart along the whole path, not per curve: 0, 2 and 4 fall on the first
    // curve, 6 and 8 on the second. The sixth closes the 9.5 m after a shorter step, so the loop
    // stops at five.
    Lay({Straight(0, 5, 3), Straight(5, 9.5f, 3)});
    ASSERT_EQ(path->SpacedPointsCount(), 6);
    for (int index = 0; index < 5; ++index) {
        EXPECT_THAT(Point(index).position, IsNear({0, 0, 2.0f * index}, 0.05f));
        EXPECT_EQ(path->GetSpacedPoint(index).curveIndex, index / 3);
    }
    EXPECT_EQ(path->GetSpacedPoint(-1).spacedCurvePoint.t, 1);
    EXPECT_NEAR(path->TotalLength(), 9.5f, 1e-3f);

    // With a mask that misses the ground, the points keep the height of their curve.
    path->groundLayerMask = host::LayerMask::Of(3);
    path->Restart();
    EXPECT_FLOAT_EQ(Point(2).position.y, 3);
}

TEST_F(PathTest, AHandleOnItsAnchorStillGivesADirection) {
    // The first curve starts and ends with zero velocity, and the second is a single spot with no
    // length. Normalising the raw derivative there would give no direction.
    Lay({{{}, {}, {0, 0, 10}, {0, 0, 10}}, {{0, 0, 10}, {0, 0, 10}, {0, 0, 10}, {0, 0, 10}}});
    EXPECT_EQ(Point(0).position, Vector3::zero);
    for (int index = 0; index < path->SpacedPointsCount(); ++index)
        EXPECT_THAT(Point(index).forward, IsNear(Vector3::forward));
}

TEST_F(PathTest, NeighboursWrapOnlyOnALoop) {
    // The 17 m give ten points, 0 to 9, with point 8 at 16 m and point 9 at the end. A query
    // without a neighbour returns false and sets the index to -1.
    Lay({Straight(0, 17)});
    int index = 0;
    EXPECT_TRUE(path->GetNextSpacedPointIndex(8, index));
    EXPECT_FALSE(path->GetNextSpacedPointIndex(index, index));
    EXPECT_FALSE(path->GetPreviousSpacedPointIndex(0, index));
    EXPECT_EQ(index, -1);
    // Point 3 lies at z = 6, which is 3 m from the given position, so a limit of 2.5 m finds
    // nothing.
    EXPECT_EQ(path->ClosestSpacedPointIndex({3, 0, 6}), 3);
    EXPECT_EQ(path->ClosestSpacedPointIndex({3, 0, 6}, 2.5f), -1);

    path->startOffset = 0.5f;
    // Closing the single curve adds a second one, so the curve after index 1 wraps to index 0,
    // which starts at the origin.
    Lay({{{}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}}, true);
    const int count = path->SpacedPointsCount();
    EXPECT_NEAR(path->StartPointIndex(), count / 2, 1);
    SpacedPathPoint point;
    EXPECT_TRUE(path->GetPreviousSpacedPointIndex(0, index, point));
    EXPECT_EQ(point, path->GetSpacedPoint(count - 1));
    BezierCurve curve;
    EXPECT_TRUE(path->GetNextCurveIndex(1, index, curve));
    EXPECT_EQ(curve.P0(), Vector3::zero);
}

TEST_F(PathTest, AnOlderPathIsConvertedAndACopyKeepsItsCurves) {
    path->bezier.emplace(Vector3{5, 0, 5}, host::LayerMask::All());
    // Asking for the curves is enough to convert the old form, which is emptied in the process.
    ASSERT_EQ(path->CurvesCount(), 1);
    EXPECT_FALSE(path->bezier);
    EXPECT_EQ(path->HermiteCurves()[0].StartWidth(), 6);

    const auto copy = host::Spawn(path->Owner())->GetComponent<VehicleAIPath>();
    EXPECT_TRUE(copy->Awaken());
    EXPECT_EQ(copy->HermiteCurves()[0].Evaluate(0.3f), path->BezierCurves()[0].Evaluate(0.3f));
}

TEST_F(PathTest, ABrakeZoneSnapsOnAndTakesTheBendsSpeedInKilometresPerHour) {
    // The second curve approximates a quarter circle of radius 25 m around (25, 0, 0). Its speed
    // follows from v² = 1.25 · 9.81 · 25, so v is about 17.5 m/s or 63 km/h. The requested spot
    // lies just outside the middle of the arc and is pulled onto it. A straight has no bend to
    // brake for, hence the infinite target.
    Lay({Straight(-48, 0), {{}, {0, 0, 13.8f}, {11.2f, 0, 25}, {25, 0, 25}}});
    const auto zone = path->AddAIZone({6, 2, 19}, AIZoneType::Brake);
    EXPECT_NEAR(zone->BrakeSpeedTarget(), 3.6f * std::sqrt(1.25f * 9.81f * 25), 1);
    EXPECT_THAT(zone->Transform().Position(), IsNear({7.3f, 0, 17.7f}, 1));
    EXPECT_EQ(zone->PathInstance(), path);
    EXPECT_EQ(path->AddAIZone({0, 0, -20}, AIZoneType::Brake)->BrakeSpeedTarget(), host::infinity);
    EXPECT_THROW(path->AddAudioZone({}, {}), std::logic_error);
}

TEST_F(PathTest, CurvesAreAddedInsideALoopAndRemovedOnlyFromAnOpenPath) {
    // On an empty path the first call only marks the start, so a curve exists from the second call
    // on.
    EXPECT_FALSE(path->AddNextCurve({0, 0, 0}));
    EXPECT_TRUE(path->AddNextCurve({0, 0, 40}));
    path->SetLoopedPath(true);
    // The new curve goes in before the closing one, which is then rebuilt to meet the first curve
    // with the same velocity.
    EXPECT_TRUE(path->AddNextCurve({30, 0, 40}));
    ASSERT_EQ(path->CurvesCount(), 3);
    EXPECT_THAT(path->BezierCurves()[1].P1(), IsNear({0, 0, 50}));
    EXPECT_THAT(path->BezierCurves()[2].Velocity(1), IsNear(path->BezierCurves()[0].Velocity(0)));

    EXPECT_FALSE(path->RemoveLastCurve());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Curves cannot be removed in a looped path.")));
    // Opening the path drops the closing curve, which leaves two. Removing the first makes the one
    // that ends at (30, 0, 40) the new first.
    path->SetLoopedPath(false);
    EXPECT_TRUE(path->RemoveFirstCurve());
    EXPECT_THAT(path->HermiteCurves()[0].P1(), IsNear({30, 0, 40}));

    auto first = path->FirstPoint();
    first->spacedCurvePoint.curvePoint.position = {1, 0, 1};
    path->SetFirstPoint(first);
    path->SyncBezierHermiteCurves(CurveType::Hermite);
    EXPECT_THAT(path->BezierCurves()[0].P0(), IsNear({1, 0, 1}));

    EXPECT_TRUE(path->RemoveLastCurve());
    EXPECT_FALSE(path->FirstPoint());
    EXPECT_FALSE(path->RemoveLastCurve());
}

TEST_F(PathTest, SplittingKeepsTheShapeAndMergingUndoesIt) {
    const BezierCurve bend({}, {0, 0, 14}, {11, 0, 25}, {25, 0, 25}, 4, 8);
    Lay({bend});
    // Both positions lie beyond an end of the bend, where a split would leave a piece without
    // length.
    EXPECT_FALSE(path->SplitCurve(0, {0, 0, -1}));
    EXPECT_FALSE(path->SplitCurve(0, {30, 0, 25}));
    ASSERT_TRUE(path->SplitCurve(0, bend.Evaluate(0.5f)));
    // Halfway along the second half is three quarters of the whole. The width runs from 4 to 8, so
    // it is 6 at the cut.
    EXPECT_THAT(path->HermiteCurves()[1].Evaluate(0.5f), IsNear(bend.Evaluate(0.75f), 0.02f));
    EXPECT_NEAR(path->BezierCurves()[0].EndWidth(), 6, 0.01f);

    EXPECT_THROW(path->MergeCurves(1, 1), std::invalid_argument);
    EXPECT_THROW(path->MergeCurves(1, 0), std::invalid_argument);
    // The message is compared letter for letter, so its wording in the path code cannot change
    // without this line.
    EXPECT_THAT([&] { path->MergeCurves(0, 2); },
                ThrowsMessage<std::out_of_range>(StrEq("`curve2Index` our of range [0, 1]")));
    path->MergeCurves(0, 1);
    EXPECT_TRUE(path->IsValid());
    EXPECT_THAT(path->HermiteCurves()[0].P1(), IsNear(bend.P3()));
}

TEST_F(PathTest, ANewOrResetPathForgetsItsLoopAndItsRibbon) {
    Spawn("Coupe", {50, 0, 0});
    for (const auto renew : {&VehicleAIPath::NewPath, &VehicleAIPath::ResetPath}) {
        Lay({{{}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}}, true);
        path->HidePathVisualizer();
        (*path.*renew)();
        EXPECT_FALSE(path->LoopedPath());
        EXPECT_FALSE(path->Visualizer());
        EXPECT_THROW(path->DrawPathVisualizer(), std::logic_error);
        path->ShowPathVisualizer();
        // Frames must also pass with a player present, the ribbon switched on and no curves to
        // draw.
        RunFrames(3);
    }
}

TEST_F(PathTest, TheRibbonFloatsOverSlopingGroundWhereverThePathsObjectIs) {
    ground->Transform().SetEulerAngles({-5, 0, 0});
    path->Transform().SetPosition({7, 8, 9});
    Lay({Straight(0, 20, 5)});

    // The ribbon's object stays at the world origin, so its vertices can be read as world
    // positions although the path's object is elsewhere.
    EXPECT_THAT(path->Visualizer()->Transform().Position(), IsNear({}));
    EXPECT_EQ(Ribbon().VertexCount(), 4 * path->SpacedPointsCount());
    // These are the first two vertices of point 5, one on either edge of the ribbon.
    const Vector3 left = Ribbon().Vertices()[20], right = Ribbon().Vertices()[21];
    EXPECT_NEAR(Distance(left, right), 0.25f, 0.002f);
    EXPECT_NEAR(ground->Transform().InverseTransformPoint(left).y, 0.1f, 0.002f);
}

TEST_F(PathTest, TheRibbonIsRedOnlyInABendApproachedTooFast) {
    Spawn();
    AccelerateTo(110);
    const float z = car->Transform().Position().z;
    // The bend has a radius of about 10 m. At 2 m a point, point 10 is 20 m along the straight and
    // point 28 is at 56 m, 8 m into the bend.
    Lay({Straight(z, z + 48), {{0, 0, z + 48}, {0, 0, z + 53.5f}, {4.5f, 0, z + 58}, {10, 0, z + 58}}});
    RunFrames(2);

    const host::Gradient& heat = Settings().pathVisualizerHeatColorGradient;
    EXPECT_EQ(ToColor32(RibbonColor(10)), ToColor32(heat.Evaluate(0)));
    EXPECT_EQ(ToColor32(RibbonColor(28)), ToColor32(heat.Evaluate(1)));
    // The first vertex of point 29 takes the colour of point 28, so the stretch between them has
    // one colour.
    EXPECT_EQ(Ribbon().Colors()[4 * 29], RibbonColor(28));
}

TEST_F(PathTest, TheRibbonFadesOnePointAFrameFromThePlayer) {
    Spawn("Coupe", {5, 0, 10});
    Lay({Straight(0, 40)});
    path->HidePathVisualizer();
    RunFrames(3);
    // Point 5 is level with the car. After three frames the fade has taken point 6 ahead, but
    // neither point 12 nor point 4 just behind. The 28 frames in total outnumber the 21 points of
    // the path.
    EXPECT_EQ(RibbonColor(6).a, 0);
    EXPECT_GT(RibbonColor(12).a, 0);
    EXPECT_GT(RibbonColor(4).a, 0);
    RunFrames(25);
    EXPECT_EQ(RibbonColor(4).a, 0);

    // After a frame of no length, the refresh alone has to bring the ribbon back, as no frame runs
    // before the check.
    RunFrames(1, 0);
    path->ShowPathVisualizer();
    path->RefreshPathVisualizer();
    EXPECT_GT(RibbonColor(4).a, 0);
}

} // namespace
