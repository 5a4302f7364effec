/*
 * Plays a clip of one second under game time and checks when it ends and what pausing, disabling
 * and an empty clip do to it, then loads a folder of encoded clips.
 */
#include "host/audio/AudioSource.h"

#include "host/assets/Resources.h"
#include "support/WorldTest.h"

namespace {

using namespace host;

class AudioSourceTest : public WorldTest {
protected:
    AudioSourceTest() {
        // Playback then starts only where a test asks for it.
        source->SetPlayOnAwake(false);
        source->SetClip(Create<AudioClip>(oneSecond));
    }

    const Waveform oneSecond{std::vector<std::int16_t>(8000, 7), 1, 8000};
    Ref<AudioSource> source = Make<AudioSource>();
};

TEST_F(AudioSourceTest, PlaybackEndsWithTheClipOnGameTime) {
    const auto playingTime = [&] { return RunUntil([&] { return !source->IsPlaying(); }, 5); };
    source->SetPitch(2.0f);
    source->PlayDelayed(0.3f);
    // 0.3 s of delay, which counts as playing, and 1 s at double pitch: 0.3 + 0.5 = 0.8.
    EXPECT_NEAR(playingTime(), 0.8, 0.041);

    source->SetLoop(true);
    source->Play();
    // RunUntil gives infinity when its time runs out first.
    EXPECT_EQ(playingTime(), infinity);

    source->SetClip({});
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsUnlessPaused) {
    source->Play();
    RunSeconds(0.4);
    source->Pause();
    source->SetEnabled(false);
    RunSeconds(1);
    source->SetEnabled(true);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // The second spent disabled has not moved the position.
    EXPECT_NEAR(source->Position(), 0.4f, 1e-4f);

    // This time it was playing, so disabling stopped it and UnPause finds nothing to resume.
    source->SetEnabled(false);
    source->SetEnabled(true);
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AFolderLoadsInOrderAndNamesItsDamagedFile) {
    UseEmptyResources();
    const std::string file = EncodeWav(oneSecond);
    // Written out of order, so that the order below has to come from the names.
    WriteResource("Engine/b_2000.wav", file);
    WriteResource("Engine/a_1000.wav", file);
    WriteResource("Engine/cut.wav", file.substr(0, file.size() / 2));
    // Its folder's name only begins with "Engine", so it must stay out.
    WriteResource("Engines/other.wav", file);

    const auto clips = Resources::LoadAll<AudioClip>("Engine");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->Name(), "a_1000");
    EXPECT_EQ(clips[1]->Data().samples, oneSecond.samples);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Engine/cut.wav")));
}

} // namespace
