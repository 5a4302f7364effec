/*
 * Checks the effects of a vehicle's body: exhaust flames, smoke and their lights, collision
 * sparks, and the switches and templates behind them. A test changes the settings first if it
 * needs to, spawns a vehicle, drives it or calls its effects sheet, and then looks up the
 * resulting effects by name among the vehicle's children. Restart builds the effects anew from the
 * current settings, which several tests use to change outlets or templates on a vehicle that
 * already exists.
 */
#include "vehicle/VehicleTest.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/audio/VehicleAudioSource.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/effects/VehicleVFXSheet.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/ParticleRenderer.h"
#include "host/graphics/ParticleSystem.h"
#include "host/graphics/TrailRenderer.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/RigidBody.h"

namespace {

using namespace testing;
using host::ParticleSystem;
using host::Ref;
using host::Vector3;
using Trevant::Base::VehicleExhaust;
using Trevant::Utilities::VehicleVisuals;

class BodyEffectsTest : public VehicleTest {
protected:
    template <class T = ParticleSystem>
    std::vector<Ref<T>> Named(std::string_view name) const {
        // Searches the whole vehicle on each call, so effects made or destroyed since the last one
        // are accounted for. With no match the list is empty, and at(0) on it throws.
        auto found = car->GetComponentsInChildren<T>();
        std::erase_if(found, [&](const Ref<T>& effect) { return effect->Name() != name; });
        return found;
    }

    // Gives 0 both for effects that are stopped and for effects that don't exist. Tests that must
    // tell these apart look at Named itself.
    int Playing(std::string_view name) const { return std::ranges::count_if(Named(name), &ParticleSystem::IsPlaying); }

    host::Color FlameLight() const { return Named<host::Light>("FlameLight").at(0)->Color(); }

