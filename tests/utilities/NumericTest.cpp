/*
 * Pins down the number, vector, geometry and interval helpers of `Utility` at the inputs where
 * results are easiest to change by accident: NaN, infinity, zero divisors, integer overflow, exact
 * halves and reversed ends. Many tests loop over a table of inputs with expected results. Several
 * geometry helpers exist for both host and glm vectors, and the tests record where the two
 * families agree and where they differ.
 */
#include "utilities/JobMaths.h"
#include "utilities/Utility.h"

#include "support/MathMatchers.h"

#include <climits>

namespace {

using host::infinity;
using host::Quaternion;
using host::ToGlm;
using host::ToHost;
using host::Vector2;
using host::Vector3;

TEST(NumericTest, NaNClampsToOneAndLosesEveryComparison) {
    EXPECT_EQ(Utility::Lerp(0, 10, NAN), 10);
    EXPECT_EQ(Utility::Lerp(Vector3::zero, Vector3::up, NAN), Vector3::up);
    // With equal ends the fraction has a zero divisor. At the end itself it is 0 / 0, a NaN that
    // clamps to 1; below it, -1 / 0 is negative infinity and clamps to 0.
    EXPECT_EQ(Utility::InverseLerp(2, 2, 2), 1);
    EXPECT_EQ(Utility::InverseLerp(2, 2, 1), 0);
    EXPECT_EQ(Utility::Max(NAN, 1, 2), 2);
    EXPECT_EQ(Utility::Min(3, 1, 2, 5, 4, NAN), 1);
    EXPECT_EQ(Utility::Distance(NAN, 5), 0);
    // Unlike the form with separate arguments, the list form starts from its first element. A NaN
    // there stays, since no comparison with it succeeds, while a later NaN is passed over.
    EXPECT_TRUE(std::isnan(Utility::Max(std::array{NAN, 1.0f, 2.0f})));
    EXPECT_EQ(Utility::Max(std::array{1.0f, NAN, 2.0f}), 2);
}

TEST(NumericTest, HalvesRoundToEven) {
    EXPECT_EQ(Utility::Round(-2.5f, 0), -2);
    // 0.125 is exact in binary, so this is a true half: 12.5 goes to the even 12. The next line
    // goes from 13.5 up to the even 14.
    EXPECT_EQ(Utility::Round(0.125f, 2), 0.12f);
    EXPECT_EQ(Utility::Round(0.135f, 2), 0.14f);
    EXPECT_EQ(Utility::Average(std::array{1, 2, 3, 4}), 2);
    // The sum, 509, doesn't fit the element type, so it has to be built in a wider one; the mean
    // of 254.5 then rounds to the even 254.
    EXPECT_EQ(Utility::Average(std::array<std::uint8_t, 2>{254, 255}), 254);
    // Values out of range don't share one rule: positive infinity gives `INT_MIN`, 1e10 stops at
    // `INT_MAX`, and NaN becomes 0.
    EXPECT_EQ(Utility::RoundToInt(Vector3{infinity, 1e10f, NAN}), (host::Vector3Int{INT_MIN, INT_MAX, 0}));
}

TEST(NumericTest, OneSidedClampPushesAwayFromZero) {
    // The sign of the bound picks the side: a bound of 1 lifts 0.3 to 1, and a bound of -1 pulls 0
    // down to -1 but leaves -3 alone. If one of the two is NaN, the other is the result.
    const std::array<float, 3> cases[] = {{0.3f, 1, 1}, {-3, -1, -3},  {0, -1, -1},
                                          {NAN, 2, 2},  {NAN, -2, -2}, {5, NAN, 5}};
    for (const auto& [number, bound, expected] : cases)
        EXPECT_EQ(Utility::ClampInfinity(number, bound), expected) << number << ", " << bound;
    // On its own, 0.5 against a bound of 1 would give 1, yet here x and z stay at 0.5. The side
    // isn't chosen separately for each component of a vector.
    EXPECT_EQ(Utility::ClampInfinity(Vector3::one * 0.5f, Vector3{1, -5, 1}), (Vector3{0.5f, -5, 0.5f}));
}

TEST(NumericTest, IntegersWrap) {
    // 65536 squared is 2^32, which wraps to 0, and 46341 squared is 2,147,488,281, just over
    // `INT_MAX`. Signed overflow isn't allowed in a constant expression, so these lines compile
    // only if the product is formed without it.
    static_assert(Utility::Square(65536) == 0 && Utility::Square(46341) < 0);
    // The absolute value of `INT_MIN` wraps back to `INT_MIN`, which is below 3, so the bound
    // wins.
    static_assert(Utility::ClampInfinityAbs(INT_MIN, 3) == 3 && Utility::ClampInfinityAbs(-7, 3) == 7);
    // `INT_MIN` / -1 has no `int` result and can trap in hardware; it has to wrap to `INT_MIN`
    // instead. In the next line the upper end wraps to `INT_MIN`, and the ends are then put in
    // order.
    EXPECT_EQ(Utility::IntervalInt(INT_MIN, 0) / -1, Utility::IntervalInt(INT_MIN, 0));
    EXPECT_EQ(Utility::IntervalInt(0, INT_MAX) + 1, Utility::IntervalInt(INT_MIN, 1));
}

TEST(NumericTest, LoopNumberAlwaysEndsInsideItsRange) {
    // The range includes 0 but not its upper end. Adding 3 to -1e-10 rounds to exactly 3 in a
    // `float`, so that case has to come out as 0. A range that is zero, negative or NaN gives 0
    // too.
    const std::array<float, 3> cases[] = {{7.5f, 3, 1.5f}, {-1, 3, 2}, {-1e-10f, 3, 0},  {1e30f, 2, 0},
                                          {1, 0, 0},       {1, -2, 0}, {infinity, 3, 0}, {1, NAN, 0}};
    for (const auto& [number, after, expected] : cases)
        EXPECT_EQ(Utility::LoopNumber(number, after), expected) << number << ", " << after;
}

TEST(NumericTest, ButtonIsOnAboveOneHalf) {
    // Infinity and NaN count as not pressed, although the finite 1e10 counts as pressed. The first
    // argument is the current state and the second the previous one.
    for (const float off : {0.5f, -3.0f, infinity, NAN}) {
        EXPECT_TRUE(Utility::IsDownFromLastState(0.51f, off)) << off;
        EXPECT_TRUE(Utility::IsUpFromLastState(off, 1e10f)) << off;
    }
    EXPECT_FALSE(Utility::IsDownFromLastState(0.6f, 0.7f));
}

TEST(VectorHelpersTest, ZeroDivisorsAndEmptyListsGiveZero) {
    // The first vector is divided by the others in turn, component by component. For y, 4 / 0
    // counts as 0 and stays 0 after the 5; x is 4 / 2 / 2 = 1.
    EXPECT_EQ(Utility::Divide(std::array<Vector3, 3>{{{4, 4, 4}, {2, 0, 1}, {2, 5, 2}}}), (Vector3{1, 0, 2}));
    EXPECT_EQ(Utility::Velocity(Vector3::zero, Vector3::up, 0.5f), Vector3::up * 2);
    EXPECT_EQ(Utility::Velocity(Vector3::zero, Vector3::up, 0), Vector3::zero);
    EXPECT_EQ(Utility::Multiply(std::vector<Vector3>{}), Vector3::zero);
    // An empty list gives an all-zero quaternion, not the identity, so the result is no usable
    // rotation.
    EXPECT_EQ(Utility::Average(std::vector<Quaternion>{}).w, 0);
}

TEST(VectorHelpersTest, RotationsAverageAndBlendTheShortWay) {
    const std::array turns{Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 90, 0)};
    EXPECT_THAT(Utility::Average(turns), TurnsLike(Quaternion::Euler(0, 40, 0)));
    // A negated quaternion is the same rotation with the opposite sign. Blending the raw numbers
    // would go the long way round; halfway from 30 to 90 degrees has to be 60.
    EXPECT_THAT(ToHost(Utility::Lerp(ToGlm(turns[1]), -ToGlm(turns[2]), 0.5f)), TurnsLike(Quaternion::Euler(0, 60, 0)));
}

