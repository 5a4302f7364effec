/*
 * Checks scalars, vectors, rotations, matrices and bounding boxes, mostly by applying them to an
 * axis and looking at where it lands. Rotations are compared by their effect and not by their
 * numbers, since different angles can describe the same turn. The edge cases matter most: zero
 * lengths, opposite directions, NaN and values too large for an int.
 */
#include "host/math/Bounds.h"
#include "host/math/Glm.h"

#include "support/MathMatchers.h"

#include <climits>

namespace host {
namespace {

TEST(ScalarTest, ConversionToIntIsDefinedForEveryFloat) {
    // A plain cast of NaN or of a float out of range is undefined in C++. 2147483648 is one above
    // INT_MAX, which a float can't represent exactly.
    const std::pair<float, int> cases[] = {
        {-2.9f, -2}, {NAN, 0}, {3e9f, INT_MAX}, {2147483648.0f, INT_MAX}, {infinity, INT_MAX}, {-infinity, INT_MIN}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ToInt(value), expected) << value;
    // Halves go to the even neighbour, so 2.5 and 3.5 round in different directions.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(ScalarTest, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // -730 is the same heading as -10, which lies 20 below 10.
    EXPECT_FLOAT_EQ(DeltaAngle(10, -730), -20);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
}

TEST(VectorTest, TinyVectorsAreEqualAndHaveNoDirection) {
    EXPECT_EQ((Vector3{1e-5f, 0, 0}.Normalized()), Vector3::zero);
    EXPECT_EQ((Vector3{2e-5f, 0, 0}.Normalized()), Vector3::right);
    // Vector equality has a tolerance of about 1e-5, so EXPECT_EQ on vectors is not an exact
    // comparison.
    EXPECT_EQ((Vector3{9e-6f, 0, 0}), Vector3::zero);
    EXPECT_NE((Vector3{1.1e-5f, 0, 0}), Vector3::zero);
}

TEST(VectorTest, SignedAngleIsTheFullAngleInSpace) {
    EXPECT_EQ(Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_NEAR(SignedAngle(Vector3::forward, {1, 0, 1}, Vector3::up), 45, 1e-4);
    // The vector has length 2 and a forward part of 1, hence 60 degrees. Flattened on to the
    // ground it would be 45; the axis decides the sign alone.
    EXPECT_NEAR(SignedAngle(Vector3::forward, {-1, std::sqrt(2.0f), 1}, Vector3::up), -60, 1e-4);
    // Opposite vectors have no cross product to take a sign from, and the result is positive.
    EXPECT_EQ(SignedAngle(Vector3::forward, Vector3::back, Vector3::up), 180);
    EXPECT_EQ(SignedAngle(Vector3::zero, Vector3::left, Vector3::up), 0);
}

TEST(QuaternionTest, EulerAnglesApplyRollThenPitchThenYaw) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::forward, IsNear(Vector3::right));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::forward, IsNear(Vector3::down));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right.
    // Another order would end elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::right, IsNear(Vector3::right));
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Vector3::up, IsNear(Vector3::right));
    EXPECT_THAT(Quaternion::Euler(-10, -20, -30).EulerAngles(), IsNear({350, 340, 330}, 1e-3f));
}

TEST(QuaternionTest, EveryRotationSurvivesEulerAnglesAndLookRotation) {
    // Near a pitch of 90 or -90 degrees yaw and roll turn about the same axis, and the angles
    // can't be recovered one by one. The test therefore asks for angles in [0, 360) that rebuild
    // the same rotation.
    for (const float pitch : {-90.0f, -89.99f, -30.0f, 0.0f, 89.9f, 90.0f, 150.0f, 180.0f}) {
        for (float yaw = -180; yaw <= 360; yaw += 45) {
            for (const float roll : {0.0f, 25.0f, 180.0f, 250.0f, 360.0f}) {
                const Quaternion rotation = Quaternion::Euler(pitch, yaw, roll);
                const Vector3 angles = rotation.EulerAngles();
                SCOPED_TRACE(testing::PrintToString(Vector3{pitch, yaw, roll}));
                for (const float angle : {angles.x, angles.y, angles.z})
                    ASSERT_TRUE(angle >= 0 && angle < 360) << angle;
                ASSERT_THAT(Quaternion::Euler(angles), TurnsLike(rotation));
                ASSERT_THAT(Quaternion::LookRotation(rotation * Vector3::forward, rotation * Vector3::up),
                            TurnsLike(rotation));
            }
        }
    }
}

