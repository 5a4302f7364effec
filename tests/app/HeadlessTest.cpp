/*
 * Runs the whole program through the fixture's `Run` and checks what comes out: the exit status,
 * the error text, the files, and what `onFrame` sees while frames pass. In these tests 0 means
 * success, 1 a file that cannot be used or an error logged on the way, and 2 arguments or a script
 * that cannot be accepted.
 */
#include "app/ProgramFixture.h"
#include "host/audio/Wav.h"
#include "host/input/Devices.h"
#include "host/scene/Time.h"
#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Files.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class HeadlessTest : public ProgramTest {
protected:
    int RunScript(std::string_view script, std::vector<std::string> arguments = {}) {
        // `--headless` is added here, so a caller must not pass it as well: an option given twice
        // is an error. The fixed file name is what the tests look for in messages.
        arguments.insert(arguments.end(), {"--headless", "--inputs", folder.Write("script.txt", script)});
        return Run(arguments);
    }

    void ExpectOneErrorLine(const std::string& part) const {
        EXPECT_THAT(errors, HasSubstr(part));
        // Counts the line ends in the whole error output, so a second message fails the test as
        // surely as a missing one. The loops below rely on `errors` holding the last run alone.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
};

TEST_F(HeadlessTest, HelpExplainsTheOptionsAndNamesTheScenes) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(output, AllOf(HasSubstr("--record-audio FILE"), HasSubstr("fixture, void"), HasSubstr("SECONDS pad")));
}

TEST_F(HeadlessTest, RunsForItsSecondsAtItsFrameRate) {
    int frames = 0;
    bool mobile = false;
    // Overwritten in each frame, so after a run both variables hold what its last frame saw. The
    // hook stays in place for the second run.
    onFrame = [&] {
        frames = Time::FrameCount();
        mobile = Application::IsMobile();
    };
    EXPECT_EQ(Run({"--headless", "--seconds", "2", "--telemetry", PathOf("run.csv")}), 0) << errors;
    // No `--fps` is given, so 120 frames in 2 seconds stand for a default rate of 60.
    EXPECT_EQ(frames, 120);
    EXPECT_FALSE(mobile);
    EXPECT_THAT(ReadFile(PathOf("run.csv")), testing::StartsWith("time"));

    EXPECT_EQ(Run({"--headless", "--seconds", "600", "--fps", "7", "--touch"}), 0) << errors;
    // 600 seconds at 7 frames each; the 120 frames of the run before are not in it, as the count
    // starts anew.
    EXPECT_EQ(frames, 4200);
    EXPECT_TRUE(mobile);
}