TEST(GeometryHelpersTest, BothVectorFamiliesAgreeOnAnglesAndSides) {
    using enum Utility::WorldSide;
    // The part along the axis is dropped: (-1, 3, 1) is judged as (-1, 0, 1), 45 degrees to the
    // left. A point straight behind lies on neither side and is counted as 180 degrees and
    // `Right`.
    const std::tuple<Vector3, float, Utility::WorldSide> cases[] = {
        {{1, 0, 0}, 90, Right}, {{-1, 3, 1}, -45, Left}, {{0, 0, 5}, 0, Center}, {-Vector3::forward, 180, Right}};
    for (const auto& [point, angle, side] : cases) {
        EXPECT_NEAR(Utility::AngleAroundAxis(point, Vector3::up, Vector3::forward), angle, 1e-4);
        EXPECT_NEAR(Utility::AngleAroundAxis(ToGlm(point), Utility::Float3Up, Utility::Float3Forward), angle, 1e-4);
        EXPECT_EQ(Utility::GetPointSideCompared(point, {}, Vector3::forward, Vector3::up), side);
    }
    EXPECT_THAT(Utility::DirectionRight(Vector3::forward, Vector3::up), IsNear(Vector3::right));
    EXPECT_THAT(ToHost(Utility::DirectionRight(Utility::Float3Forward, Utility::Float3Up)), IsNear(Vector3::right));
}

