#include "app/Recording.h"

#include "host/system/Console.h"
#include "host/system/Files.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// A recording of hours would go past the sizes of a WAV file. Where the file is full, the recording stops, with one
// warning, and the file holds what it took up to there, and nothing after it.
TEST(RecordingTest, StopsWithAWarningWhereTheFileIsFullAndStaysWhole) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "run.wav";
    std::vector<host::Console::Line> lines;
    const host::Console::Listener printing =
        host::Console::SetListener([&](const host::Console::Line& line) { lines.push_back(line); });

    constexpr std::size_t most = 1000; // frames
    host::Waveform rendered{{}, 2, 44100};
    {
        host::DraftFile draft(file, true);
        app::Recording recording(draft, rendered, most);
        for (std::int16_t part = 1; part <= 4; ++part) {
            const host::Waveform frames{std::vector<std::int16_t>(800, part), 2, 44100};
            recording.Write(frames);
            rendered.samples.insert(rendered.samples.end(), frames.samples.begin(), frames.samples.end());
        }
        recording.Finish();
        draft.Commit();
    }
    host::Console::SetListener(printing);

    const std::string bytes = host::ReadFile(file);
    EXPECT_EQ(bytes.size(), 44 + most * 4);
    const host::Waveform written = host::DecodeWav(bytes);
    rendered.samples.resize(most * 2);
    EXPECT_EQ(written.samples, rendered.samples);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, host::Console::Level::Warning);
    EXPECT_THAT(lines[0].text, HasSubstr("stops at 0:00:00, the most that a WAV file holds"));
}

} // namespace