TEST(QuaternionTest, CarFlippedOverItsNoseReportsRoll) {
    // Pitch is reported no steeper than straight up or down, so 175 becomes 5 with yaw and roll
    // both turned by 180.
    EXPECT_THAT(Quaternion::AngleAxis(175, Vector3::right).EulerAngles(), IsNear({5, 180, 180}, 1e-3f));
}

TEST(QuaternionTest, DegenerateDirectionsGiveUsableRotations) {
    EXPECT_THAT(Quaternion::LookRotation(Vector3::zero), TurnsLike(Quaternion::identity));
    EXPECT_THAT(Quaternion::LookRotation(Vector3::down * 3) * Vector3::forward, IsNear(Vector3::down));
    // Between opposite directions the axis of the half turn is not unique; one at right angles to
    // them has to be chosen.
    for (const Vector3& from : {Vector3::up, Vector3{0.6f, 0, 0.8f}})
        EXPECT_THAT(Quaternion::FromToRotation(from, -from) * from, IsNear(-from));
}

TEST(QuaternionTest, BlendsTakeTheShortWayAndStartFromAllZero) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 290, 0);
    // 290 is -70, so the short way from 10 is 80 degrees back: half of it gives -30, a quarter
    // gives -10.
    EXPECT_THAT(Lerp(from, to, 0.5f), TurnsLike(Quaternion::Euler(0, 330, 0)));
    EXPECT_THAT(Slerp(from, to, 0.25f), TurnsLike(Quaternion::Euler(0, 350, 0)));
    EXPECT_THAT(RotateTowards(from, to, 5), TurnsLike(Quaternion::Euler(0, 5, 0)));
    // An all-zero start adds nothing, so normalising the blend leaves the target even at 0.01. At
    // 0 the sum has no length at all, and the result must still be finite.
    EXPECT_THAT(Lerp(Quaternion{0, 0, 0, 0}, to, 0.01f), TurnsLike(to));
    EXPECT_TRUE(IsFinite(Lerp(Quaternion{0, 0, 0, 0}, to, 0)));
}

TEST(MatrixTest, ScalesThenRotatesThenTranslates) {
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Matrix4 matrix = Matrix4::Trs({1, 2, 3}, rotation, {1, 1, 5});
    EXPECT_THAT(matrix.MultiplyPoint(Vector3::forward), IsNear({6, 2, 3}));
    EXPECT_THAT(matrix.MultiplyVector(Vector3::forward), IsNear({5, 0, 0}));
    // (6, 2, 3) is scaled to (6, 2, 15), turned to (15, 2, -6) and moved to (16, 4, -3).
    EXPECT_THAT((matrix * matrix).MultiplyPoint(Vector3::forward), IsNear({16, 4, -3}));
    EXPECT_THAT(matrix.Inverse().MultiplyPoint({6, 2, 3}), IsNear(Vector3::forward));
    EXPECT_THAT(ToHost(ToGlm(rotation) * ToGlm(Vector3::forward)), IsNear(Vector3::right));
    // A scale of zero can't be undone; the inverse then sends points to the origin instead of
    // dividing by zero.
    EXPECT_EQ(Matrix4::Trs({}, rotation, {1, 0, 1}).Inverse().MultiplyPoint(Vector3::one), Vector3::zero);
}

TEST(BoundsTest, TouchingCountsAsInside) {
    const Bounds box{{}, {1, 2, 3}};
    // The second value of a box is half its size: 1 + 1 just spans the distance of 2.
    EXPECT_TRUE(box.Intersects({{2, 0, 0}, Vector3::one}));
    EXPECT_FALSE(box.Intersects({{2.001f, 0, 0}, Vector3::one}));
    EXPECT_TRUE(box.Contains({1, -2, 3}));
    // Scaling gives (2, 2, 3), without the minus sign, and the quarter turn swaps x and z.
    EXPECT_THAT(box.Transformed(Matrix4::Trs({}, Quaternion::Euler(0, 90, 0), {-2, 1, 1})).extents, IsNear({3, 2, 2}));
}

} // namespace
} // namespace host
