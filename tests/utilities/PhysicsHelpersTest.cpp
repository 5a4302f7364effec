/*
 * Runs physics helpers on small worlds of box-shaped bodies and compares the outcome with a
 * reference: a twin body, a direct call on the host, or sizes worked out by hand. `FloatingBox`
 * supplies bodies without gravity, so only what a test applies can move them.
 */
#include "utilities/ObjectBounds.h"
#include "utilities/PhysicsFormulas.h"

#include "host/graphics/Mesh.h"
#include "host/graphics/MeshFilter.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/ParticleRenderer.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/PhysicMaterial.h"
#include "host/physics/RigidBody.h"

#include "support/MathMatchers.h"
#include "support/WorldTest.h"

namespace {

using host::Ref;
using host::RigidBody;
using host::Vector3;

class PhysicsHelpersTest : public WorldTest {
protected:
    /// A weightless box of 2 x 1 x 4 m, turned askew.
    static Ref<RigidBody> FloatingBox(Vector3 position) {
        const auto body = Make<RigidBody>();
        body->SetUseGravity(false);
        body->Transform().SetPositionAndRotation(position, host::Quaternion::Euler(10, 40, 25));
        body->Owner().AddComponent<host::BoxCollider>()->SetSize({2, 1, 4});
        // Two opposite corners are enough to give the mesh the same bounds as the collider.
        body->Owner().AddComponent<host::MeshFilter>()->SetSharedMesh(
            host::Create<host::Mesh>(host::MeshData{.vertices = {{-1, -0.5f, -2}, {1, 0.5f, 2}}}));
        body->Owner().AddComponent<host::MeshRenderer>();
        return body;
    }
};

TEST_F(PhysicsHelpersTest, TorqueAtAPointTurnsLikeADirectTorque) {
    float height = 0;
    for (const Vector3& torque : {Vector3::right * 10, Vector3::up * 10, Vector3::forward * 10}) {
        // Each pair is set 20 m above the last, and its two boxes stand 20 m apart, so they can't
        // touch and spoil the comparison.
        height += 20;
        const auto direct = FloatingBox({-10, height, 0});
        const auto coupled = FloatingBox({10, height, 0});
        direct->AddTorque(torque);
        Utility::AddTorqueAtPosition(coupled, torque, coupled->Position() + Vector3::one, host::ForceMode::Force);
        RunFrames(1);
        EXPECT_GT(Dot(coupled->AngularVelocity(), torque), 0);
        EXPECT_THAT(coupled->AngularVelocity(), IsNear(direct->AngularVelocity()));
        // A single force at that point would also push the body. A velocity of zero shows that the
        // applied forces cancel and leave only the turning.
        EXPECT_THAT(coupled->Velocity(), IsNear(Vector3::zero));
    }
}

TEST_F(PhysicsHelpersTest, MeasuringAMovingBodyGivesItsOwnSizeAndLeavesItAlone) {
    const auto measured = FloatingBox({0, 0, 0});
    // The twin gets the same motion but is never measured, so any later difference must come from
    // the measuring.
    const auto twin = FloatingBox({0, 0, 16});
    for (const auto& body : {measured, twin}) {
        body->SetInterpolation(host::Interpolation::Interpolate);
        body->SetVelocity({20, 0, 0});
        body->SetAngularVelocity({1, 2, 0});
    }
    // Sits 9 m above the box and would stretch the bounds if particles were counted.
    Make<host::ParticleRenderer>("Smoke", measured->Transform())->Transform().SetLocalPosition({0, 9, 0});

    for (int frame = 0; frame < 20; ++frame) {
        // The frame time doesn't match the physics step, so many frames fall between two steps,
        // where the interpolated pose differs from the body's own. The expected size is measured
        // along the box's axes, whatever its turn.
        RunFrames(1, 0.013);
        ASSERT_THAT(Utility::GetObjectBounds(measured->Owner()).Size(), IsNear({2, 1, 4}));
        ASSERT_THAT(Utility::GetObjectPhysicsBounds(measured->Owner(), false).Size(), IsNear({2, 1, 4}));
    }
    EXPECT_THAT(measured->Transform().Position(), IsNear(twin->Transform().Position() - Vector3{0, 0, 16}));
    EXPECT_THAT(measured->Transform().Rotation(), TurnsLike(twin->Transform().Rotation()));
    EXPECT_THAT(measured->Velocity(), IsNear(twin->Velocity()));
    EXPECT_THAT(measured->AngularVelocity(), IsNear(twin->AngularVelocity()));
}

TEST_F(PhysicsHelpersTest, TriggersAndScaleCountOnlyWhenAsked) {
    const auto box = Make<host::BoxCollider>();
    box->Transform().SetLocalScale({3, 3, 3});
    const auto sensor = Make<host::BoxCollider>("Sensor", box->Transform());
    sensor->SetTrigger(true);
    sensor->SetCenter({0, 0, 2});
    // Without scale, the box spans z from -0.5 to 0.5 and the trigger from 1.5 to 2.5, together 3.
    // The next call drops the trigger and applies the scale of 3.
    EXPECT_THAT(Utility::GetObjectPhysicsBounds(box->Owner(), true, false, false).Size(), IsNear({1, 1, 3}));
    EXPECT_THAT(Utility::GetObjectPhysicsBounds(box->Owner(), false).Size(), IsNear({3, 3, 3}));
    EXPECT_TRUE(Utility::CheckPointInCollider(box, {1.4f, 0, 0}));
    EXPECT_FALSE(Utility::CheckPointInCollider(box, {1.6f, 0, 0}));
}

TEST_F(PhysicsHelpersTest, FrictionIsDynamicFromHalfAPercentOfSlip) {
    const auto rubber = host::Create<host::PhysicMaterial>();
    rubber->staticFriction = 1;
    rubber->dynamicFriction = 0.5f;
    rubber->frictionCombine = host::Combine::Multiply;
    EXPECT_EQ(Utility::EvaluateFriction(0.004f, rubber, rubber), 1);
    // The sign of the slip is ignored. Past the threshold both dynamic values are multiplied, 0.5
    // x 0.5; below it the static ones give 1 x 1.
    EXPECT_EQ(Utility::EvaluateFriction(-0.006f, rubber, rubber), 0.25f);
    EXPECT_THROW(Utility::EvaluateFriction(0, nullptr, 1), std::logic_error);
}

} // namespace
