/*
 * Runs the game's scripts on cars in a test world and judges them by what they leave behind: the
 * registry's active and player vehicles, the rigid bodies, the lens materials and the audio
 * sources. The fixture parks cars in a row and keeps them in the order they were made, and the
 * tests read the expected round of swaps off that order. Keys are pressed and frames run between
 * the checks, since the demo and the siren answer to input. The siren tests hang a light bar on
 * the first car, so a car has to be parked before the bar is fitted.
 */
#include "game/PoliceAISiren.h"
#include "game/TrevantDemo.h"
#include "game/VelmoManager.h"

#include "content/meshes/Models.h"
#include "vehicle/IdleDriver.h"
#include "vehicle/VehicleTest.h"

#include "host/audio/AudioSource.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/RigidBody.h"
#include "host/ui/Elements.h"
#include "support/MathMatchers.h"

namespace {

using host::Color;
using host::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using Trevant::Demo::PoliceAISiren;
using Trevant::Demo::TrevantDemo;

class GameScriptsTest : public VehicleTest {
protected:
    enum class Driven { ByPlayer, ByAI };

    // Each car stands 10 m to the right of the last, counted from the cars already there, so a
    // second call carries on the row: one car and then three stand at 0, 10, 20 and 30 m.
    void Park(int count, Driven driven = Driven::ByPlayer) {
        for (int index = 0; index < count; ++index) {
            // The driver joins in the same Assemble call as its vehicle. The siren test that adds
            // one later has to call Restart on the car as well.
            host::Assemble([&] {
                cars.push_back(content::SpawnVehicle("Coupe", Vector3::right * 10 * cars.size()));
                if (driven == Driven::ByAI)
                    cars.back()->Owner().AddComponent<IdleDriver>();
            });
        }
    }