    void HitWall() {
        const auto wall = Make<host::BoxCollider>("Wall");
        wall->SetSize({10, 4, 1});
        // The wall is 1 thick and centred on z = 4, so its near face is at 3.5, where the spark
        // and the thud are expected.
        wall->Transform().SetPosition({0, 0, 4});
        car->Rigidbody()->SetVelocity({0, 0, 10});
        // The wait ends after a second even if no spark appears, and nothing is asserted here.
        // That lets the test with particle systems off use it too.
        RunUntil([&] { return !Named("collision_sparks").empty(); }, 1);
    }
};

TEST_F(BodyEffectsTest, NitrousLightsAFlameAtEveryOutletUntilItIsReleased) {
    Spawn();
    AccelerateTo(40);
    Press(Key::W);
    Press(Key::LeftShift);
    RunUntil([&] { return car->Stats().isNOSActive; }, 3);
    // Active nitrous isn't yet the settled state: the exhaust flames must have died down and the
    // light's blue reached its full value before the colours are compared.
    RunUntil([&] { return Playing("ExhaustFlame") == 0 && FlameLight().b == 1; }, 1);

    const auto flames = Named("NOSFlame");
    // Flames and outlets are paired by index below, so their numbers must agree first.
    ASSERT_EQ(flames.size(), car->Exhausts()->size());
    for (std::size_t index = 0; index < flames.size(); ++index) {
        const Vector3 outlet = car->Transform().TransformPoint(car->Exhausts()->at(index).localPosition);
        EXPECT_TRUE(flames[index]->IsPlaying());
        EXPECT_LT(Distance(flames[index]->Transform().Position(), outlet), 0.01f);
        EXPECT_LT(Angle(flames[index]->Transform().Forward(), -car->Transform().Forward()), 1);
    }
    EXPECT_EQ(FlameLight(), Settings().NOSFlame->GetComponent<host::ParticleRenderer>()->SharedMaterial()->MainColor());

    Release(Key::LeftShift);
    // The flames stop within a few frames, while the light fades and is given up to a second.
    // RunUntil returns the time it took, so a result below the limit means that black was reached.
    RunFrames(3);
    EXPECT_EQ(Playing("NOSFlame"), 0);
    EXPECT_LT(RunUntil([&] { return FlameLight() == host::Color::black; }, 1), 1);
}

TEST_F(BodyEffectsTest, ExhaustFlamesBurnOnceUnlessTheExhaustHasBrokenOff) {
    Spawn().vfx->ShootExhaustFlames();
    RunFrames(3);
    EXPECT_EQ(Playing("ExhaustFlame"), 2);
    EXPECT_GT(FlameLight().r, 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(FlameLight(), host::Color::black);

    // Setting the flag by hand is enough for the effects sheet to treat the exhaust as broken off,
    // so neither call may light anything.
    car->exhaustHadJoint = true;
    car->vfx->ShootExhaustFlames();
    car->vfx->EmitNOSFlames(true);
    EXPECT_EQ(Playing("ExhaustFlame") + Playing("NOSFlame"), 0);
}

TEST_F(BodyEffectsTest, OnlyAShiftFromTheRedLineBlowsOffAndFlames) {
    for (const bool atRedLine : {true, false}) {
        NewWorld();
        // Set before the spawn, so that the vehicle starts with a manual transmission.
        Settings().transmissionType = Trevant::TransmissionType::Manual;
        // A probability of 1 takes chance out of the result.
        Spawn("RallyCar").Behaviour()->SetExhaustFlameEmissionProbability(1);
        Press(Key::W);
        Press(Key::E);
        const float rpm = car->Engine()->RedlineRPM() * (atRedLine ? 1 : 0.6f);
        ASSERT_LT(RunUntil([&] { return car->Stats().engineRPM >= rpm; }, 5), 5);
        // No flame may burn before E is released, or the check after it would credit the shift
        // with an earlier one.
        ASSERT_EQ(Playing("ExhaustFlame"), 0);
        Release(Key::E);
        RunFrames(1);
        EXPECT_EQ(Playing("ExhaustFlame") > 0, atRedLine);
        EXPECT_EQ(car->sfx->turbocharger.gearBlowout->source->IsPlaying(), atRedLine);
    }
}

TEST_F(BodyEffectsTest, DieselSmokesWhileItRunsAndNeverFlames) {
    Spawn("TowTruck");
    Press(Key::W);
    EXPECT_GT(Peak([&] { return Named("ExhaustSmoke").at(0)->ParticleCount(); }, 2), 5);
    // The system must not exist at all, which is stricter than not playing.
    EXPECT_THAT(Named("ExhaustFlame"), IsEmpty());

    // The sheet is updated by hand straight after the flag is changed, so no frame comes between
    // in which the simulation could set it again.
    car->stats.isEngineRunning = false;
    car->vfx->Update();
    EXPECT_EQ(Playing("ExhaustSmoke"), 0);
}

TEST_F(BodyEffectsTest, NearOutletsShareALight) {
    std::vector<VehicleExhaust> exhausts(4, VehicleExhaust(Spawn()));
    // The outlets at 0, 0.2 and 0.3 share one light, and the one at -0.6 gets its own. The shared
    // light is expected at 0.2, which fits moving it halfway to each outlet that joins: 0 and 0.2
    // give 0.1, then 0.1 and 0.3 give 0.2. The plain mean would be about 0.167.
    for (int index = 0; const float x : {0.0f, 0.2f, -0.6f, 0.3f})
        exhausts[index++].localPosition.x = x;
    car->SetExhausts(exhausts);
    car->Restart();

    const auto lights = Named<host::Light>("FlameLight");
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_NEAR(lights[0]->Transform().LocalPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(lights[1]->Transform().LocalPosition().x, -0.6f, 1e-4f);
}

TEST_F(BodyEffectsTest, RestartsLeaveNoEffectsBehind) {
    const auto count = [&] {
        return std::pair(car->GetComponentsInChildren<ParticleSystem>().size(),
                         car->GetComponentsInChildren<host::Light>().size());
    };
    for (const char* name : {"Coupe", "TowTruck", "Trailer"}) {
        NewWorld();
        Spawn(name);
        const auto before = count();
        car->Restart();
        // Two restarts in a row, so that something left over from the first would show as well.
        car->Restart();
        EXPECT_EQ(count(), before) << name;
    }
}

TEST_F(BodyEffectsTest, TheFirstMissingTemplateIsNamed) {
    Spawn();
    const auto expectWarning = [&](const std::string& lead, const std::string& missing) {
        car->Restart();
        // Exactly one warning is expected per restart, and the vehicle must still awaken without
        // the effect.
        EXPECT_THAT(TakeWarnings(),
                    ElementsAre(EndsWith("We couldn't create the " + lead + " for " + car->Name() + ". The " + missing +
                                         " particle system object seems to be missing!")));
        EXPECT_TRUE(car->Awaken());
    };

    const auto sparks = std::exchange(Settings().collisionSparks, nullptr);
    expectWarning("damage sparks effect", "damage sparks");
    Settings().collisionSparks = sparks;
    Settings().exhaustFlame = nullptr;
    expectWarning("exhaust flames", "exhaust flame");
    // The exhaust flame is still null here, yet only the smoke is named, so the smoke is looked
    // for first.
    Settings().exhaustSmoke = nullptr;
    expectWarning("exhaust smoke particles", "exhaust smoke");

    EXPECT_THAT(Named("NOSFlame"), IsEmpty());
    AccelerateTo(20);
}

TEST_F(BodyEffectsTest, MaterialModeRecoloursTheExhaustFlameForNitrous) {
    Settings().NOSFlameOverrideMode = Trevant::VFXOverrideMode::Material;
    // Without a nitrous template, the flame can only come from the exhaust flame with its material
    // replaced. It must loop, as nitrous burns for as long as it is held.
    Settings().NOSFlame = nullptr;
    Settings().NOSFlameMaterial = host::Create<host::Material>();
    Spawn();

    const auto flame = Named("NOSFlame").at(0);
    EXPECT_TRUE(flame->Main().loop);
    EXPECT_EQ(flame->GetComponent<host::ParticleRenderer>()->SharedMaterial(), Settings().NOSFlameMaterial);
}

TEST_F(BodyEffectsTest, HittingAWallMakesOneSparkThatGoesAfterBackingOff) {
    Spawn();
    HitWall();

    const auto sparks = Named("collision_sparks");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_NEAR(sparks[0]->Transform().Position().z, 3.5f, 0.25f);
    EXPECT_EQ(sparks[0]->Transform().Parent(), car->Chassis()->Transform().Find("VisualEffects"));
    EXPECT_GT(sparks[0]->ParticleCount(), 0);
    const auto thud = car->sfx->impactSources.walls.low.at(0)->source;
    EXPECT_TRUE(thud->IsPlaying());
    EXPECT_NEAR(thud->Transform().Position().z, 3.5f, 0.25f);
    EXPECT_FALSE(car->sfx->impactSources.cars.low.at(0)->source->IsPlaying());

    // Backing off first ends the emission. The object itself goes once the template's duration has
    // passed, so particles already in the air can fade.
    car->Rigidbody()->SetVelocity({0, 0, -2});
    RunSeconds(0.5);
    EXPECT_EQ(Playing("collision_sparks"), 0);
    RunSeconds(Settings().collisionSparks->Main().duration);
    EXPECT_THAT(Named("collision_sparks"), IsEmpty());
}

TEST_F(BodyEffectsTest, VehiclePutAwayAgainstAWallComesBackWithoutItsSpark) {
    Spawn();
    HitWall();
    car->Owner().SetActive(false);
    RunFrames(2);
    // Moved while inactive, so the contact with the wall doesn't end by driving away, and the
    // spark must be cleared without that.
    car->Transform().SetPosition({0, 0, -10});
    car->Owner().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Named("collision_sparks"), IsEmpty());
}

TEST_F(BodyEffectsTest, ParticlesAndTrailsHaveSwitchesOfTheirOwn) {
    Settings().useParticleSystems = false;
    Spawn();
    HitWall();
    EXPECT_THAT(car->GetComponentsInChildren<ParticleSystem>(), IsEmpty());

    const auto trail = host::SceneObject::CreateTemplate("Trail")->AddComponent<host::TrailRenderer>();
    // The trail is made although particle systems are off. Its own switch is useWheelMarks, and a
    // null template gives null.
    EXPECT_TRUE(VehicleVisuals::NewTrailRenderer(car, trail, "Wake", {}, {}));
    EXPECT_FALSE(VehicleVisuals::NewTrailRenderer(car, nullptr, "Wake", {}, {}));
    Settings().useWheelMarks = false;
    EXPECT_FALSE(VehicleVisuals::NewTrailRenderer(car, trail, "Wake", {}, {}));
}

TEST_F(BodyEffectsTest, RemovalWaitsForAFirstParticleOnlyWhileTheSystemExists) {
    Spawn();
    const auto silent =
        VehicleVisuals::NewParticleSystem(car, Settings().tireExplosion, "Idle", {}, {}, false, false, true);
    bool hasEnded = false;
    // A coroutine reaches its captures through the lambda object, so the lambda must be a named
    // local that outlives the routine. A temporary would leave the captures dangling.
    const auto remove = [&]() -> host::Routine {
        co_await VehicleVisuals::DestroyParticleSystem(silent);
        hasEnded = true;
    };
    car->StartRoutine(remove());
    RunSeconds(1);
    ASSERT_TRUE(silent);
    EXPECT_FALSE(hasEnded);

    // Destroying the system must end the wait. Otherwise the routine would go on waiting for a
    // particle that can't come.
    host::DestroyNow(silent->Owner());
    RunFrames(1);
    EXPECT_TRUE(hasEnded);
}

} // namespace