// A process forked after a run has none of the run's threads, so a run must leave none behind for the child's own
// run to wait on.
TEST_F(HeadlessTest, ARunLeavesNoThreadBehind) {
    namespace fs = std::filesystem;
    // The system lists each thread of this process as one entry of that directory.
    const auto threads = [] { return std::distance(fs::directory_iterator("/proc/self/task"), {}); };
    // Compared with the count before the run rather than with 1, so threads that the test program
    // already had do not matter.
    const auto before = threads();
    EXPECT_EQ(Run({"--headless", "--seconds", "0.1", "--size", "16x16", "--screenshot", PathOf("last.png"),
                   "--record-audio", PathOf("run.wav")}),
              0)
        << errors;
    // A joined thread may still be listed for a moment while the system takes it down after waking the join.
    for (int wait = 0; wait < 200 && threads() != before; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above gives up after 200 waits of 10 ms, about 2 seconds; a thread that is still
    // there then fails the test.
    EXPECT_EQ(threads(), before);
}

TEST_F(HeadlessTest, ScriptReachesTheDevicesOnTime) {
    std::vector<std::string> frames;
    onFrame = [&] {
        Devices& devices = Devices::Current();
        std::string touches;
        for (const Touch& touch : devices.Touchscreen().Touches())
            touches += fmt::format(" {},{}", touch.position.x, touch.position.y);
        // One line for each frame: the shift key, the stick, the clicks so far, then the position
        // of each touch.
        frames.push_back(fmt::format("{} {} {}{}", devices.Keyboard()[Key::LeftShift].Value(),
                                     (*devices.Gamepads()[0])[GamepadControl::LeftStickLeft].Value(), clicks, touches));
    };
    // Also covers an empty line, a tab as separator, a comment after a command, a button name with
    // a space and a last line without a line end.
    const char* script = "\xEF\xBB\xBF# A byte-order mark, a comment, and a line end of another system\r\n"
                         "0 key LeftShift down\r\n"
                         "\n"
                         "0.1\tpad LeftStickLeft 0.75  # steer\n"
                         "0.1 touch 4 down 0.25 0.5\n"
                         "0.15 touch 4 move 0.5 0.25\n"
                         "0.3 touch 4 up 0.5 0.25\n"
                         "0.3 key LeftShift up\n"
                         "0.4 click Big Button";
    EXPECT_EQ(RunScript(script, {"--fps", "10", "--size", "640x360"}), 0) << errors;
    // Frames are 0.1 s apart, so the move at 0.15 shows in the third. Touches are given as
    // fractions of the screen: 0.25 and 0.5 of 640x360 are 160,180. A released touch is still
    // listed in the frame of its release. The click appears as a touch at 320,330 and is counted
    // one frame later.
    EXPECT_THAT(frames, ElementsAre("1 0 0", "1 0.75 0 160,180", "1 0.75 0 320,90", "0 0.75 0 320,90",
                                    "0 0.75 0 320,330", "0 0.75 1 320,330"));
}

TEST_F(HeadlessTest, SameSeedAndScriptGiveTheSameFiles) {
    const auto files = [&](const std::string& seed) {
        // The file name has a space in it, which the script must take as part of the path.
        const std::string script = fmt::format("0 click Toggle\n0.1 screenshot {}\n", PathOf("mid way.png"));
        EXPECT_EQ(RunScript(script, {"--seed", seed, "--size", "320x200", "--seconds", "0.2", "--screenshot",
                                     PathOf("last.png"), "--record-audio", PathOf("run.wav")}),
                  0)
            << errors;
        return std::vector{ReadFile(PathOf("last.png")), ReadFile(PathOf("mid way.png")), ReadFile(PathOf("run.wav"))};
    };
    const auto first = files("5");
    // Compared inside `EXPECT_TRUE`, so that a failure does not print the bytes of three files.
    EXPECT_TRUE(files("5") == first);
    // Another seed has to change at least one of the files, not each of them.
    EXPECT_FALSE(files("6") == first);
    // A PNG has its width and height at byte 16, four bytes each with the highest first: 0x140 is
    // 320 and 0xc8 is 200. The length of 8 is spelled out because the literal contains zero bytes,
    // which would otherwise end the string.
    EXPECT_EQ(first[0].substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xc8", 8)) << "the PNG's width and height";
    EXPECT_NEAR(DecodeWav(first[2]).Duration(), 0.2, 1e-4);
}

TEST_F(HeadlessTest, BadArgumentsGiveTheirStatusAndOneLine) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const std::string file = folder.Write("file", "");
    const std::string nowhere = PathOf("nowhere/file");
    // Each case is copied, as the loop adds an argument to it.
    for (Case bad : std::vector<Case>{
             {{"--turbo"}, 2, "--turbo"},
             {{"--seed"}, 2, "--seed"},
             {{"--seed", "1.5"}, 2, "--seed"},
             {{"--size", "640"}, 2, "--size"},
             {{"--size", "0x10"}, 2, "--size"},
             {{"--size", "99999999999x10"}, 2, "--size"},
             {{"--seconds", "nan"}, 2, "--seconds"},
             {{"--seconds", "-1"}, 2, "--seconds"},
             {{"--seconds", "1e300"}, 2, "--seconds"},
             {{"--fps", "0"}, 2, "--fps"},
             {{"--scene", "moon"}, 2, "fixture, void"},
             {{"--inputs", nowhere}, 1, nowhere},
             {{"--inputs", folder.Path()}, 1, folder.Path()},
             {{"--inputs", "/dev/zero"}, 2, "/dev/zero is longer than"},
             {{"--resources", nowhere}, 1, nowhere},
             {{"--data", file}, 1, file},
             {{"--screenshot", nowhere}, 1, nowhere},
             {{"--screenshot", folder.Path()}, 1, "picture " + folder.Path().string() + ": Is a directory"},
             {{"--screenshot", "/dev/full", "--size", "8x8"}, 1, "picture /dev/full: No space left on device"},
             {{"--record-audio", nowhere}, 1, nowhere},
             {{"--telemetry", nowhere}, 1, nowhere},
             {{"--telemetry", "/dev/full"}, 1, "telemetry /dev/full: No space left on device"},
             // Only one of the two would be obeyed.
             {{"--telemetry", PathOf("a.csv"), "--telemetry", PathOf("b.csv")},
              2,
              "--telemetry is given more than once"},
             {{"--headless"}, 2, "--headless is given more than once"},
         }) {
        SCOPED_TRACE(testing::PrintToString(bad.arguments));
        // This is the first `--headless` of each case, which makes the one in the last case a
        // repetition.
        bad.arguments.insert(bad.arguments.begin(), "--headless");
        EXPECT_EQ(Run(bad.arguments), bad.status);
        ExpectOneErrorLine(bad.message);
    }
}

TEST_F(HeadlessTest, MalformedScriptIsNamedWithItsLine) {
    // `0.5 key W up` is well formed by itself; it fails because it comes after a line for second
    // 1.
    for (const std::string line :
         {"soon key W down", "0.5 key W up", "inf key W up", "2", "2 jump", "2 key Warp down", "2 key None down",
          "2 key W", "2 key W down hard", "2 pad Throttle 1", "2 pad LeftTrigger 1.5", "2 pad LeftTrigger nan",
          "2 touch one down 0 0", "2 touch 1 hover 0 0", "2 touch 1 down 0.5 2", "2 click", "2 screenshot # none",
          "1e300 key W up"}) {
        SCOPED_TRACE(line);
        // The bad line is the third, after a valid one and an empty one, so the expected number
        // also shows that empty lines are counted.
        EXPECT_EQ(RunScript("1 key W down\n\n" + line), 2);
        ExpectOneErrorLine("script.txt:3: ");
    }
}

TEST_F(HeadlessTest, LoggedErrorFailsTheRunWithoutEndingIt) {
    // The click that finds no button logs an error with its script line. The later click still has
    // to arrive, and only the exit status tells of the failure.
    EXPECT_EQ(RunScript("0 click Ghost\n0.1 click Big Button"), 1);
    EXPECT_THAT(errors, AllOf(HasSubstr("script.txt:1: "), HasSubstr("Ghost"), HasSubstr("logged 1 error")));
    EXPECT_EQ(clicks, 1);

    onFrame = [] { Console::Warning("<b>Low</b> fuel"); };
    // A warning leaves the status at 0, and its markup is gone from the printed line.
    EXPECT_EQ(Run({"--headless"}), 0);
    ExpectOneErrorLine("Low fuel");
}

} // namespace
