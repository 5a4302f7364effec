/*
 * Plays the shipped scenes through app::RunProgram without a window and judges each run by its
 * exit status, its console lines and the files it writes. The fixture's Run adds the common
 * options, while a console listener gathers complaints for the test to check at its end. The
 * driving tests feed in an input script and then read the telemetry back, one row per vehicle and
 * physics step, by column position. The last two tests point `resources` at a private copy, spoil
 * one file at a time and expect a failed run that names the file.
 */
#include "app/Program.h"

#include "content/scenes/Scenes.h"

#include "host/math/Random.h"
#include "host/math/Scalar.h"
#include "host/system/Console.h"
#include "host/system/Files.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using app::ExitStatus;
using host::Console;
using host::Random;
using testing::ElementsAre;

/// Runs the real program on the real scenes.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        // Keeps warnings, errors and whatever else is not Info, and also the Info lines that speak
        // of possible issues, so an empty list means a quiet run.
        Console::SetListener([this](const Console::Line& line) {
            if (line.level != Console::Level::Info || line.text.find("might have some issues") != std::string::npos)
                complaints.push_back(Console::Format(line));
        });
    }
    // The listener holds `this`, so it is taken off here, before `complaints` is destroyed.
    ~SceneTest() override { Console::SetListener({}); }

    ExitStatus Run(std::string_view scene, std::vector<std::string> arguments, int seed = 7) {
        // These are appended without a look at what the test passed, so a test should leave them
        // out of its own list. The data folder is the same for each run within a test, so a later
        // run finds what an earlier one left there.
        arguments.insert(arguments.end(), {"--headless", "--scene", std::string(scene), "--seed", std::to_string(seed),
                                           "--data", folder.Path() / "data", "--resources", resources});
        return app::RunProgram(arguments, content::Scenes());
    }

    // The name need not be that of a scene: "touch-city" is a script that is played on "city".
    static fs::path ScriptOf(std::string_view scene) {
        return SourceFolder() / fmt::format("tests/app/scripts/{}.txt", scene);
    }

    TemporaryFolder folder;
    // Not const, because the tests that damage files swap in the path of a copy.
    fs::path resources = BuildFolder() / "resources";
    std::vector<std::string> complaints;
};

