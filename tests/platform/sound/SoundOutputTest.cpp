/*
 * Records tones from the sound output in memory and measures the pitch, level, overtones and steps
 * of the recording. Tone starts a looping sine, Listen runs the world and updates the output after
 * each frame, and a test compares the Signal it gets with one taken under other settings or with a
 * computed value. The recording grows with the game clock, so a test can note a position in it and
 * later measure all that followed. The listener stays at the origin.
 */
#include "platform/sound/SoundOutput.h"

#include "host/audio/AudioFilters.h"
#include "host/audio/AudioScene.h"
#include "host/scene/Templates.h"
#include "host/scene/Time.h"
#include "platform/sound/OpenAl.h"
#include "support/Signal.h"
#include "support/WorldTest.h"

#include <optional>

namespace {

using namespace host;

constexpr int left = 0;
constexpr int right = 1;

class SoundOutputTest : public WorldTest {
protected:
    /// A looping tone at half of full scale, in front of the listener unless it is moved.
    Ref<AudioSource> Tone(float hertz) {
        Waveform waveform;
        // The clip lasts one second, so a whole number of hertz fills it with whole waves and the
        // loop joins without a step.
        for (int i = 0; i < waveform.sampleRate; ++i)
            waveform.samples.push_back(static_cast<std::int16_t>(16384 * std::sin(2.0 * pi * hertz * i / 44100)));
        const auto source = Make<AudioSource>();
        source->Transform().SetPosition({0, 0, 2});
        source->SetClip(Create<AudioClip>(waveform));
        source->SetLoop(true);
        source->SetSpatialBlend(1.0f);
        source->SetMinDistance(2.0f);
        source->SetMaxDistance(100.0f);
        source->Play();
        return source;
    }

    /// Runs half a second, and returns the later half of its left channel, when any change has settled.
    Signal Listen(const std::function<void()>& eachFrame = [] {}) {
        // 25 frames of 0.02 s make the half second. The output is updated after the world, so that
        // it hears what the frame changed.
        for (int frame = 0; frame < 25; ++frame) {
            eachFrame();
            RunFrames(1);
            output.Update();
        }
        return Last(left);
    }

    /// The largest change of the left channel's peak between neighbouring milliseconds since a frame of the recording.
    double LargestStep(std::size_t since) const {
        const Waveform& recording = output.Recording();
        // Blocks of one millisecond, 44 frames at 44100 Hz. A 400 Hz wave lasts 2.5 ms, so
        // wherever a block falls, its peak is at least about 95% of the tone's, and a steady tone
        // shows hardly any step.
        const std::size_t span = recording.sampleRate / 1000;
        double largest = 0.0;
        std::optional<double> previous;
        for (std::size_t frame = since; frame + span <= recording.FrameCount(); frame += span) {
            int peak = 0;
            for (std::size_t i = frame; i < frame + span; ++i)
                peak = std::max(peak, std::abs(int{recording.samples[i * recording.channels + left]}));
            // The first block has nothing before it to be compared with.
            if (previous)
                largest = std::max(largest, std::abs(peak / 32768.0 - *previous));
            previous = peak / 32768.0;
        }
        return largest;
    }

    // The last quarter of a second of one channel. At least that much must have been recorded, or
    // the start would be negative.
    Signal Last(int channel) const {
        const double end = output.Recording().Duration();
        return {output.Recording(), channel, end - 0.25, end};
    }