TEST(GeometryHelpersTest, FamiliesDifferOnDegenerateInput) {
    EXPECT_EQ(Utility::Direction(Vector3::one, Vector3::one), Vector3::zero);
    // Normalising a zero vector divides by zero: the glm form lets the NaN through where the host
    // form returns zero.
    EXPECT_TRUE(std::isnan(Utility::Direction(Utility::Float3One, Utility::Float3One).x));
    EXPECT_EQ(Utility::AngleAroundAxis(-Vector3::one, Vector3::up, Vector3::up), 0);
    EXPECT_NEAR(Utility::AngleAroundAxis(Utility::Float3One, Utility::Float3Up, Utility::Float3Up), 45, 1e-4);
}

TEST(GeometryHelpersTest, WorldToLocalUndoesLocalToWorld) {
    const Vector3 position{1, 2, 3};
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Vector3 scale{2, 1, 7};
    // Scale is applied after rotation. Forward turns to (1, 0, 0), is scaled by 2 along x and
    // moved to (3, 2, 3); scaling first would use the 7 and give (8, 2, 3).
    EXPECT_THAT(Utility::PointLocalToWorld(Vector3::forward, position, yaw, scale), IsNear({3, 2, 3}));
    EXPECT_THAT(Utility::PointWorldToLocal({3, 2, 3}, position, yaw, scale), IsNear(Vector3::forward));
    EXPECT_THAT(Utility::PointWorldToLocal({2, 2, 3}, position, yaw), IsNear(Vector3::forward));
    EXPECT_THAT(ToHost(Utility::PointWorldToLocal({2, 2, 3}, ToGlm(position), ToGlm(yaw))), IsNear(Vector3::forward));
}

TEST(GeometryHelpersTest, EndsAndEdgesCountAsHits) {
    Vector3 meeting;
    // The segments are compared from above, so the height of 5 doesn't matter. The second one ends
    // exactly on the first, which counts as a hit.
    EXPECT_TRUE(Utility::FindIntersection({0, 5, 0}, {4, 5, 4}, {0, 0, 2}, {1, 0, 1}, meeting));
    EXPECT_EQ(meeting, (Vector3{1, 0, 1}));
    EXPECT_FALSE(Utility::FindIntersection({0, 0, 0}, {4, 0, 4}, {0, 0, 2}, {0.9f, 0, 1.1f}, meeting));
    // Overlapping segments on one line count as no intersection, and the output is reset to zero,
    // not left at the earlier point.
    EXPECT_FALSE(Utility::FindIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, meeting));
    EXPECT_EQ(meeting, Vector3::zero);
    EXPECT_TRUE(Utility::PointInTriangle({1, 1}, {0, 0}, {2, 0}, {0, 2}));
    EXPECT_FALSE(Utility::PointInTriangle({1, 1.1f}, {0, 0}, {2, 0}, {0, 2}));
    EXPECT_EQ(Utility::Distance(std::vector<Vector2>{{0, 0}, {3, 4}, {3, 0}}), 9);
}

TEST(FormulasTest, MatchWorkedExamples) {
    // The factor is 0.377: 1000 x 0.3 x 0.377 = 113.1. A radius of 0, tried below, is treated as 1
    // to avoid the division by zero.
    EXPECT_FLOAT_EQ(Utility::RPMToSpeed(1000, 0.3f), 113.1f);
    EXPECT_FLOAT_EQ(Utility::SpeedToRPM(113.1f, 0.3f), 1000);
    EXPECT_FLOAT_EQ(Utility::SpeedToRPM(0.377f, 0), 1);
    EXPECT_FLOAT_EQ(Utility::BrakingDistance(110, 0.5f), 173);
    EXPECT_EQ(Utility::BrakingDistance(0, 1), 0);
    // This is v² / (2 x friction x gravity), or 400 / 19.61. The next form also takes a final
    // speed: (400 - 100) / 19.61.
    EXPECT_NEAR(Utility::BrakingDistance(20, 1, Utility::standardGravity), 20.39, 0.01);
    EXPECT_NEAR(Utility::BrakingDistance(20, 10, 1, Utility::standardGravity), 15.29, 0.01);
    EXPECT_NEAR(Utility::FormulaInterpolation::CircularLowToHigh(0.5f), 0.159, 0.001);
    EXPECT_NEAR(Utility::FormulaInterpolation::CircularHighToLow(0.5f), 0.841, 0.001);
    EXPECT_EQ(Utility::FormulaInterpolation::CircularLowToHigh(NAN), 1);
}

