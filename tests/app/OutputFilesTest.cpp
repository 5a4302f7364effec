#include "app/ProgramFixture.h"

#include "content/Grounds.h"
#include "content/ModelledResources.h"
#include "content/vehicles/Vehicles.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"

#include "host/audio/Wav.h"
#include "host/scene/Time.h"
#include "host/system/Files.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using host::ReadFile;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace {

class OutputFilesTest : public ProgramTest {
protected:
    /// Every file of the folder, by name, with its bytes; a link as where it leads.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path()))
            if (entry.is_symlink())
                files[entry.path().filename()] = "-> " + fs::read_symlink(entry.path()).string();
            else if (entry.is_regular_file())
                files[entry.path().filename()] = ReadFile(entry.path());
        return files;
    }

    /// Plays the run in a child process, with `meanwhile` called once it has started, and gives its exit status; -1
    /// when it had not ended 10 s after it, and was killed. `asUser` is called in the child before the run.
    int RunInChild(
        const std::vector<std::string>& arguments, const std::function<void(pid_t)>& meanwhile,
        const std::function<void()>& asUser = [] {}) {
        const pid_t child = fork();
        if (child == 0) {
            asUser();
            _exit(Run(arguments));
        }
        if (child < 0)
            return -1;
        meanwhile(child);
        int status = 0;
        for (int tries = 0; tries < 1000; ++tries) {
            if (waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }

    /// Waits up to a minute for a file to be there.
    static bool AwaitFile(const fs::path& file) {
        for (int tries = 0; tries < 6000 && !fs::exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(file);
    }
};

TEST_F(OutputFilesTest, OutputThatIsAnInputOrAnotherOutputIsRefusedBeforeTheRun) {
    struct Case {
        std::string script;
        std::vector<std::string> arguments;
        std::string one, other;
    };
    const std::string resources = folder.Write("resources/Settings/Tuning.json", "{}").parent_path().parent_path();
    const std::string settings = resources + "/Settings/Tuning.json";
    const std::string preferences = folder.Write("data/Preferences/Volume.json", "0.5");
    const std::string script = PathOf("script.txt");
    fs::create_symlink(script, PathOf("link.csv"));
    fs::create_hard_link(folder.Write("settings.json", "{}"), PathOf("alias.json"));
    const std::string twice = PathOf("twice.png");
    // The run reads through a link to a folder, and so does the check; a link back up is followed once.
    const std::string linked = PathOf("linked");
    fs::create_directory(linked);
    fs::create_directory_symlink(resources + "/Settings", linked + "/Settings");
    fs::create_directory_symlink(linked, linked + "/Loop");
    const std::string linkedSettings = linked + "/Settings/Tuning.json";
    for (const Case& bad : std::vector<Case>{
             {"", {"--resources", resources, "--telemetry", settings}, "--telemetry", "the resource " + settings},
             {"",
              {"--resources", linked, "--telemetry", linkedSettings},
              "--telemetry",
              "the resource " + linkedSettings},
             {"", {"--telemetry", script}, "--telemetry", "--inputs " + script},
             {"", {"--screenshot", PathOf("link.csv")}, "--screenshot", "--inputs " + script},
             {"", {"--record-audio", preferences}, "--record-audio", "the data file " + preferences},
             {"",
              {"--screenshot", PathOf("data/trevant.log")},
              "--screenshot",
              "the log " + PathOf("data/trevant.log")},
             {"",
              {"--telemetry", PathOf("run"), "--record-audio", PathOf("data/../run")},
              "--telemetry",
              "--record-audio"},
             {"",
              {"--record-audio", PathOf("settings.json"), "--telemetry", PathOf("alias.json")},
              "--record-audio",
              "--telemetry"},
             {"1 screenshot " + script, {}, "script.txt:1 screenshot", "--inputs " + script},
             {"1 screenshot " + twice, {"--screenshot", twice}, "--screenshot", "script.txt:1 screenshot"},
             {"1 screenshot " + twice + "\n2 screenshot " + twice,
              {},
              "script.txt:1 screenshot",
              "script.txt:2 screenshot"},
         }) {
        SCOPED_TRACE(testing::PrintToString(bad.arguments) + bad.script);
        folder.Write("script.txt", bad.script);
        const auto before = Files();
        std::vector<std::string> arguments{"--headless", "--inputs", script};
        arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_THAT(errors, AllOf(HasSubstr(bad.one), HasSubstr(bad.other), HasSubstr(" are the same file")));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_TRUE(Files() == before);
    }

    // Outputs thrown away together spoil nothing.
    folder.Write("script.txt", "");
    EXPECT_EQ(Run({"--headless", "--inputs", script, "--telemetry", "/dev/null", "--record-audio", "/dev/null"}), 0)
        << errors;
}

TEST_F(OutputFilesTest, FailedRunLeavesTheOldOutputsAsTheyWere) {
    folder.Write("run.csv", "old rows");
    folder.Write("run.wav", "old sound");
    folder.Write("mid.png", "old picture");
    folder.Write("elsewhere.png", "not an output");
    fs::create_symlink(PathOf("elsewhere.png"), PathOf("last.png"));
    const std::string shot = "0.1 screenshot " + PathOf("mid.png");
    const std::string script = PathOf("script.txt");
    const std::vector<std::string> outputs{
        "--headless",  "--inputs",        script,           "--seconds",      "0.3", "--size", "16x16",
        "--telemetry", PathOf("run.csv"), "--record-audio", PathOf("run.wav")};

    struct Failure {
        std::string script;
        std::string last; // picture
        std::string complaint;
    };
    for (const Failure& failure : std::vector<Failure>{
             // The folder of the last picture goes while the run plays.
             {shot, PathOf("gone/last.png"),
              fmt::format("Cannot write the picture {}: No such file or directory", PathOf("gone/last.png"))},
             // Everything could be written, but the run logged an error.
             {shot + "\n0.2 click Missing Button", PathOf("last.png"), "The run logged 1 error"},
         }) {
        SCOPED_TRACE(failure.complaint);
        folder.Write("script.txt", failure.script);
        fs::create_directory(PathOf("gone"));
        onFrame = [&] { fs::remove(PathOf("gone")); };
        const auto before = Files();
        std::vector<std::string> failing = outputs;
        failing.insert(failing.end(), {"--screenshot", failure.last});
        EXPECT_EQ(Run(failing), 1);
        EXPECT_THAT(errors, HasSubstr(failure.complaint));
        EXPECT_TRUE(Files() == before) << "neither the old files touched, nor drafts left behind";
    }

    // A link is replaced, and what it led to is left alone.
    onFrame = nullptr;
    folder.Write("script.txt", shot);
    const auto before = Files();
    std::vector<std::string> passing = outputs;
    passing.insert(passing.end(), {"--screenshot", PathOf("last.png")});
    EXPECT_EQ(Run(passing), 0) << errors;
    const auto after = Files();
    EXPECT_THAT(after.at("run.csv"), StartsWith("time,"));
    EXPECT_THAT(after.at("run.wav"), StartsWith("RIFF"));
    EXPECT_THAT(after.at("mid.png"), StartsWith("\x89PNG"));
    EXPECT_THAT(after.at("last.png"), StartsWith("\x89PNG"));
    EXPECT_EQ(after.at("elsewhere.png"), "not an output");
    EXPECT_EQ(after.size(), before.size());
}

/// The run plays in a child process, which is stopped as a user would stop it.
TEST_F(OutputFilesTest, InterruptedRunEndsWithItsOutputsWhole) {
    const std::string started = PathOf("started");
    onFrame = [&] {
        if (host::Time::FrameCount() == 1) {
            content::RegisterResources();
            Trevant::ToolkitSettings::LoadData();
            content::AddSlab(*host::SceneObject::Create("Ground"), {-500, -500, 1000, 1000});
            Trevant::VehicleManager::GetOrCreateInstance()->SetPlayerTarget(content::SpawnVehicle("Coupe"));
        } else if (host::Time::FrameCount() == 20) {
            host::WriteFile(started, "");
        }
    };
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
        _exit(Run({"--headless", "--seconds", "100000", "--size", "32x32", "--telemetry", PathOf("run.csv"),
                   "--record-audio", PathOf("run.wav"), "--screenshot", PathOf("last.png")}));

    for (int tries = 0; tries < 6000 && !fs::exists(started); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 130);

    // A whole row for each step, up to the last.
    const std::string telemetry = ReadFile(PathOf("run.csv"));
    EXPECT_TRUE(telemetry.ends_with('\n'));
    std::istringstream rows(telemetry);
    std::string row;
    std::getline(rows, row);
    int steps = 0;
    while (std::getline(rows, row)) {
        ++steps;
        ASSERT_THAT(row, StartsWith(fmt::format("{:.2f},Coupe,", steps * host::Time::stepDuration)));
    }
    EXPECT_GE(steps, 16);
    // The sound runs on to the end of the frame, which lies less than a step after the last.
    const double lastStep = steps * host::Time::stepDuration;
    EXPECT_NEAR(host::DecodeWav(ReadFile(PathOf("run.wav"))).Duration(), lastStep + 0.01, 0.0101);
    EXPECT_THAT(ReadFile(PathOf("last.png")), StartsWith("\x89PNG"));
}

// A pipe that nobody reads holds the run in its open, as it would any writer, until a signal ends it there. A signal
// that comes before, in the frame that opens the pipe, ends it as well; but a reader that waits at the pipe then still
// gets the picture, as with any other output at a signal.
TEST_F(OutputFilesTest, SignalEndsARunThatWaitsForAPipeToBeRead) {
    const std::string pipe = PathOf("pipe.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string script = folder.Write("script.txt", "0.1 screenshot " + pipe);
    const std::string started = PathOf("started");
    struct Case {
        bool inTheOpen; // the signal comes while the open waits, rather than before it
        bool read;      // somebody waits at the pipe to read it
    };
    for (const auto [inTheOpen, read] : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << (inTheOpen ? "in the open" : "before it") << (read ? ", read" : ""));
        fs::remove(started);
        fs::remove(PathOf("run.csv"));
        // The frame of the screenshot, at 0.1 s: a slow machine may take longer than the wait below to get there.
        onFrame = [&] {
            if (host::Time::FrameCount() != 6)
                return;
            host::WriteFile(started, "");
            if (!inTheOpen)
                kill(getpid(), SIGINT);
        };
        std::string picture;
        std::thread reader;
        const int status = RunInChild({"--headless", "--size", "8x8", "--seconds", "100000", "--inputs", script,
                                       "--telemetry", PathOf("run.csv")},
                                      [&](pid_t child) {
                                          if (read)
                                              reader = std::thread([&] { picture = ReadFile(pipe); });
                                          ASSERT_TRUE(AwaitFile(started));
                                          if (!inTheOpen)
                                              return;
                                          // Well past the screenshot, whose open then waits.
                                          std::this_thread::sleep_for(std::chrono::milliseconds(500));
                                          kill(child, SIGINT);
                                      });
        if (reader.joinable()) {
            // A reader still waiting for a writer that never came is let go.
            if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                ::close(writer);
            reader.join();
        }
        EXPECT_EQ(status, 130);
        // The rest of the outputs are written as at any other signal.
        EXPECT_THAT(ReadFile(PathOf("run.csv")), StartsWith("time,"));
        if (read) {
            EXPECT_THAT(picture, StartsWith("\x89PNG"));
        }
    }
}

TEST_F(OutputFilesTest, NameThatTheFolderTakesIsWrittenAndALongerOneRefusedBeforeTheRun) {
    int frames = 0;
    onFrame = [&] { ++frames; };
    const std::vector<std::string> options{"--headless", "--size", "8x8", "--seconds", "0.1"};
    // A draft's name is longer than its target's, but must still fit. Two-byte characters make a shortened name cut
    // between them.
    std::string accented = "x";
    for (int each = 0; each < 125; ++each)
        accented += "\u00e9";
    for (const std::string& name : {std::string(251, 'x') + ".png", accented + ".png"}) {
        ASSERT_EQ(name.size(), 255u);
        const std::string picture = PathOf(name);
        SCOPED_TRACE(name);
        for (const std::string_view kind : {"--screenshot", "--record-audio"}) {
            std::vector<std::string> arguments = options;
            arguments.insert(arguments.end(), {std::string(kind), picture});
            EXPECT_EQ(Run(arguments), 0) << errors;
            EXPECT_TRUE(fs::exists(picture));
            fs::remove(picture);
        }
    }

    frames = 0;
    const std::string tooLong = PathOf(std::string(256, 'x'));
    for (const std::string_view kind : {"--screenshot", "--record-audio", "--telemetry"}) {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {std::string(kind), tooLong});
        EXPECT_EQ(Run(arguments), 1);
        EXPECT_THAT(errors, HasSubstr(fmt::format("{}: File name too long", tooLong)));
    }
    EXPECT_EQ(frames, 0);
}

// A long recording would fill the memory if it were kept until the end.
TEST_F(OutputFilesTest, RecordingIsWrittenToItsDraftAsItGoes) {
    std::uintmax_t drafted = 0;
    onFrame = [&] {
        if (host::Time::FrameCount() != 60)
            return;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with(".run.wav."))
                drafted = entry.file_size();
    };
    EXPECT_EQ(Run({"--headless", "--seconds", "2", "--record-audio", PathOf("run.wav")}), 0) << errors;
    // A second of sound is 176,400 bytes, and the draft holds back no more than a chunk of 64 kB.
    EXPECT_GT(drafted, 176'400 - 65'536);
    EXPECT_NEAR(host::DecodeWav(ReadFile(PathOf("run.wav"))).Duration(), 2.0, 0.02);
}