// The parameter is an index into content::Scenes(), not a name.
class EverySceneTest : public SceneTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(EverySceneTest, PlaysItsScriptWithoutComplaint) {
    const std::string_view scene = content::Scenes()[GetParam()].name;
    // The script is found by the scene's own name, so a scene added to the list is tested at once
    // and needs a script file called after it.
    EXPECT_EQ(Run(scene, {"--inputs", ScriptOf(scene), "--fps", "30", "--size", "320x180", "--screenshot",
                          folder.Path() / "last.png", "--record-audio", folder.Path() / "sound.wav"}),
              ExitStatus::Success);
    EXPECT_THAT(complaints, ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EverySceneTest, testing::Range<std::size_t>(0, content::Scenes().size()),
                         [](const auto& info) {
                             std::string name(content::Scenes()[info.param].name);
                             // Google Test takes only letters, digits and underscores in these
                             // names, so "proving-ground" becomes "provingground". Two scenes that
                             // differ only by hyphens would clash.
                             std::erase(name, '-');
                             return name;
                         });

// The script's thumbs slide between the two pedals and the two arrows without lifting; each slide must reach the
// player's car in the first step of the frame after it, on a small screen and on large ones.
TEST_F(SceneTest, ACityDrivenByTouchAnswersASlidingThumbAtOnce) {
    // Has to agree with the --fps given below, as `step` has to agree with the physics step of the
    // telemetry.
    constexpr double frame = 1.0 / 30;
    constexpr double step = 0.02;
    const struct {
        double time;
        float throttle, brake, steer;
    } slides[] = {{0.2, 1, 0, 0}, {3.0, 0, 1, 0}, {4.5, 1, 0, 0}, {5.0, 1, 0, 1}, {5.5, 1, 0, -1}};
    for (const char* size : {"800x480", "1280x720", "1920x1080"}) {
        SCOPED_TRACE(size);
        const fs::path file = folder.Path() / "telemetry.csv";
        ASSERT_EQ(Run("city", {"--touch", "--fps", "30", "--size", size, "--seconds", "6", "--inputs",
                               ScriptOf("touch-city"), "--telemetry", file}),
                  ExitStatus::Success);

        std::istringstream rows(host::ReadFile(file));
        std::string row;
        std::getline(rows, row);
        // The rows are read once, front to back, so the slides must stand in order of time.
        for (const auto& slide : slides) {
            // The slide at 3.0 s is due at 3.0 + 0.033 + 0.02 = 3.053 s. With rows 0.02 s apart,
            // the one at 3.04 is passed over and the one at 3.06 is judged.
            const double due = slide.time + frame + step;
            float time = 0, throttle = 0, brake = 0, steer = 0;
            char vehicle[32] = {};
            do {
                ASSERT_TRUE(std::getline(rows, row)) << "nothing at " << due << " s";
                // Reads the time and the vehicle, skips six numbers and one text column, then
                // reads the three inputs. The width of 31 leaves room in `vehicle` for the closing
                // zero. A new telemetry column before these needs a change here and in the other
                // sscanf calls.
                std::sscanf(row.c_str(), "%f,%31[^,],%*f,%*f,%*f,%*f,%*f,%*f,%*[^,],%f,%f,%f", &time, vehicle,
                            &throttle, &brake, &steer);
            } while (std::string_view(vehicle) != "Coupe" || time < due - 1e-3);
            // Compared exactly, since a thumb that has fully arrived gives 0, 1 or -1; a value
            // still on its way there fails.
            EXPECT_EQ((std::array{throttle, brake, steer}), (std::array{slide.throttle, slide.brake, slide.steer}))
                << row;
        }
    }
    EXPECT_THAT(complaints, ElementsAre());
}

/// One physics step of a vehicle, as the telemetry has it.
struct Sample {
    float time = 0, x = 0, y = 0, z = 0, yaw = 0, speed = 0, throttle = 0, brake = 0, steer = 0;
    float cameraX = 0, cameraY = 0, cameraZ = 0;

