/*
 * Runs a particle system, a force field and a trail in a test world and checks how many particles
 * there are and where. The tests change settings through the references the system hands out, let
 * time pass with RunFrames or RunSeconds, and then read the result. Expected counts follow from
 * rate times time, so changing the fixture's rate or lifetime shifts them.
 */
#include "host/graphics/ParticleForceField.h"
#include "host/graphics/ParticleSystem.h"
#include "host/graphics/TrailRenderer.h"
#include "host/scene/Templates.h"
#include "support/WorldTest.h"

using namespace host;

namespace {

class ParticleTest : public WorldTest {
protected:
    /// Fifty particles a second, which live for one second and stay where they are.
    ParticleTest() {
        system->Main().lifetime = {1, 1};
        system->Main().speed = {};
        system->Emission().rateOverTime = 50;
    }

    // Replaces the whole emission setting, so the fixture's rate of 50 is gone and the burst gives
    // one particle. Nine seconds of life keep Particles()[0] there for the rest of a test.
    void EmitJustOne() {
        system->Emission() = {.rateOverTime = 0, .burst = 1};
        system->Main().lifetime = {9, 9};
        RunFrames(1);
    }

    Ref<ParticleSystem> system = Make<ParticleSystem>();
};

TEST_F(ParticleTest, StoppedSystemIsNotPlayingWhileItsParticlesRunOut) {
    const Ref<ParticleSystem> child = Make<ParticleSystem>("Child", system->Transform());
    RunSeconds(2);
    // Two seconds are twice the lifetime, so births and deaths balance at 50. Half a second after
    // the stop, half of them are left.
    EXPECT_NEAR(system->ParticleCount(), 50, 1);

    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    RunSeconds(0.5);
    EXPECT_NEAR(system->ParticleCount(), 25, 1);
    RunSeconds(0.6);
    EXPECT_EQ(system->ParticleCount(), 0);

    system->Play(Children::Skip);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleTest, OneShotEndsWithItsDurationAndCanBePlayedAgain) {
    system->Main().loop = false;
    system->Main().duration = 0.1f;
    system->Emission().burst = 10;
    for (int shot = 0; shot < 2; ++shot) {
        RunSeconds(0.3);
        EXPECT_FALSE(system->IsPlaying());
        // 0.1 s at 50 a second gives 5 and the burst adds 10. None has died after 0.3 s, hence the
        // Clear before the next shot.
        EXPECT_NEAR(system->ParticleCount(), 15, 1);
        system->Clear();
        system->Play();
    }
}

TEST_F(ParticleTest, DistanceEmissionIsSpreadAlongTheWayButNotAcrossAJump) {
    system->Emission() = {.rateOverTime = 0, .rateOverDistance = 2};
    RunFrames(1);
    system->Transform().SetPosition({0, 0, 2});
    RunFrames(1);
    // Two units at two particles a unit make four, spaced half a unit apart.
    ASSERT_EQ(system->ParticleCount(), 4);
    EXPECT_EQ(system->Particles()[0].position, (Vector3{0, 0, 0.5f}));

    system->Transform().SetPosition({0, 0, 200});
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 4);
}

TEST_F(ParticleTest, WildRatesNeitherOverflowNorStopTheSystem) {
    system->Main().maxParticles = 20;
    for (const float rate : {std::nanf(""), infinity, -5.0f, 1e30f}) {
        system->Emission().rateOverTime = rate;
        RunFrames(1);
    }
    // The last rate must still fill the system to its limit, so the NaN before it may not linger
    // in a running total.
    EXPECT_EQ(system->ParticleCount(), 20);
}

TEST_F(ParticleTest, VelocityOverLifetimeFollowsTheObjectsAxes) {
    system->Transform().SetEulerAngles({0, 90, 0});
    system->VelocityOverLifetime() = {.enabled = true, .linear{0, 0, 1}, .speedModifier = 2};
    EmitJustOne();
    RunSeconds(1);
    // The yaw turns local z to world x, and 1 x 2 units a second for one second gives x = 2.
    EXPECT_LT(Distance(system->Particles()[0].position, {2, 0, 0}), 0.05f);
}

TEST_F(ParticleTest, ForceFieldPushesOnlyWithinItsRange) {
    const Ref<ParticleForceField> field = Make<ParticleForceField>();
    field->Transform().SetPosition({-2, 0, 0});
    field->SetPush(10);
    EmitJustOne();
    RunSeconds(0.2);
    EXPECT_EQ(system->Particles()[0].position, Vector3::zero);

    field->SetRange(4);
    RunSeconds(0.2);
    EXPECT_GT(system->Particles()[0].position.x, 0.05f);
}

TEST_F(ParticleTest, CopyHasTheSettingsButNoneOfTheParticles) {
    system->Ageing().color.alphaKeys = {{0.25f, 0}};
    RunSeconds(0.5);
    const Ref<ParticleSystem> copy = Spawn(system->Owner())->GetComponent<ParticleSystem>();
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_EQ(copy->ParticleCount(), 0);
    EXPECT_EQ(copy->Emission().rateOverTime, 50);
    EXPECT_EQ(copy->Ageing().color.Evaluate(0).a, 0.25f);
}

TEST_F(ParticleTest, TrailCoversTheWayOfItsLifetime) {
    const Ref<TrailRenderer> trail = Make<TrailRenderer>();
    trail->SetLifetime(0.2f);
    for (int frame = 0; frame < 30; ++frame) {
        trail->Transform().Translate(Vector3::forward);
        RunFrames(1);
    }
    // The 0.2 s of lifetime span ten frames of one unit, so the oldest point lies near 30 - 10.
    EXPECT_NEAR(trail->Points().front().position.z, 20, 1);
    EXPECT_EQ(trail->Points().back().position.z, 30);
}

} // namespace