    // Made with the fixture, so the registry is there before a test spawns its first car.
    host::Ref<Trevant::VehicleManager> registry = Trevant::VehicleManager::GetOrCreateInstance();
    std::vector<host::Ref<Vehicle>> cars;
};

TEST_F(GameScriptsTest, SwappingStepsThroughTheCarsAndHandsOverTheControls) {
    const auto manager = Make<VelmoManager>();
    manager->vehicle = registry;
    // Neither a car nor hedef is set yet: both calls have to get through with nothing to act on.
    manager->carSwap();
    manager->RampayaGit();

    Park(3);
    for (const auto& parked : cars)
        manager->cars.push_back(parked->Owner());
    // The first swap leaves car 0 for car 1, and the third comes round from 2 to 0. After each,
    // the one active vehicle is also the player's.
    for (const int expected : {1, 2, 0}) {
        manager->carSwap();
        EXPECT_THAT(registry->ActiveVehicles(), ElementsAre(cars[expected]));
        EXPECT_EQ(registry->PlayerVehicle(), cars[expected]);
    }

    // An index past the end starts again at 0; a plain remainder would give (7 + 1) % 3 = 2.
    manager->carNo = 7;
    manager->carSwap();
    EXPECT_EQ(manager->carNo, 0);
    manager->carSwap();
    // The last swap went from 0 to 1, so this is the car that has to answer the controls.
    car = cars[1];
    EXPECT_LT(AccelerateTo(20), 10);
}

// The car arrives moving as it moved before, turned by its change of heading alone: a car sliding sideways to the
// east, or reversing to the south, while it faced north, does the same facing east; one that was rolled onto its
// side or pitched nose down keeps falling as it fell, neither sent into the ground nor lifted level.
TEST_F(GameScriptsTest, GoingToTheRampTurnsTheVelocityByTheHeadingAndStopsTheSpin) {
    Spawn();
    const auto manager = Make<VelmoManager>();
    manager->vehicle = registry;
    manager->hedef = content::AddObject("Ramp", nullptr, {100, 0, 50}, {0, 90, 0})->Transform();
    struct Case {
        Vector3 angles, before, after;
    };
    // The target faces 90 degrees, so a car that faced 0 has its velocity (x, y, z) turned into
    // (z, y, -x): (10, 1, 0) becomes (0, 1, -10). The third car faces 30 degrees and moves at 10
    // along its nose, so it turns by 60 and ends at (10, 0, 0). Roll and pitch leave the heading
    // at 0, and y is never changed.
    for (const auto& [angles, before, after] :
         {Case{{}, {10, 1, 0}, {0, 1, -10}}, Case{{}, {0, 0, -16}, {-16, 0, 0}},
          Case{{0, 30, 0}, {5, 0, 8.660254f}, {10, 0, 0}}, Case{{0, 0, 90}, {10, 0, 0}, {0, 0, -10}},
          Case{{0, 0, 180}, {0, -2, 12}, {12, -2, 0}}, Case{{45, 0, 0}, {0, -10, 10}, {10, -10, 0}}}) {
        car->Transform().SetPositionAndRotation({}, host::Quaternion::Euler(angles));
        car->Rigidbody()->SetVelocity(before);
        // A spin to lose; without it the check for zero below would prove nothing.
        car->Rigidbody()->SetAngularVelocity({0, 3, 0});

        manager->RampayaGit();
        EXPECT_THAT(car->Rigidbody()->Velocity(), IsNear(after, 1e-3f)) << "from " << testing::PrintToString(angles);
        EXPECT_EQ(car->Rigidbody()->AngularVelocity(), Vector3());
        EXPECT_EQ(car->Transform().Position(), manager->hedef->Position());
    }
    // The new heading also has to outlast the physics, not just the call.
    RunFrames(2);
    EXPECT_NEAR(Heading(), 90, 0.5f);
}

TEST_F(GameScriptsTest, DemoStepsThroughThePlayersCarsAndShowsTheKeys) {
    Park(1, Driven::ByAI);
    Park(3);
    const auto demo = Make<TrevantDemo>();
    // Out of range on purpose. The demo then starts from the first of the player's cars, cars[1],
    // which is why the first V below leads to cars[2].
    demo->playerVehicleIndexAtStart = 5;
    demo->tutorialText = host::NewLabel("Keys", *host::NewCanvas("Canvas"), {}, "", 16);
    RunFrames(1);
    EXPECT_EQ(demo->tutorialText->Text(),
              "Change vehicle: V or B\r\nTurn engine on/off: F\r\nSteer left & right: A & D\r\nFuel pedal: W\r\n"
              "Brake pedal: S\r\nHandbrake: Space\r\nClutch pedal: LeftCtrl\r\nChange camera: C\r\n"
              "Hide/Show tutorial: Escape");

    // cars[0] belongs to the AI and is left out of the round, so B from cars[1] goes back to
    // cars[3], and V from there to cars[1].
    for (const auto& [key, expected] : {std::pair{Key::V, 2}, {Key::B, 1}, {Key::B, 3}, {Key::V, 1}}) {
        Tap(key);
        EXPECT_EQ(registry->PlayerVehicle(), cars[expected]);
    }
    Tap(Key::Escape);
    EXPECT_FALSE(demo->tutorialText->Owner().ActiveSelf());

    // V and B together change no car, but give the controls back to the one in hand.
    registry->SetPlayerTarget(cars[3]);
    // Both keys go down before a frame runs, so the demo meets them together; one after the other
    // they would be two changes of car.
    Press(Key::V);
    Press(Key::B);
    RunFrames(1);
    Release(Key::V);
    Release(Key::B);
    RunFrames(1);
    EXPECT_EQ(registry->PlayerTarget(), cars[1]);
}

// With no car for the player, the round is made of the AI's cars instead.
TEST_F(GameScriptsTest, DemoFollowsTheAIVehiclesThatAreLeft) {
    Park(3, Driven::ByAI);
    Make<TrevantDemo>();
    Tap(Key::V);
    EXPECT_EQ(registry->PlayerTarget(), cars[1]);

    // Once the registry is refreshed the round is 0 and 1, so V from cars[1] wraps to cars[0].
    cars[2]->Owner().SetActive(false);
    registry->RefreshVehicles();
    Tap(Key::V);
    EXPECT_EQ(registry->PlayerTarget(), cars[0]);
}

// A vehicle that has gone since the start leaves a gap in the round, which V and B pass over, whichever way.
TEST_F(GameScriptsTest, DemoPassesOverTheVehiclesThatHaveGone) {
    Park(4);
    Make<TrevantDemo>();
    Tap(Key::V);
    ASSERT_EQ(registry->PlayerTarget(), cars[1]);

    // One car is destroyed and one only switched off, and the registry is not refreshed by hand
    // here. V from 1 has to pass 2 and 3 to reach 0, and B from 0 has to pass 3 and 2 to reach 1.
    host::DestroyNow(cars[2]->Owner());
    cars[3]->Owner().SetActive(false);
    Tap(Key::V);
    EXPECT_EQ(registry->PlayerTarget(), cars[0]) << "round the end";
    Tap(Key::B);
    EXPECT_EQ(registry->PlayerTarget(), cars[1]) << "back round both";

    // Now V goes all the way round and comes back to the car it left, which must keep its
    // controls.
    host::DestroyNow(cars[0]->Owner());
    Tap(Key::V);
    EXPECT_EQ(registry->PlayerTarget(), cars[1]) << "the one that is left";
    car = cars[1];
    EXPECT_LT(AccelerateTo(20), 10);
}

class SirenTest : public GameScriptsTest {
protected:
    void Fit(PoliceAISiren::Clips clips) {
        host::Assemble([&] {
            const auto bar = content::AddObject("LightBar", cars[0]->Transform());
            // Two separate materials, so that one lens can glow while the other is dark.
            lenses = host::MeshRenderer::AddTo(*bar, nullptr,
                                               {host::Create<host::Material>(), host::Create<host::Material>()});
            siren = bar->AddComponent<PoliceAISiren>();
            siren->SetSirenClips(std::move(clips));
            // The lenses have only slots 0 and 1; the light on slot 9 has to be passed over
            // without harm to the others.
            siren->SetBlueLightRenderers({{cars[0], lenses, 0, Color::blue}, {cars[0], lenses, 9, Color::blue}});
            siren->SetRedLightRenderers({{cars[0], lenses, 1, Color::red}});
        });
    }

