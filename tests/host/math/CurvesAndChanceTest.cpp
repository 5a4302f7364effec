/*
 * Checks curves, colour gradients and random numbers as plain values, without a world. Curves and
 * gradients are built from keys in any order and then evaluated between, on and beyond them. The
 * random generator is shared state, so the tests that need it seed it first.
 */
#include "host/math/AnimationCurve.h"
#include "host/math/Gradient.h"
#include "host/math/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace host {
namespace {

using testing::ElementsAre;

// Reads the outgoing side only, in key order.
std::vector<float> Tangents(const AnimationCurve& curve) {
    std::vector<float> tangents;
    for (const Keyframe& key : curve.Keys())
        tangents.push_back(key.outTangent);
    return tangents;
}

TEST(AnimationCurveTest, IsCubicBetweenKeysAndFlatOutside) {
    // The keys hold time, value and both tangents, here those of x cubed: 8 and 3 x 2 x 2 = 12 at
    // time 2. At 1.5 the curve must therefore give 3.375.
    const AnimationCurve cube{{2, 8, 12, 12}, {0, 0, 0, 0}};
    EXPECT_FLOAT_EQ(cube.Evaluate(1.5f), 3.375f);
    EXPECT_EQ(cube.Evaluate(-1), 0);
    EXPECT_EQ(cube.Evaluate(infinity), 8);
    EXPECT_EQ(cube.Evaluate(NAN), 0);
    EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

TEST(AnimationCurveTest, GivesEachKeyItsExactValue) {
    AnimationCurve torque;
    for (const auto& [rpm, value] : {std::pair{0.0f, 0.0f}, {812.3f, 211.7f}, {4433.1f, 1487.9f}, {7200.7f, 301.3f}})
        torque.AddKey(rpm, value);
    // Compared without tolerance, so evaluating at a key may not bring in rounding from the
    // interpolation.
    for (const Keyframe& key : torque.Keys())
        EXPECT_EQ(torque.Evaluate(key.time), key.value);
}

TEST(AnimationCurveTest, SmoothsOnlyKeysAddedByTimeAndValue) {
    AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(2, 4);
    curve.AddKey(3, 2);
    EXPECT_EQ(curve.AddKey(1, 1), 1);
    // The key at time 1 takes the mean of the slopes beside it, (1 + 3) / 2 = 2. The end keys take
    // the slope of their single neighbouring stretch, 1 and -2.
    EXPECT_THAT(Tangents(curve), ElementsAre(1, 2, 0, -2));

    curve.AddKey(Keyframe{4, 1, 7, 7});
    curve.AddKey(5, 0);
    // A key given whole keeps its own tangents of 7 and leaves its neighbour at time 3 at -2.
    EXPECT_THAT(Tangents(curve), ElementsAre(1, 2, 0, -2, 7, -1));
}

TEST(AnimationCurveTest, KeepsOneKeyForEachTime) {
    AnimationCurve curve{{0, 1}, {1, 2}, {1, 3}};
    EXPECT_EQ(curve.AddKey(1, 9), -1);
    EXPECT_EQ(curve.AddKey(NAN, 9), -1);
    // Time 1 is taken, so the key stays at time 0 but accepts the new value. Moving it to time 2
    // puts it behind the other key, and its index becomes 1.
    EXPECT_EQ(curve.MoveKey(0, {1, 5}), 0);
    EXPECT_EQ(curve, (AnimationCurve{{0, 5}, {1, 2}}));
    EXPECT_EQ(curve.MoveKey(0, {2, 5}), 1);
    EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
}

TEST(GradientTest, BlendsColourAndOpacitySeparately) {
    const Gradient gradient{{{Color::blue, 0.75f}, {Color::red, 0.25f}}, {{1, 0}, {0, 1}}};
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    // 0.9 lies past the last colour key, so the blue holds while the opacity still falls.
    EXPECT_EQ(gradient.Evaluate(0.9f), Color(0, 0, 1, 0.1f));
    EXPECT_EQ(Gradient{}.Evaluate(0.5f), Color::white);
}

TEST(RandomTest, StaysInsideItsRanges) {
    Random::Seed(1);
    std::set<int> seen;
    for (int draw = 0; draw < 500; ++draw) {
        // Whole numbers leave out the upper end and fractions may reach it. The range from INT_MIN
        // to INT_MAX is wider than an int can hold.
        seen.insert(Random::Range(-1, 2));
        ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
        ASSERT_THAT(Random::Range(0.1f, 0.3f), testing::AllOf(testing::Ge(0.1f), testing::Le(0.3f)));
        ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, SeedGivesTheSameNumbersOnEveryMachine) {
    // The language standard publishes the ten-thousandth number for this seed.
    Random::Seed(5489);
    // Value must use up exactly one number of the generator. After 9999 of them, Range takes the
    // ten-thousandth and reduces it by remainder, to 789042.
    for (int draw = 1; draw < 10000; ++draw)
        Random::Value();
    EXPECT_EQ(Random::Range(0, 1'000'000), 9981545732273789042u % 1'000'000);
}

} // namespace
} // namespace host
