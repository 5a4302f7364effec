/*
 * Drives vehicles and checks which of their audio sources play, how loud and at what pitch, along
 * with how engine clips are chosen and named. Sources are read straight from the vehicle's sound
 * sheet or from the wheel's own sheet after some frames have run. Plays, Volume and Starts wrap
 * those reads, and Spawn and the driving calls come from the shared vehicle fixture. The last test
 * needs no vehicle and looks at the samples of the engine clips themselves.
 */
#include "vehicle/VehicleTest.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/audio/WheelSFXSheet.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "host/assets/Resources.h"
#include "host/audio/AudioListener.h"

#include <fmt/format.h>

namespace {

using namespace Trevant::Core;
using testing::ElementsAre;

class SoundTest : public VehicleTest {
protected:
    SoundTest() { Make<host::AudioListener>("Ears"); }

    // An empty handle counts as silent here, whereas Volume and Starts need a source that exists.
    static bool Plays(SFXSheet::Source source) { return source && source->source->IsPlaying(); }
    static float Volume(SFXSheet::Source source) { return source->source->Volume(); }

    /// How often a source starts within some seconds.
    unsigned Starts(SFXSheet::Source source, double seconds) {
        // The play count only grows, so the difference also catches starts that have already ended
        // when the time is up.
        const unsigned before = source->source->PlayCount();
        RunSeconds(seconds);
        return source->source->PlayCount() - before;
    }
};

TEST_F(SoundTest, TwoNeighbouringLayersFollowTheEngineThroughTheGears) {
    Spawn();
    StartEngine();
    Press(Key::W);
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames(1);
        int audible = 0;
        // Layers at zero volume may keep playing, so they are skipped rather than counted. The
        // pitch brings a recording to the current engine speed: a layer of 3000 rpm plays at 1.5
        // when the engine turns at 4500.
        for (const auto& layer : car->sfx->exhaustsAcceleration.sources) {
            if (!Plays(layer.instance) || Volume(layer.instance) == 0)
                continue;
            ++audible;
            ASSERT_FLOAT_EQ(layer.instance->source->Pitch(), car->stats.engineRPM / layer.rpm);
        }
        ASSERT_TRUE(audible == 1 || audible == 2) << audible << " layers at " << car->stats.engineRPM;
    }
    // The wind grows with speed up to 100 and then stays at full volume: 0.4 at a speed of 40, 1
    // at 130.
    EXPECT_FLOAT_EQ(Volume(car->sfx->wind), std::min(car->stats.currentSpeed / 100, 1.0f));

    Release(Key::W);
    car->stats.isEngineRunning = false;
    car->stats.fuelTank = 0;
    RunFrames(2);
    // The sources have to be disabled, not merely silent.
    for (const auto& layer : car->sfx->exhaustsAcceleration.sources)
        EXPECT_FALSE(layer.instance->source->Enabled());

    Spawn("ElectricSaloon", {20, 0, 0});
    // An electric vehicle has layers for its motor but none for an exhaust.
    EXPECT_FALSE(car->sfx->engineAcceleration.sources.empty());
    EXPECT_TRUE(car->sfx->exhaustsAcceleration.sources.empty());
}

TEST_F(SoundTest, ClipsArePickedEvenlyAndNamedByTheirLargestNumber) {
    // The largest finite number in a name is its engine speed: a_2_900 gives 900, and c_inf_4000
    // gives 4000 because inf is passed over. Names without a number do not appear in the result.
    for (const char* name : {"a_2_900", "b", "c_inf_4000", "d", "e", "f_1500.5"}) {
        const auto clip = host::Create<host::AudioClip>();
        clip->SetName(name);
        host::Resources::Register(fmt::format("Bank/{}", name), clip);
    }
    Settings().maxEngineSFXClips = 3;
    const auto speedIs = [](float rpm) { return testing::Field(&EngineLayers::CelerationClip::rpm, rpm); };
    // The picks come back ordered by speed, not by name, in which order 4000 would precede 1500.5.
    EXPECT_THAT(EngineLayers::PickClips("Bank"), ElementsAre(speedIs(900), speedIs(1500.5f), speedIs(4000)));
    Settings().maxEngineSFXClips = 0;
    EXPECT_THAT(EngineLayers::PickClips("Bank"), ElementsAre());
}