    platform::SoundOutput output{platform::SoundOutput::Target::Memory};
    Ref<AudioListener> listener = Make<AudioListener>();
};

TEST_F(SoundOutputTest, PitchFollowsTheSourceAndItsApproach) {
    const auto source = Tone(400);
    source->SetPitch(1.5f);
    EXPECT_NEAR(Listen().StrongestFrequency(300, 800), 600, 2);
    EXPECT_NEAR(output.Recording().Duration(), Time::PreciseNow(), 1e-4);

    source->SetPitch(1.0f);
    source->Transform().SetPosition({0, 0, 45});
    // The source comes nearer by 34.3 a second, a tenth of the speed of sound, which raises 400 Hz
    // to 400 / (1 - 0.1) = 444 Hz. It covers 17.15 in each Listen, so from 45 it ends at 10.7 and
    // never passes the listener. The first Listen lets the shift settle.
    const auto approach = [&] { source->Transform().Translate({0, 0, -34.3f * 0.02f}); };
    Listen(approach);
    EXPECT_NEAR(Listen(approach).StrongestFrequency(300, 800), 400 / 0.9, 3);
}

TEST_F(SoundOutputTest, SideFollowsTheListenersHeading) {
    Tone(400)->Transform().SetPosition({5, 0, 0});
    Listen();
    EXPECT_GT(Last(right).RootMeanSquare(), 3 * Last(left).RootMeanSquare());
    // Half a turn about the vertical axis puts the unmoved source on the other side.
    listener->Transform().SetEulerAngles({0, 180, 0});
    Listen();
    EXPECT_GT(Last(left).RootMeanSquare(), 3 * Last(right).RootMeanSquare());
}

TEST_F(SoundOutputTest, LevelFallsWithDistanceAndWithTheMixerGroup) {
    const auto source = Tone(400);
    source->Transform().SetPosition({0, 0, 10});
    const double atTen = Listen().RootMeanSquare();
    source->Transform().SetPosition({0, 0, 40});
    // Beyond the minimum distance of 2 the level goes as 2 / distance: 0.2 at 10 and 0.05 at 40, a
    // quarter. The group's 0.5 then halves it to an eighth.
    EXPECT_NEAR(Listen().RootMeanSquare() / atTen, 0.25, 0.02);
    source->SetMixerGroup(Create<AudioMixerGroup>(0.5f));
    EXPECT_NEAR(Listen().RootMeanSquare() / atTen, 0.125, 0.01);
    // Beyond the maximum distance of 100 the source must be silent, not just faint.
    source->Transform().SetPosition({0, 0, 111});
    EXPECT_LT(Listen().Peak(), 1e-3);
}

TEST_F(SoundOutputTest, LowPassOnTheSourceOrTheListenerMufflesHighTonesOnly) {
    const auto high = Tone(8000);
    Tone(200);
    const Signal open = Listen();
    // On the source the filter touches the 8000 Hz tone alone; on the listener it touches the
    // whole mix, so there the 200 Hz tone shows that low sounds pass. Each filter is destroyed
    // before the next is tried.
    for (SceneObject* filtered : {&high->Owner(), &listener->Owner()}) {
        const auto filter = filtered->AddComponent<AudioLowPassFilter>();
        filter->SetCutoffFrequency(2500);
        const Signal muffled = Listen();
        EXPECT_LT(muffled.AmplitudeAt(8000), 0.2 * open.AmplitudeAt(8000));
        EXPECT_GT(muffled.AmplitudeAt(200), 0.9 * open.AmplitudeAt(200));
        DestroyNow(filter);
    }
}

TEST_F(SoundOutputTest, DistortionAddsOvertonesAtAboutTheSameLevel) {
    const auto source = Tone(200);
    const Signal clean = Listen();
    source->Owner().AddComponent<AudioDistortionFilter>()->SetDistortionLevel(0.7f);
    const Signal rough = Listen();
    // 600 Hz is the third harmonic of 200 Hz, which a pure sine lacks and a bent one has.
    EXPECT_LT(clean.AmplitudeAt(600), 0.005 * clean.AmplitudeAt(200));
    EXPECT_GT(rough.AmplitudeAt(600), 0.03 * rough.AmplitudeAt(200));
    EXPECT_NEAR(rough.RootMeanSquare() / clean.RootMeanSquare(), 1.0, 0.35);
}

TEST_F(SoundOutputTest, SoundLingersOnlyInsideAReverbZone) {
    const auto source = Tone(400);
    const auto zone = Make<AudioReverbZone>();
    // Plays with the zone at a distance from the listener, stops the source, and returns the level
    // a quarter to half a second later, when only reverberation can still sound. The dry case runs
    // first, so no earlier tail can leak into it.
    const auto tailAt = [&](float zoneDistance) {
        zone->Transform().SetPosition({zoneDistance, 0, 0});
        source->Play();
        Listen();
        source->Stop();
        return Listen().RootMeanSquare();
    };
    EXPECT_LT(tailAt(16), 1e-4);
    EXPECT_GT(tailAt(9), 2e-3);
}

TEST_F(SoundOutputTest, SoundsStopAndResumeWithoutAStep) {
    struct Case {
        const char* name;
        std::function<void(Ref<AudioSource>)> stop, resume;
    };
    const auto away = [](Ref<AudioSource> source) { source->Transform().SetPosition({0, 0, 500}); };
    const auto back = [](Ref<AudioSource> source) { source->Transform().SetPosition({0, 0, 2}); };
    for (const Case& ending : std::vector<Case>{
             {"stopped", &AudioSource::Stop, &AudioSource::Play},
             {"paused", &AudioSource::Pause, &AudioSource::UnPause},
             {"out of hearing", away, back},
             {"started again", &AudioSource::Play, nullptr},
             {"destroyed", [this](Ref<AudioSource> source) { DestroyNow(source->Owner()); }, nullptr},
         }) {
        SCOPED_TRACE(ending.name);
        // Taken before the tone starts, so its onset is measured for steps as well.
        const std::size_t start = output.Recording().FrameCount();
        const auto source = Tone(400);
        // Paused or heard again, a loop goes on in the middle of a wave.
        RunFrames(7);
        const double level = Listen().Peak();
        ending.stop(source);
        Listen();
        // An empty function marks the endings that have nothing to resume.
        if (ending.resume) {
            ending.resume(source);
            Listen();
        }
        // Steps are judged against the tone's own level: a cut in full sound would come near 1,
        // while a fade spreads the fall over many blocks.
        EXPECT_LT(LargestStep(start) / level, 0.2);
        // The last case has already destroyed the object.
        if (source)
            DestroyNow(source->Owner());
    }
}

// A sound card mixes ahead in periods that may be longer than a frame, so a voice that is let go sounds on, silently,
// until 40 ms have been mixed since, whatever the frame rate. A recording mixes nothing while the game's clock stands
// still, and a voice stopped then would end in a step once the clock goes on.
TEST_F(SoundOutputTest, ALetGoVoiceSoundsOnFor40msOfMixAtEveryFrameRate) {
    constexpr double fade = 0.04; // s
    const auto sounding = [] {
        // Every voice is an OpenAL source, and a fading one still plays.
        int count = 0;
        // Finds the sources by probing low names; a name that is no source keeps the stopped state
        // and adds nothing.
        for (ALuint name = 1; name < 4096; ++name) {
            ALint state = AL_STOPPED;
            if (alIsSource(name))
                alGetSourcei(name, AL_SOURCE_STATE, &state);
            count += state == AL_PLAYING;
        }
        return count;
    };
    for (const int frozenFrames : {0, 20})
        for (const double frameRate : {30.0, 60.0, 144.0, 250.0, 500.0, 1000.0, 4000.0}) {
            SCOPED_TRACE(testing::Message() << frameRate << " frames a second, " << frozenFrames << " frozen");
            const auto source = Tone(400);
            Listen();
            ASSERT_EQ(sounding(), 1);
            source->Stop();
            const double stopped = output.Recording().Duration();
            for (int frame = 0; frame < frozenFrames; ++frame) {
                // A frame of zero length leaves the clock where it is, so the output is updated
                // but the recording does not grow.
                RunFrames(1, 0);
                output.Update();
            }
            EXPECT_EQ(sounding(), 1) << "while nothing is mixed";
            double mixedBefore = 0.0; // by the start of the update
            while (sounding() > 0 && mixedBefore < 1.0) {
                // Read before the frame, as the update can only go by what was mixed earlier. At
                // 30 frames a second the values are 0, 33.3 and 66.7 ms: the voice must outlast
                // the first two updates and may end in the third, below the bound of 73.3 ms. The
                // limit of one second ends the loop if the voice never does.
                mixedBefore = output.Recording().Duration() - stopped;
                RunFrames(1, 1 / frameRate);
                output.Update();
                if (mixedBefore < fade - 1e-6) {
                    ASSERT_EQ(sounding(), 1) << "stopped " << mixedBefore * 1000 << " ms into the fall";
                }
            }
            EXPECT_LT(mixedBefore, fade + 1 / frameRate + 1e-6) << "and no later than the update after";
            DestroyNow(source->Owner());
        }
}

TEST_F(SoundOutputTest, TheLoudestSourcesGetTheVoicesWhateverTheOthersHold) {
    // Pitches that are zero, negative, huge or not a number must not keep a voice from the tone
    // that starts last.
    for (const float pitch : {0.0f, -1.0f, 1e30f, std::nanf("")})
        Tone(100)->SetPitch(pitch);
    const auto faint = Tone(100);
    faint->SetVolume(0.01f);
    for (int i = 0; i < 100; ++i)
        Spawn(faint->Owner());
    Tone(1000);
    // The other sources play 100 Hz, so an amplitude at 1000 Hz can only come from the loud late
    // tone.
    EXPECT_GT(Listen().AmplitudeAt(1000), 0.1);
}

} // namespace
