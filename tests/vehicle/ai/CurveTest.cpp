/*
 * Checks the curve mathematics beneath the AI paths: three ways to write a curve, conversions
 * between them, sampling at even distances, radius and speed in bends, and points placed across a
 * road. Expected values come from shapes that can be worked out by hand, a straight line of 3 m
 * and a quarter circle, or from the same curve in another form. Derivatives are compared with
 * numeric differences. The tests need no world and share only the constant line and the function
 * that makes the quarter circle.
 */
#include "vehicle/ai/curves/VehicleAIExtensions.h"

#include "support/MathMatchers.h"

namespace {

using namespace Trevant::Utilities;
using namespace Trevant::Utilities::VehicleAIExtensions;
using host::Vector3;
using testing::ElementsAre;
using testing::FloatNear;
using testing::StrEq;
using testing::ThrowsMessage;

// The control points are evenly spaced, so the position is simply z = 3t.
const BezierCurve straight({0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3});

/// A quarter circle from the origin along +z; a positive radius turns right.
BezierCurve Quarter(float radius) {
    // The usual cubic fit of a quarter circle, with 0.4477 = 1 - 0.5523. Only x takes the sign of
    // the radius, so -25 mirrors the bend to the left and still runs along +z. The width grows
    // from 4 to 8.
    const float size = std::abs(radius);
    return {{}, {0, 0, 0.5523f * size}, {0.4477f * radius, 0, size}, {radius, 0, size}, 4, 8};
}

TEST(CurveTest, BothFormsTraceOneCurveWithItsDerivatives) {
    const BezierCurve bezier({1, 2, 3}, {4, 0, 9}, {-2, 5, 11}, {7, 1, 20}, 2, 6);
    const HermiteCurve hermite = ToHermite(bezier);
    constexpr float h = 0.01f;
    for (const float t : {0.0f, 0.3f, 1.0f}) {
        EXPECT_THAT(hermite.Evaluate(t), IsNear(bezier.Evaluate(t)));
        EXPECT_THAT(ToBezier(hermite).Evaluate(t), IsNear(bezier.Evaluate(t)));
        // A central difference reads t - h and t + h, which is -0.01 at the start and 1.01 at the
        // end. `Evaluate` must therefore carry on past its ends and not clamp.
        EXPECT_THAT(hermite.Velocity(t), IsNear((bezier.Evaluate(t + h) - bezier.Evaluate(t - h)) / (2 * h), 0.01f));
        EXPECT_THAT(hermite.Acceleration(t),
                    IsNear((bezier.Velocity(t + h) - bezier.Velocity(t - h)) / (2 * h), 0.01f));
        EXPECT_TRUE(hermite.Bounds().Contains(bezier.Evaluate(t)));
    }
    // A cubic's acceleration is linear in t, so its change over the whole curve is the constant
    // third derivative.
    EXPECT_THAT(bezier.Jolt(), IsNear(bezier.Acceleration(1) - bezier.Acceleration(0)));
    // Beyond the end the width goes on in a line: 2 + (6 - 2) * 2 = 10.
    EXPECT_EQ(hermite.Width(2), 10);

    LinearLine a, b, c;
    ToLinear(bezier, a, b, c);
    EXPECT_THAT(LinearLine::ToBezier(a, b, c).Evaluate(0.3f), IsNear(bezier.Evaluate(0.3f)));
    // Moves the start of the second line off the end of the first. Even a millionth is refused, as
    // the three no longer join up.
    b.SetA(b.A() + Vector3{1e-6f, 0, 0});
    EXPECT_THROW(LinearLine::ToBezier(a, b, c), host::ArgumentError);
}

TEST(CurveTest, AnEndTakesItsHandleAlongButAnIndexDoesNot) {
    BezierCurve curve = straight;
    // The setter for an end shifts the handle by the same step, from {0, 0, 1} to {1, 0, 1}.
    // Setting index 3 moves that point alone.
    curve.SetP0({1, 0, 0});
    EXPECT_THAT(curve.P1(), IsNear({1, 0, 1}));
    curve.Set(3, {5, 0, 3});
    EXPECT_THAT(curve.P2(), IsNear({0, 0, 2}));
    EXPECT_THAT(curve.Evaluate(1), IsNear({5, 0, 3}));

    // A width that is not a number falls back to 0.1.
    curve.SetStartWidth(NAN);
    EXPECT_EQ(curve.StartWidth(), 0.1f);
    EXPECT_THAT([&] { curve[4]; }, ThrowsMessage<std::out_of_range>(StrEq("index is out of range [0, 3]")));
    EXPECT_THAT([] { LinearLine()[2]; }, ThrowsMessage<std::out_of_range>(StrEq("index is out of range [0, 1]")));
}

TEST(CurveTest, SpacedPointsReadTheTableOneEntryEarlyAndCarryTheRest) {
    // The table holds the length run after each of the three steps and has no leading 0.
    const std::vector<float> table = DistanceTable(straight, 3);
    EXPECT_THAT(table, ElementsAre(FloatNear(1, 1e-5f), FloatNear(2, 1e-5f), FloatNear(3, 1e-5f)));

    std::vector<SpacedCurvePoint> points;
    GetSpacedPoints(straight, 1, table, points, true);
    ASSERT_EQ(points.size(), 4u);
    // Distance 1 is found in entry 0, and an entry's t is its index over 2, so distances 1, 2 and
    // 3 give 0, 0.5 and 1. The list's first point comes before these.
    for (const auto& [index, t] : {std::pair{1, 0.0f}, {2, 0.5f}, {3, 1.0f}})
        EXPECT_NEAR(points[index].t, t, 1e-5f);

    // The distance handed on from the curve before. The call adds one point to the four already
    // there and leaves 1.5 for the next curve.
    float carried = 2.5f;
    GetSpacedPoints(straight, 2, table, points, carried);
    EXPECT_EQ(points.size(), 5u);
    EXPECT_NEAR(carried, 1.5f, 1e-5f);

    // A zero spacing, an endless length and zero steps are all refused with an exception.
    EXPECT_THROW(GetSpacedPoints(straight, 0, table, points, false), std::invalid_argument);
    EXPECT_THROW(GetSpacedPoints(straight, 1, std::vector{host::infinity}, points, false), std::invalid_argument);
    EXPECT_THROW(Length(straight, 0), std::invalid_argument);
}

TEST(CurveTest, ABendKnowsItsRadiusAndItsSpeed) {
    EXPECT_NEAR(Radius(Quarter(25), 0.5f), 25, 0.3f);
    EXPECT_NEAR(Radius(Quarter(-25), 0.5f), -25, 0.3f);
    // sqrt(1 * 9.81 * 25) is 15.66 m/s, or 56.4 km/h. The sign of the radius tells only the side,
    // so it must not reach the root.
    EXPECT_NEAR(Quarter(-25).GetPoint(0.5f).TargetVelocity(1, 9.81f) * 3.6f, 56.4f, 0.5f);
    EXPECT_EQ(straight.GetPoint(0.5f).TargetVelocity(1, 9.81f), host::infinity);

    // The first two points coincide, so the velocity at the start is zero. The results must still
    // be defined there: endless curvature, radius 0 and no rotation.
    const BezierCurve stalled({}, {}, {0, 0, 1}, {0, 0, 2});
    EXPECT_EQ(Kappa(stalled, 0), host::infinity);
    EXPECT_EQ(Radius(stalled, 0), 0);
    EXPECT_THAT(stalled.GetPoint(0).rotation, TurnsLike(host::Quaternion::identity));
}

TEST(CurveTest, APointPlacesOthersAcrossTheRoad) {
    // Half-way along the 10 m line and 4 wide, so the edges are 2 from the centre at z = 5.
    const CurvePoint point = LinearLine({}, {0, 0, 10}, 4).GetPoint(0.5f);
    EXPECT_THAT(point.LeftExtent(), IsNear({2, 0, 5}));
    // 0.5 is the centre, whatever the height. A point beyond the edge is held to 0.
    EXPECT_EQ(point.InversePoint({0, 3, 5}), 0.5f);
    EXPECT_EQ(point.InversePoint({10, 0, 5}), 0);
    EXPECT_THAT(point.ClosestPoint({-2, 0, 5}, 0.5f), IsNear({-1, 0, 5}));

    const CurvePoint from = Quarter(25).GetPoint(0), to = Quarter(25).GetPoint(1);
    EXPECT_EQ(CurvePoint::Lerp(from, to, 2), CurvePoint::Lerp(from, to, 1));
    // Without the clamp the widths 4 and 8 carry on to 4 + 4 * 2 = 12.
    EXPECT_EQ(CurvePoint::LerpUnclamped(from, to, 2).width, 12);
}

TEST(CurveTest, CardinalTangentsComeFromTheNeighbours) {
    // Three corners of a triangle, so that in a loop the neighbours of `a` are `c` and `b`.
    const Vector3 a{1, 0, 1}, b{1, 0, 11}, c{11, 0, 11};
    const std::vector<LinearLine> lines = {{a, b, 3}, {b, c, 3}, {c, a, 3}};

    // At an inner joint the tangent is the scale times the step between the neighbours, (c - a) *
    // 0.5. An open end has one neighbour and takes the whole step to it.
    const auto open = ToCardinal(lines, false, 0.5f);
    EXPECT_THAT(open[0].V0(), IsNear(b - a));
    EXPECT_THAT(open[0].V1(), IsNear((c - a) / 2));
    EXPECT_THAT(open[2].V1(), IsNear(a - c));
    EXPECT_EQ(open[1].StartWidth(), 3);

    // A scale of 2 acts as 1 here. The start of the first curve and the end of the last share the
    // tangent b - c, which makes the loop close smoothly.
    const auto looped = ToCardinal(open, true, 2);
    EXPECT_THAT(looped[0].V0(), IsNear(b - c));
    EXPECT_THAT(looped[2].V1(), IsNear(b - c));
    EXPECT_TRUE(ToCardinal(std::vector<HermiteCurve>{}, true, 1).empty());
}

} // namespace