// Compares the ends alone, because the equality of intervals also looks at their flags, as the
// last check of the next test shows.
std::pair<float, float> Ends(const Utility::Interval& interval) {
    return {interval.Min(), interval.Max()};
}

TEST(IntervalTest, ConstructionAndArithmeticOrderTheEnds) {
    using Utility::Interval;
    // The third argument lets the ends stand in any order, and the fourth floors at 0. Flooring
    // comes after ordering and leaves the upper end alone, hence 0 and -3. Arithmetic orders its
    // result even if the operand's ends were free, so (1, 2) times -1 is (-2, -1).
    const std::tuple<Interval, float, float> cases[] = {{{5, 3}, 3, 5},
                                                        {{-2, 4, false, true}, 0, 4},
                                                        {{NAN, 4}, 4, 4},
                                                        {{3, NAN}, 3, infinity},
                                                        {{5, 3, true}, 5, 3},
                                                        {{-5, -3, false, true}, 0, -3},
                                                        {Interval(1, 2, true) * -1, -2, -1},
                                                        {Interval(-1, 1) / 0, -infinity, infinity}};
    for (const auto& [interval, min, max] : cases)
        EXPECT_EQ(Ends(interval), std::pair(min, max));
    // Integer division truncates toward zero, so -7 / 2 is -3.
    EXPECT_EQ(Utility::IntervalInt(-7, 9) / 2, Utility::IntervalInt(-3, 4));
    EXPECT_EQ(Utility::IntervalInt(1, 2) / 0, Utility::IntervalInt(0, 0));
    EXPECT_NE(Interval(1, 2, true), Interval(1, 2));
}

TEST(IntervalTest, SettersFloorOnlyWhenFreeEndsAreOrderedAgain) {
    Utility::Interval ordered{-5, 10, false, true};
    EXPECT_FALSE(ordered.ClampToZero());
    ordered.SetMin(-3);
    // An upper end below the lower one is raised to it, here to -3.
    ordered.SetMax(-4);
    EXPECT_EQ(Ends(ordered), std::pair(-3.0f, -3.0f));

    Utility::Interval free{-5, 10, true, true};
    free.SetMin(-3);
    free.SetMax(-4);
    EXPECT_EQ(Ends(free), std::pair(-3.0f, -4.0f));
    // Ordering the ends again also applies the floor requested at construction, which the setters
    // had not enforced while the ends were free.
    free.SetOverrideBorders(false);
    EXPECT_EQ(Ends(free), std::pair(0.0f, 0.0f));
}

TEST(IntervalTest, SimpleIntervalKeepsItsDirectionUntilItGrows) {
    Utility::SimpleInterval pair{10, 0};
    EXPECT_EQ(pair.Lerp(0.25f), 7.5f);
    EXPECT_EQ(pair.Clamp(NAN), 10);
    pair.Encapsulate(5);
    // Neither a value already inside nor a NaN changes the pair, so it stays reversed. Only the -3
    // below makes it grow, and growing puts the ends in order.
    pair.Encapsulate(NAN);
    EXPECT_EQ(pair, Utility::SimpleInterval(10, 0));
    pair.Encapsulate(-3);
    EXPECT_EQ(pair, Utility::SimpleInterval(-3, 10));

    // The empty box is a point at the origin that still counts. Taking in (2, -4, 6) therefore
    // gives x 0 to 2, y -4 to 0 and z 0 to 6, and 1 is out of range because of y alone.
    Utility::SimpleInterval3 box = Utility::SimpleInterval3::Empty;
    box.Encapsulate(glm::vec3{2, -4, 6});
    EXPECT_EQ(box.CenterVector3(), (Vector3{1, -2, 3}));
    EXPECT_TRUE(box.InRange(0.0f));
    EXPECT_FALSE(box.InRange(1.0f));
}

} // namespace