    // 8000 silent samples at 8000 a second.
    static host::Ref<host::AudioClip> OneSecond() {
        return host::Create<host::AudioClip>(
            host::Waveform{.samples = std::vector<std::int16_t>(8000), .sampleRate = 8000});
    }

    // Blue is looked at first, so 'B' does not rule out that red glows too.
    char Flash() const {
        const auto glows = [&](int slot) { return lenses->SharedMaterial(slot)->Look().emission != Color::black; };
        return glows(0) ? 'B' : glows(1) ? 'R' : '.';
    }

    host::Ref<PoliceAISiren> siren;
    host::Ref<host::MeshRenderer> lenses;
};

TEST_F(SirenTest, FlashesBlueTwiceThenRedTwice) {
    Park(1, Driven::ByAI);
    Fit({OneSecond()});
    Press(Key::H);
    // Half a step of 1/16 s, which puts each sample below midway between two changes of the
    // lights. The pattern repeats after eight samples, or 0.5 s.
    RunFrames(1, 1 / 32.0);

    std::string seen;
    for (int eighth = 0; eighth < 12; ++eighth, RunFrames(1, 1 / 16.0))
        seen += Flash();
    EXPECT_EQ(seen, "B.B.R.R.B.B.");

    Release(Key::H);
    RunFrames(1);
    // The second press switches the siren off, and the lights stay dark for a whole round of 0.5
    // s.
    Tap(Key::H);
    EXPECT_EQ(Peak([&] { return Flash() != '.'; }, 0.5), 0);
}

TEST_F(SirenTest, PausesResumesAndSkipsMissingClips) {
    Park(1, Driven::ByAI);
    Fit({OneSecond(), nullptr, OneSecond()});
    Tap(Key::H);
    // The first clip plays for about 0.6 s of its 1 s before the pause, so about 0.4 s is left,
    // less the frames that the taps take. The 2 s of pause must not count.
    RunSeconds(0.6);
    Tap(Key::H);
    RunSeconds(2);
    Tap(Key::H);
    EXPECT_EQ(siren->CurrentSirenClipIndex(), 0);
    // Clip 1 is null, so 2 follows 0 directly; it plays its full second before the round starts
    // again.
    EXPECT_NEAR(RunUntil([&] { return siren->CurrentSirenClipIndex() == 2; }, 2), 0.35, 0.06);
    EXPECT_NEAR(RunUntil([&] { return siren->CurrentSirenClipIndex() == 0; }, 2), 1, 0.06);
}

TEST_F(SirenTest, StaysInertWithoutAnAIOrClips) {
    Park(1);
    Fit({OneSecond()});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has to have a `Vehicle` and/or a `Vehicle AI` component")));
    EXPECT_FALSE(siren->Awaken());

    // With an AI in place, the empty list is the one thing left to complain of. Fit hangs a second
    // bar on the car, and siren then refers to that one.
    cars[0]->Owner().AddComponent<IdleDriver>();
    cars[0]->Restart();
    Fit({});
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("for \"LightBar\" because the `Siren Clips` list is empty!")));
    EXPECT_FALSE(siren->Awaken());
}

TEST_F(SirenTest, FadesWithTheDistanceAsTheCarsOwnSoundsDo) {
    Park(1, Driven::ByAI);
    Fit({OneSecond()});
    Tap(Key::H);
    RunFrames(2);
    // Finds a source by how its object's name begins. If there is none, the test fails here and
    // the null reference stops it at the assertion below.
    const auto source = [&](std::string_view name) {
        for (const auto& found : host::Scene::FindComponents<host::AudioSource>())
            if (found->Owner().Name().starts_with(name))
                return found;
        ADD_FAILURE() << "no " << name;
        return host::Ref<host::AudioSource>();
    };
    const host::Ref<host::AudioSource> siren = source("siren");
    const host::Ref<host::AudioSource> engine = source("EngineAccel");
    ASSERT_TRUE(siren && engine);
    ASSERT_TRUE(siren->IsPlaying());
    // Twice or four times as far away, it sounds half or a quarter as loud, as the engine of a car does.
    for (const auto& [near, far] : {std::pair(18.0f, 72.0f), std::pair(30.0f, 60.0f)}) {
        // A ratio of two gains cancels each sound's own volume, so siren and engine can be
        // compared: 18 / 72 gives 0.25 and 30 / 60 gives 0.5.
        const float fall = siren->GainAt(far) / siren->GainAt(near);
        EXPECT_NEAR(fall, near / far, 0.01) << near << " and " << far << " m";
        EXPECT_NEAR(fall, engine->GainAt(far) / engine->GainAt(near), 0.01) << near << " and " << far << " m";
    }
}

} // namespace