    /// How far the camera stands round from straight behind, in degrees either way.
    float Orbit() const {
        // Yaw 0 faces along +z, so heading points to (sin, cos) on the ground and its right-hand
        // side to (cos, -sin).
        const float heading = yaw * std::numbers::pi_v<float> / 180;
        const float dx = cameraX - x, dz = cameraZ - z;
        const float behind = -(dx * std::sin(heading) + dz * std::cos(heading));
        const float aside = dx * std::cos(heading) - dz * std::sin(heading);
        // With yaw 0, a camera 6 m back has dz = -6, so behind = 6, aside = 0 and the angle is 0.
        // At dx = 6 and dz = 0 it is 90, and straight ahead of the car it is 180. The height plays
        // no part.
        return std::abs(std::atan2(aside, behind)) * 180 / std::numbers::pi_v<float>;
    }
};

std::vector<Sample> SamplesOf(const fs::path& file, std::string_view vehicle) {
    std::istringstream rows(host::ReadFile(file));
    std::string row;
    // Drops the row of column names.
    std::getline(rows, row);
    std::vector<Sample> samples;
    while (std::getline(rows, row)) {
        Sample s;
        char name[32] = {};
        // After the speed come a number and a text column that are skipped, and after the steering
        // two whole numbers, before the camera's position. A field that cannot be read ends the
        // scan and leaves the rest of the sample at 0.
        std::sscanf(row.c_str(), "%f,%31[^,],%f,%f,%f,%f,%f,%*f,%*[^,],%f,%f,%f,%*d,%*d,%f,%f,%f", &s.time, name, &s.x,
                    &s.y, &s.z, &s.yaw, &s.speed, &s.throttle, &s.brake, &s.steer, &s.cameraX, &s.cameraY, &s.cameraZ);
        if (std::string_view(name) == vehicle)
            samples.push_back(s);
    }
    return samples;
}

/// The first sample at or after `time`.
const Sample& At(const std::vector<Sample>& samples, float time) {
    // Takes samples in order of time, and at least one of them. The slack of 1 ms absorbs the
    // rounding of times such as 2.9 in a float.
    const auto found = std::ranges::find_if(samples, [time](const Sample& s) { return s.time >= time - 1e-3f; });
    EXPECT_NE(found, samples.end()) << "nothing at " << time << " s";
    // EXPECT_NE does not end the test, so the last sample stands in to give the caller something
    // to read. The result refers into `samples`, which must outlive it.
    return found == samples.end() ? samples.back() : *found;
}

// A thumb that rests in the middle of a pedal or an arrow asks for about half of it, on every screen.
TEST_F(SceneTest, AThumbHalfWayAcrossAControlAsksForAboutHalf) {
    // `input` selects the field of Sample to look at, and `sign` turns a left steer of -0.55 into
    // 0.55, so that one check serves all four rests.
    const struct {
        float time;
        float Sample::*input;
        float sign;
    } rests[] = {
        {0.9f, &Sample::throttle, 1}, {1.9f, &Sample::steer, 1}, {2.9f, &Sample::steer, -1}, {3.9f, &Sample::brake, 1}};
    std::vector<float> first;
    for (const char* size : {"1280x720", "800x480", "1920x1080"}) {
        SCOPED_TRACE(size);
        const fs::path file = folder.Path() / "telemetry.csv";
        ASSERT_EQ(Run("city", {"--touch", "--fps", "30", "--size", size, "--seconds", "4", "--inputs",
                               ScriptOf("touch-part"), "--telemetry", file}),
                  ExitStatus::Success);
        const std::vector<Sample> coupe = SamplesOf(file, "Coupe");
        for (std::size_t i = 0; i < std::size(rests); ++i) {
            const float value = At(coupe, rests[i].time).*rests[i].input * rests[i].sign;
            // Passes from 0.45 to 0.65.
            EXPECT_NEAR(value, 0.55f, 0.1f) << "at " << rests[i].time << " s";
            // The first screen fills `first` with its four values in the order of `rests`; from
            // the second screen on it is full, so each value is held against the one at the same
            // index.
            if (first.size() < std::size(rests))
                first.push_back(value);
            else
                EXPECT_NEAR(value, first[i], 0.02f) << "at " << rests[i].time << " s, against 1280x720";
        }
    }
    EXPECT_THAT(complaints, ElementsAre());
}

// While the right thumb holds GO, a second finger that lands away from the controls looks round the car: a drag across
// 30% of the width turns the view as far on every screen, and a long drag upwards leaves the camera clear of the
// ground and of the car.
TEST_F(SceneTest, ASecondFingerLooksAroundWhileTheFirstDrives) {
    std::vector<float> turns;
    for (const char* size : {"800x480", "1280x720", "1920x1080"}) {
        SCOPED_TRACE(size);
        const fs::path file = folder.Path() / "telemetry.csv";
        ASSERT_EQ(Run("proving-ground", {"--touch", "--fps", "30", "--size", size, "--seconds", "8", "--inputs",
                                         ScriptOf("touch-look"), "--telemetry", file}),
                  ExitStatus::Success);
        const std::vector<Sample> coupe = SamplesOf(file, "Coupe");
        const Sample& looking = At(coupe, 4.5f);
        EXPECT_GT(looking.speed, 40) << "GO is held";
        EXPECT_GT(looking.throttle, 0.9f);
        // Shows that the camera starts out behind the car, so that the angle at 4.5 s is the work
        // of the drag.
        EXPECT_LT(At(coupe, 2.9f).Orbit(), 2) << "before the drag";
        turns.push_back(looking.Orbit());

        // From 5 s on, the smallest height of the camera over the car and the smallest distance
        // along the ground are kept apart, because a camera straight above the car would pass on
        // height alone.
        float lowest = host::infinity, nearest = host::infinity;
        for (const Sample& s : coupe) {
            if (s.time < 5)
                continue;
            lowest = std::min(lowest, s.cameraY - s.y);
            nearest = std::min(nearest, std::hypot(s.cameraX - s.x, s.cameraZ - s.z));
        }
        EXPECT_GT(lowest, 0.6f) << "m above the car's foot";
        EXPECT_GT(nearest, 4) << "m from the car";
    }
    const auto [least, most] = std::ranges::minmax(turns);
    // The lower bound also gives the ratio below a meaning: two screens that barely turned the
    // view could agree perfectly. Turns of 40 and 48 degrees pass with 1.2, while 40 and 52 fail
    // with 1.3.
    EXPECT_GT(least, 30) << "degrees";
    EXPECT_LT(most / least, 1.25f);
    EXPECT_THAT(complaints, ElementsAre());
}

// The patrol with its siren on no longer waits at the signals, so it comes to its turns close behind traffic that
// turns there too, which its rays must not follow onto the footway.
TEST_F(SceneTest, ThePatrolWithItsSirenOnTakesItsTurnsWithinTheCarriageway) {
    const fs::path script = folder.Path() / "siren.txt";
    // One short press of H switches the siren on; nothing else is pressed in the 90 seconds.
    host::WriteFile(script, "0.1 key H down\n0.2 key H up\n");
    const fs::path file = folder.Path() / "telemetry.csv";
    ASSERT_EQ(Run("city", {"--size", "320x180", "--seconds", "90", "--inputs", script, "--telemetry", file}, 1),
              ExitStatus::Success);

    // Half sizes, because the corners are measured from the car's position, which is taken as the
    // middle of its body.
    constexpr float halfLength = 4.9f / 2, halfWidth = 1.88f / 2; // of the patrol car's body, m
    // From the centre line of the nearest street of the grid; the carriageway ends at the kerbs, 5 m out.
    const auto fromStreet = [](float along, float offset) { return std::abs(std::remainder(along - offset, 100.0f)); };
    std::istringstream rows(host::ReadFile(file));
    std::string row;
    std::getline(rows, row);
    // NAN marks that there is no earlier position yet, so the first row adds nothing to the
    // distance.
    float travelled = 0, lastX = NAN, lastZ = NAN;
    while (std::getline(rows, row)) {
        float time = 0, x = 0, z = 0, yaw = 0;
        char vehicle[32] = {};
        std::sscanf(row.c_str(), "%f,%31[^,],%f,%*f,%f,%f", &time, vehicle, &x, &z, &yaw);
        if (std::string_view(vehicle) != "Police Car")
            continue;
        travelled += std::isnan(lastX) ? 0 : std::hypot(x - lastX, z - lastZ);
        lastX = x;
        lastZ = z;
        const float radians = yaw * std::numbers::pi_v<float> / 180;
        // Forward is (sin, cos) and right is (cos, -sin). At a yaw of 90 degrees the front right
        // corner thus lies at x + 2.45, z - 0.94.
        const float forwardX = std::sin(radians), forwardZ = std::cos(radians);
        for (const float along : {-halfLength, halfLength}) {
            for (const float across : {-halfWidth, halfWidth}) {
                const float cornerX = x + forwardX * along + forwardZ * across;
                const float cornerZ = z + forwardZ * along - forwardX * across;
                // Streets lie at x = 50, 150 and so on, and at z = 0, 100 and so on; a corner need
                // only be on one of them. At x = 153, z = 230 the distances are 3 and 30, which
                // passes; at x = 57 they are 7 and 30, which fails.
                ASSERT_LT(std::min(fromStreet(cornerX, 50), fromStreet(cornerZ, 0)), 5) << "at " << time << " s";
            }
        }
    }
    // A patrol that stood still on the street would pass each check above, so it must also average
    // more than 6.7 m/s over the 90 seconds.
    EXPECT_GT(travelled, 600) << "it goes round its blocks";
    EXPECT_THAT(complaints, ElementsAre());
}

/// The lines that do not hold `text`.
std::vector<std::string> Without(const std::vector<std::string>& lines, std::string_view text) {
    std::vector<std::string> others;
    std::ranges::copy_if(lines, std::back_inserter(others),
                         [&](const std::string& line) { return line.find(text) == std::string::npos; });
    return others;
}

/// Someone who leans on the throttle, and now and then hits any key, stick or spot of the screen.
std::string RandomPlay(int seconds, bool withButtons) {
    // W stands here twice, which makes it twice as likely as any other key.
    constexpr const char* keys[] = {"W", "W", "A", "D", "S", "Space",   "LeftShift", "LeftCtrl", "C",
                                    "R", "N", "H", "L", "K", "J",       "T",         "E",        "Q",
                                    "F", "G", "V", "B", "P", "Numpad8", "Numpad4"};
    constexpr const char* controls[] = {"RightTrigger", "LeftStickLeft",   "LeftStickRight",
                                        "RightStickUp", "LeftStickButton", "RightStickButton"};
    // Relies on Random::Range leaving out its upper bound, as the size itself is no valid index.
    const auto pick = [](const auto& list) { return list[Random::Range(0, static_cast<int>(std::size(list)))]; };
    std::string script;
    for (int second = 0; second < seconds; ++second) {
        const char* const key = pick(keys);
        script += fmt::format("{0} key {1} down\n{0} pad {2} {3:.2f}\n", second, key, pick(controls), Random::Value());
        // The second is printed as a whole number with the tenth written after it, so second 3
        // gives "3.2".
        script += fmt::format("{}.2 touch 0 down {:.2f} {:.2f}\n", second, Random::Value(), Random::Value());
        // The release of the key comes before the press of W at the same time, so that W ends up
        // held even when it was the key picked. From 0.7 s on, the throttle therefore stays down
        // between the other presses.
        script += fmt::format("{0}.6 touch 0 up 0.5 0.5\n{0}.7 key {1} up\n{0}.7 key W down\n", second, key);
        // About three seconds in twenty add a click. Without buttons, the && stops before a random
        // number is drawn.
        if (withButtons && Random::Value() < 0.15f)
            script += fmt::format("{}.8 click {}\n", second, Random::Value() < 0.6f ? "SwapButton" : "RampButton");
    }
    return script;
}

// VELMO_PLAY_SECONDS and VELMO_PLAY_SEED make a soak test of this.
TEST_F(SceneTest, RandomPlayStaysFiniteAndRepeatsByteForByte) {
    // A variable that is set but holds no number counts as 0, not as the default, because atoi
    // gives 0 for it.
    const auto setting = [](const char* name, int otherwise) {
        const char* const text = std::getenv(name);
        return text ? std::atoi(text) : otherwise;
    };
    for (const std::string_view scene : {"city", "proving-ground"}) {
        // Seeded anew for each scene, so a script depends on the seed, the length and the scene,
        // and not on the random numbers that an earlier run used up.
        Random::Seed(setting("VELMO_PLAY_SEED", 1));
        const fs::path script =
            folder.Write("play.txt", RandomPlay(setting("VELMO_PLAY_SECONDS", 20), scene == "city"));
        // Both runs write to the same file, so each one's text is read into memory before the next
        // replaces it.
        const auto play = [&] {
            const fs::path file = folder.Path() / "telemetry.csv";
            EXPECT_EQ(Run(scene, {"--touch", "--fps", "30", "--inputs", script, "--telemetry", file}),
                      ExitStatus::Success);
            return host::ReadFile(file);
        };
        const std::string telemetry = play();
        // EXPECT_TRUE instead of EXPECT_EQ, which would print both telemetry files in full on a
        // difference.
        EXPECT_TRUE(telemetry == play()) << scene;
        EXPECT_EQ(telemetry.find("nan"), std::string::npos) << scene;

        std::istringstream rows(telemetry);
        for (std::string row; std::getline(rows, row);) {
            // The row of column names is not skipped here: no number can be read from it, so the
            // height stays 0 and passes. The check covers every vehicle, not just the player's.
            float height = 0;
            std::sscanf(row.c_str(), "%*f,%*[^,],%*f,%f", &height);
            ASSERT_GT(height, -5) << scene << ": fell out of the world at " << row;
        }
    }
    EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(SceneTest, ADamagedResourceIsNamedAndFailsTheRun) {
    // `shipped` keeps the old path while Run now uses the copy, so the damage stays within the
    // test's own folder.
    const fs::path shipped = std::exchange(resources, folder.Path() / "resources");
    fs::copy(shipped, resources, fs::copy_options::recursive);
    const fs::path settings = "Settings/TrevantSettings_Data.json";
    for (const fs::path name : {"Settings/TrevantSettings_Data.json", "Settings/InputsManager_Data.bytes",
                                "Vehicles/Coupe.json", "Audio/SFX/wind.wav", "Fonts/DejaVuSans.ttf"}) {
        const std::string whole = host::ReadFile(shipped / name);
        // The four damages are a missing file, an empty one, its first half and its bytes in
        // reverse.
        const std::optional<std::string> damages[] = {std::nullopt, "", whole.substr(0, whole.size() / 2),
                                                      std::string(whole.rbegin(), whole.rend())};
        for (const auto& damaged : damages) {
            SCOPED_TRACE(fmt::format("{}, damage {}", name.string(), &damaged - damages));
            // Removed in each case, so that damage 0, which writes nothing back, leaves the file
            // missing.
            fs::remove(resources / name);
            if (damaged)
                host::WriteFile(resources / name, *damaged);
            complaints.clear();
            // The program may report on stderr as well as on the console. What it prints there
            // joins the complaints as a single entry, however many lines it has and even when
            // empty, and so counts towards the limit of three.
            testing::internal::CaptureStderr();
            EXPECT_EQ(Run("proving-ground", {"--size", "64x36", "--screenshot", folder.Path() / "last.png"}),
                      ExitStatus::Failure);
            complaints.push_back(testing::internal::GetCapturedStderr());
            EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr(name.stem().string())));
            EXPECT_LE(complaints.size(), 3u) << testing::PrintToString(complaints);
            if (name == settings) {
                // The start-up hook says once that it met internal errors. Every other line names the file: a missing
                // one takes one line, a broken one may add where it breaks.
                const auto others = Without(complaints, "We have had some internal errors");
                // Exactly one entry was taken out, so the start-up hook spoke once, neither
                // staying silent nor repeating itself.
                EXPECT_EQ(others.size() + 1, complaints.size()) << testing::PrintToString(complaints);
                EXPECT_THAT(others, testing::Each(testing::HasSubstr(settings.string())));
                // `damaged` asks whether there is a file at all: the empty one counts as present,
                // and only the missing one is held to a single line.
                EXPECT_TRUE(damaged || others.size() == 1) << testing::PrintToString(complaints);
            }
        }
        // Puts the copy back in order, so that the next file is the only damaged one.
        host::WriteFile(resources / name, whole);
    }
}