// A file with another name, or in a folder that takes no draft, is written over where it is rather than replaced.
TEST_F(OutputFilesTest, FileThatMustKeepItsNodeIsWrittenInPlace) {
    folder.Write("run.csv", "old rows");
    fs::create_hard_link(PathOf("run.csv"), PathOf("alias.csv"));
    EXPECT_EQ(Run({"--headless", "--seconds", "0.1", "--telemetry", PathOf("run.csv")}), 0) << errors;
    EXPECT_THAT(ReadFile(PathOf("alias.csv")), StartsWith("time,"));
    EXPECT_EQ(ReadFile(PathOf("alias.csv")), ReadFile(PathOf("run.csv")));
    EXPECT_EQ(fs::hard_link_count(PathOf("run.csv")), 2);

    // Permissions do not bind the superuser: as one, the run plays as nobody's user.
    constexpr uid_t nobody = 65534;
    const bool superuser = geteuid() == 0;
    const std::string locked = PathOf("locked");
    const std::string data = PathOf("data");
    folder.Write("locked/run.csv", "old rows");
    folder.Write("locked/run.wav", "old sound");
    fs::create_directories(data);
    if (superuser) {
        fs::permissions(folder.Path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
        for (const std::string& own : {data, locked + "/run.csv", locked + "/run.wav"})
            ASSERT_EQ(chown(own.c_str(), nobody, nobody), 0);
    }
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int status = RunInChild(
        {"--headless", "--seconds", "0.1", "--telemetry", locked + "/run.csv", "--record-audio", locked + "/run.wav"},
        [](pid_t) {},
        [&] {
            if (superuser && (setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(77);
        });
    fs::permissions(locked, fs::perms::owner_all);
    if (status == 77)
        GTEST_SKIP() << "the run cannot be played as a user whom permissions bind";
    EXPECT_EQ(status, 0);
    EXPECT_THAT(ReadFile(locked + "/run.csv"), StartsWith("time,"));
    EXPECT_THAT(ReadFile(locked + "/run.wav"), StartsWith("RIFF"));
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 2);
}

} // namespace