TEST_F(SoundTest, AnEngineWithoutClipsIsNamedAsAMissingClipIs) {
    // Only the folder name of the first engine is overwritten, with a folder that holds no clips.
    Load(*Settings().Engines()[0], R"({"audio": {"folderName": "Silent V8"}})");
    Spawn();
    EXPECT_TRUE(car->sfx->engineAcceleration.sources.empty());
    const std::string line = R"(Settings/TrevantSettings_Data.json: "engines[0].audio": the resource )";
    // Engine and exhaust are reported separately and in this order, each with the settings entry
    // that named the folder. The vehicle still spawns, just without layers.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr(line + R"("Audio/SFX/Engines/Silent V8/Engine" is missing)"),
                            testing::HasSubstr(line + R"("Audio/SFX/Engines/Silent V8/Exhaust")")));
}

TEST_F(SoundTest, ReversingBeepsInPlaceOfTheWhineAndIndicatorsTick) {
    Spawn();
    AccelerateTo(20);
    const auto whine = car->sfx->transmissionWhiningSources.at(0).instance;
    // The whine has to be heard going forwards first, or its silence in reverse would prove
    // nothing.
    EXPECT_TRUE(Plays(whine));
    Press(Key::S);
    RunUntil([&] { return Speed() < -5; }, 10);
    EXPECT_TRUE(Plays(car->sfx->reversing));
    EXPECT_FALSE(Plays(whine));

    Tap(Key::Z);
    // Ticks are counted as new starts of one source, one for each of the three seconds.
    EXPECT_EQ(Starts(car->sfx->indicator, 3), 3u);
}

TEST_F(SoundTest, OnlyAManualGearboxClicks) {
    EXPECT_FALSE(Spawn("ElectricSaloon").sfx->GearboxShiftUp());
    const auto click = Spawn("RallyCar", {20, 0, 0}).sfx->GearboxShiftUp();
    EXPECT_TRUE(Plays(click));
    // Half a second outlasts the click, after which its source is disabled.
    RunSeconds(0.5);
    EXPECT_FALSE(click->source->Enabled());
}

TEST_F(SoundTest, AnImpactBlendsItsThreeLevelsAtTheContact) {
    SFXSheet& sheet = *Spawn().sfx;
    sheet.WallImpact(10 * 10, {0, 1, 2});
    const auto& [low, medium, high] = sheet.impactSources.walls;
    // The volumes are weights that add up to 1: this impact lies between low and medium, so they
    // share 0.625 and 0.375. The high level is started too, at zero volume, so all three run
    // together.
    EXPECT_FLOAT_EQ(Volume(low[0]), 0.625f);
    EXPECT_FLOAT_EQ(Volume(medium[0]), 0.375f);
    EXPECT_FLOAT_EQ(Volume(high[0]), 0);
    EXPECT_TRUE(Plays(high[0]));
    EXPECT_LT(Distance(low[0]->Transform().Position(), {0, 1, 2}), 1e-4f);
}

TEST_F(SoundTest, TiresSoundOfTheirGroundAndPauseInTheAir) {
    Spawn();
    AccelerateTo(30);
    const auto& grounds = car->Wheels()[0]->Instance->sfx->groundSources;
    EXPECT_TRUE(Plays(grounds[0].rollSource));
    // There is a set of sources for each kind of ground, and the wheel rolls on the first kind
    // only.
    EXPECT_FALSE(Plays(grounds[1].rollSource));

    car->Wheels()[0]->Instance->DamageWheel();
    RunSeconds(0.3);
    EXPECT_TRUE(Plays(grounds[0].flatRollSource));
    EXPECT_FALSE(Plays(grounds[0].rollSource));

    // Falling 5 m takes about a second, so the wheel is still in the air three frames later.
    car->Transform().Translate({0, 5, 0});
    RunFrames(3);
    EXPECT_FALSE(Plays(grounds[0].flatRollSource));
}

TEST_F(SoundTest, RestartsLeaveTheSameSources) {
    for (const char* name : {"Coupe", "Trailer"}) {
        // The two vehicles stand 20 m apart, so they do not collide.
        const auto vehicle = content::SpawnVehicle(name, {name[0] == 'C' ? 0.0f : 20.0f, 0, 0}, 0);
        const auto count = [&] { return vehicle->GetComponentsInChildren<host::AudioSource>().size(); };
        const std::size_t before = count();
        vehicle->Restart();
        // The second restart has to clear what the first one built, not just what came with the
        // spawn.
        vehicle->Restart();
        EXPECT_EQ(count(), before) << name;
    }
}

TEST_F(SoundTest, EngineLoopsCloseWithoutAClick) {
    const auto clips = host::Resources::LoadAll<host::AudioClip>(Settings().EngineSFXFolderPath());
    // Without clips the loop below would pass without checking anything.
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        const auto& samples = clip->Data().samples;
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // A loop jumps from its last sample to its first. If that jump is no larger than the
        // largest step between neighbours inside the clip, it does not stand out as a click.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << host::Resources::PathOf(*clip);
    }
}

} // namespace