TEST_F(SceneTest, AValueOutOfItsRangeIsNamedWithItsFileAndField) {
    // `complaint` is looked for right after the file's name and may stop before the end of the
    // message. `named` serves settings that are refused only once a vehicle uses them.
    struct Case {
        fs::path file;
        std::string shipped; // text of the shipped file
        std::string changed;
        std::string complaint;
        fs::path named = {}; // the file that the complaint names, when not the one changed
    };
    const fs::path settings = "Settings/TrevantSettings_Data.json";
    const fs::path coupe = "Vehicles/Coupe.json";
    // Each row is applied alone to shipped files. A redline of 800, for example, is refused
    // because the engine's minimumRPM is still 900, and vehicleWheelsLayer 8 because vehiclesLayer
    // is still 8.
    const Case cases[] = {
        {settings, R"("min": 15,)", R"("min": -1,)", R"("physicsSubSteps.min" must be from 1 to 100)"},
        {settings, R"("max": 20 })", R"("max": 2147483647 })", R"("physicsSubSteps.max" must be from 1 to 100)"},
        {settings, R"("mass": 210)", R"("mass": "NaN")", R"("engines[0].mass" must be from 10 to 10000)"},
        {settings, R"("cylinderCount": 8)", R"("cylinderCount": -1)", R"("engines[0].cylinderCount" must be from 1)"},
        {settings, R"("redlineRPM": 6500)", R"("redlineRPM": 800)",
         R"("engines[0].redlineRPM" must be more than "minimumRPM")"},
        {settings, R"("minimumRPM": 900)", R"("minimumRPM": 0)",
         R"("engines[0].minimumRPM" must be more than 0 for an engine that burns fuel)"},
        {settings, R"("torque": 420)", R"("torque": 0)", R"("engines[0].torque" must be from 1)"},
        {settings, R"("volume": 0.8)", R"("volume": "NaN")",
         R"("exhaustClips.americanMuscle.volume" must be from 0 to 1)"},
        {settings, R"("fieldOfViewInterval": { "min": 55)", R"("fieldOfViewInterval": { "min": "NaN")",
         R"("cameras[0].fieldOfViewInterval.min" must be from 1 to 179)"},
        {settings, R"("fieldOfViewInterval": { "min": 55)", R"("fieldOfViewInterval": { "min": 70)",
         R"("cameras[0].fieldOfViewInterval.max" must be at least "min")"},
        {settings, R"("compatibleEngineIndexes": [2])", R"("compatibleEngineIndexes": [-1])",
         R"("chargers[0].compatibleEngineIndexes[0]" must be the index of one of the 6 entries of "engines")"},
        // Settings that pass on their own, but would disable a vehicle as it starts.
        {settings, R"("power": 300, "peakPowerRPM": 2900)", R"("power": 300, "peakPowerRPM": 0)",
         R"("engines[4].peakPowerRPM" must be from "minimumRPM" to "redlineRPM"; 0 gives 10975 from "power")"},
        {settings, R"("peakTorqueRPM": 2300)", R"("peakTorqueRPM": 3300)",
         R"("engines[4].peakTorqueRPM" must be from "minimumRPM" to "redlineRPM")"},
        {settings, R"("compatibleEngineIndexes": [2])", R"("compatibleEngineIndexes": [0])",
         R"("behaviour.turbochargerName" must be the name of a charger that fits "Rally Boxer", which is engines[2] )"
         R"(of the settings; "Rally Turbocharger", chargers[0], lists other engines in its "compatibleEngineIndexes")",
         "Vehicles/RallyCar.json"},
        {settings, R"("isStock": true, "compatibleEngineIndexes": [4])",
         R"("isStock": true, "compatibleEngineIndexes": [0])",
         R"("behaviour.turbochargerName" must be the name of a charger that fits "Truck Diesel")",
         "Vehicles/TowTruck.json"},
        {settings, R"("isStock": true, "compatibleEngineIndexes": [4])",
         R"("isStock": true, "compatibleEngineIndexes": [])",
         R"("behaviour.turbochargerName" must be the name of a charger that fits "Truck Diesel", which is engines[4] )"
         R"(of the settings; "Truck Turbocharger", chargers[2], fits no engine: a stock one must list its engines)",
         "Vehicles/TowTruck.json"},
        {settings, R"("inertiaRPM": 1400)", R"("inertiaRPM": 0)",
         R"("behaviour.turbochargerName" must be the name of a charger that fits "Truck Diesel", which is engines[4] )"
         R"(of the settings; "Truck Turbocharger", chargers[2], spools up off its engines' speeds)",
         "Vehicles/TowTruck.json"},
        {coupe, R"("topSpeed": 280)", R"("topSpeed": 280, "overridePeakPowerRPM": true, "peakPowerRPM": 9000)",
         R"("behaviour.peakPowerRPM" must be from 900 to 6500, the "minimumRPM" and "redlineRPM" of "Coupe V8")"},
        {settings, R"("x": { "min": -120)", R"("x": { "min": "NaN")",
         R"("cameras[3].orbitInterval.x.min" must be a number)"},
        {settings, R"("stiffness": 1.15)", R"("stiffness": "NaN")",
         R"("tireCompounds[0].wheelColliderAccelerationFriction.stiffness" must be from 0.01 to 10)"},
        {settings, R"("vehiclesLayer": 8)", R"("vehiclesLayer": -1)", R"("vehiclesLayer" must be from 1 to 31)"},
        {settings, R"("vehicleWheelsLayer": 9)", R"("vehicleWheelsLayer": 8)",
         R"("vehicleWheelsLayer" must be neither 0 nor "vehiclesLayer")"},
        {settings, R"("aiChasePlayerLayers": [2])", R"("aiChasePlayerLayers": [3])",
         R"("aiChasePlayerLayers[0]" must be the index of one of the 3 entries of "aiLayers")"},
        {settings, R"("aiLayers": [{ "name": "Default" }, { "name": "Racers" }, { "name": "Police" }])",
         R"("aiLayers": [])", R"("aiLayers" must be a list of one entry or more)"},
        {settings, R"("transmissionType": "Automatic",)",
         R"("transmissionType": "Automatic", "trailerLinkSwitchInput": "Handbrake",)",
         R"("trailerLinkSwitchInput" must name another input than "handbrakeInput")"},
        {coupe, R"("position": 1.35,)", R"("position": 1e30,)", R"("axles[0].position" must be from -20 to 20)"},
        {coupe, R"("wheelMass": 30)", R"("wheelMass": 1e30)", R"("axles[0].wheelMass" must be from 1 to 500)"},
        {coupe, R"("topSpeed": 280)", R"("topSpeed": "Infinity")", R"("behaviour.topSpeed" must be from 10 to 600)"},
        {coupe, R"("color": [0.78)", R"("color": ["NaN")", R"("body.color.r" must be from 0 to 1)"},
        {coupe, R"("downforce": 400)", R"("downforce": "NaN")", R"("wing.aerodynamics.speed.downforce" must be)"},
        {coupe, R"("clipsGroupIndex": 0)", R"("clipsGroupIndex": 1)",
         R"("transmission.clipsGroupIndex" must be -1 for none, or the index of one of the 1 transmission whine)"},
        {"Audio/Mixers/Engine.json", R"("gain": 1)", R"("gain": "NaN")", R"("gain" must be from 0 to 16)"},
        {"Audio/Mixers/Engine.json", R"("gain": 1)", R"("gain": -1)", R"("gain" must be from 0 to 16)"},
        // A stream of another class is no input map.
        {"Settings/InputsManager_Data.bytes", "Inputs.InputsManagerData", "Inputs.InputsManagerDatX",
         "the game cannot start without the input map"},
    };
    const fs::path shipped = std::exchange(resources, folder.Path() / "resources");
    fs::copy(shipped, resources, fs::copy_options::recursive);
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.changed);
        const std::string whole = host::ReadFile(shipped / bad.file);
        // Only the first occurrence is changed, so the text must first appear in the entry that
        // the complaint names: the first "mass": 210 has to be that of engines[0].
        const std::size_t at = whole.find(bad.shipped);
        // Without this, a shipped file whose wording had changed would leave nothing to replace.
        ASSERT_NE(at, std::string::npos);
        // The replacement works on a copy of `whole`, which is needed unchanged to restore the
        // file below.
        host::WriteFile(resources / bad.file, std::string(whole).replace(at, bad.shipped.size(), bad.changed));
        complaints.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run("proving-ground", {"--size", "64x36"}), ExitStatus::Failure);
        const std::string printed = testing::internal::GetCapturedStderr();
        // One line names the file and the field. A refused settings file is also the internal error that the start-up
        // hook reports; an unreadable input map, the loader's own complaint.
        complaints.push_back(printed);
        const fs::path named = bad.named.empty() ? bad.file : bad.named;
        // For the tow truck's rows this looks for "Vehicles/TowTruck.json: " and then the
        // complaint, though the file changed was the settings.
        EXPECT_THAT(complaints,
                    testing::Contains(testing::HasSubstr(fmt::format("{}: {}", named.string(), bad.complaint))));
        // Two entries may remain once the general start-up messages are taken out, and the
        // captured stderr is one of them even when empty.
        EXPECT_LE(Without(Without(complaints, "We have had some internal errors"), "issues while loading data").size(),
                  2u)
            << testing::PrintToString(complaints);
        // Restores the file, as later rows change the same one and must meet only their own error.
        host::WriteFile(resources / bad.file, whole);
    }
}

} // namespace
