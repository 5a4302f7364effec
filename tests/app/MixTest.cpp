#include "app/Program.h"

#include "content/scenes/Scenes.h"

#include "host/audio/Wav.h"
#include "host/system/Console.h"
#include "host/system/Files.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using host::Console;
using host::Waveform;

/// Where the player's car is in one physics step.
struct Step {
    double time = 0; // s
    double x = 0, z = 0;
    double yaw = 0;   // degrees
    double speed = 0; // km/h
    double slide = 0; // degrees between where the car points and where it goes
};

/// Runs the real program, and hears each share of its mix by running it again without that share: the sound is
/// the same on every run of one seed and script, so the difference of two recordings is what was taken out.
class MixTest : public testing::Test {
protected:
    MixTest() {
        Console::SetListener([this](const Console::Line& line) {
            if (line.level != Console::Level::Info)
                complaints.push_back(Console::Format(line));
        });
    }
    ~MixTest() override {
        Console::SetListener({});
        EXPECT_THAT(complaints, testing::ElementsAre());
    }

    /// Records a script, with the mixer groups named silenced.
    Waveform Record(std::string_view scene, std::string_view script, double seconds,
                    std::vector<std::string> silenced = {}) {
        const fs::path resources = silenced.empty() ? BuildFolder() / "resources" : Resources(silenced);
        const fs::path sound = folder.Path() / "sound.wav";
        std::vector<std::string> arguments{"--headless",
                                           "--scene",
                                           std::string(scene),
                                           "--seed",
                                           "1",
                                           "--data",
                                           folder.Path() / "data",
                                           "--resources",
                                           resources,
                                           "--inputs",
                                           SourceFolder() / fmt::format("tests/app/scripts/{}.txt", script),
                                           "--seconds",
                                           fmt::format("{}", seconds),
                                           "--record-audio",
                                           sound,
                                           "--telemetry",
                                           folder.Path() / "run.csv"};
        EXPECT_EQ(app::RunProgram(arguments, content::Scenes()), app::ExitStatus::Success);
        return host::DecodeWav(host::ReadFile(sound));
    }

    /// The player's car in each physics step of the last recording.
    std::vector<Step> Steps() const {
        std::istringstream rows(host::ReadFile(folder.Path() / "run.csv"));
        std::vector<Step> steps;
        std::string line;
        std::getline(rows, line);
        while (std::getline(rows, line)) {
            Step step;
            char vehicle[32] = {};
            if (std::sscanf(line.c_str(), "%lf,%31[^,],%lf,%*f,%lf,%lf,%lf", &step.time, vehicle, &step.x, &step.z,
                            &step.yaw, &step.speed) != 6 ||
                std::string_view(vehicle) != "Coupe")
                continue;
            if (!steps.empty()) {
                const Step& last = steps.back();
                const double heading = std::atan2(step.x - last.x, step.z - last.z) * 180 / std::numbers::pi;
                if (std::hypot(step.x - last.x, step.z - last.z) > 0.02)
                    step.slide = std::abs(std::remainder(heading - step.yaw, 360.0));
            }
            steps.push_back(step);
        }
        return steps;
    }

    /// A copy of the built resources, as links but for the mixer groups named, which are silenced.
    fs::path Resources(const std::vector<std::string>& silenced) {
        const fs::path copy = folder.Path() / fmt::format("resources-{}", copies++);
        fs::create_directories(copy);
        const fs::path original = BuildFolder() / "resources";
        for (const auto& entry : fs::recursive_directory_iterator(original)) {
            const fs::path place = copy / fs::relative(entry.path(), original);
            if (entry.is_directory())
                fs::create_directories(place);
            else
                fs::create_symlink(entry.path(), place);
        }
        for (const std::string& group : silenced) {
            const fs::path file = copy / fmt::format("Audio/Mixers/{}.json", group);
            fs::remove(file);
            host::WriteFile(file, R"({ "gain": 0 })");
        }
        return copy;
    }

    TemporaryFolder folder;
    std::vector<std::string> complaints;

private:
    int copies = 0;
};

/// What one recording holds beyond another, over both channels: the share of the mix that the other left out.
struct Share {
    std::vector<double> samples; // of full scale
    int channels = 2;
    int sampleRate = 44100; // Hz
};

Share Difference(const Waveform& whole, const Waveform& without) {
    Share share{.channels = whole.channels, .sampleRate = whole.sampleRate};
    const std::size_t length = std::min(whole.samples.size(), without.samples.size());
    for (std::size_t i = 0; i < length; ++i)
        share.samples.push_back((whole.samples[i] - without.samples[i]) / 32768.0);
    return share;
}

/// Its level in dB over some seconds.
double LevelOf(const Share& share, double from, double to) {
    const auto first = static_cast<std::size_t>(from * share.sampleRate) * share.channels;
    const std::size_t last =
        std::min(static_cast<std::size_t>(to * share.sampleRate) * share.channels, share.samples.size());
    double energy = 0;
    for (std::size_t i = first; i < last; ++i)
        energy += share.samples[i] * share.samples[i];
    return 10 * std::log10(energy / static_cast<double>(last - first) + 1e-12);
}

double LevelOf(const Waveform& whole, const Waveform& without, double from, double to) {
    return LevelOf(Difference(whole, without), from, to);
}

/// Only what lies below a frequency, through a second-order low-pass on each channel.
Share LowPassed(Share share, double hertz) {
    const double w = 2 * std::numbers::pi * hertz / share.sampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 - std::cos(w)) / 2 / a0, b1 = 2 * b0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    for (int channel = 0; channel < share.channels; ++channel) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = channel; i < share.samples.size(); i += share.channels) {
            const double x = share.samples[i];
            const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, y);
            share.samples[i] = y;
        }
    }
    return share;
}

double PeakOf(const Share& share, double from, double to) {
    double peak = 0;
    for (auto i = static_cast<std::size_t>(from * share.sampleRate) * share.channels;
         i < std::min(static_cast<std::size_t>(to * share.sampleRate) * share.channels, share.samples.size()); ++i)
        peak = std::max(peak, std::abs(share.samples[i]));
    return peak;
}

const std::vector<std::string> engine{"Engine", "Exhaust"};

TEST_F(MixTest, ACrashIsHeardAgainstTheEngine) {
    const auto record = [&](std::vector<std::string> silenced) {
        return Record("proving-ground", "proving-ground-crash", 6, std::move(silenced));
    };
    const Waveform whole = record({});
    const std::vector<Step> steps = Steps();
    // The crash is where the car loses the most speed from one physics step to the next.
    const auto hardest = std::ranges::max_element(steps.begin() + 1, steps.end(), {},
                                                  [](const Step& step) { return (&step - 1)->speed - step.speed; });
    const Step& impact = *(hardest - 1);
    ASSERT_NEAR(impact.speed, 60, 8);

    const Share crash = Difference(whole, record({"World"}));
    const Share engineShare = Difference(whole, record(engine));
    const double from = impact.time;
    EXPECT_GT(LevelOf(crash, from, from + 0.5), LevelOf(engineShare, from, from + 0.5) - 6) << "at " << from << " s";
    // It stands clear of the engine for a tenth of a second, with its weight in the low notes, not as a hiss.
    for (double time = from; time + 0.02 <= from + 0.1; time += 0.02)
        EXPECT_GT(LevelOf(crash, time, time + 0.02), LevelOf(engineShare, time, time + 0.02) + 5)
            << "at " << time << " s";
    EXPECT_GT(LevelOf(LowPassed(crash, 300), from, from + 0.1), LevelOf(crash, from, from + 0.1) - 5);
    // Under full scale of its own; the slide of the tyres and the engine that goes on pulling after it may still bring
    // the whole mix to the output's limiter.
    EXPECT_LT(PeakOf(crash, from, from + 1), 0.95);
}

TEST_F(MixTest, TheElectricMotorIsHeardAtACruiseAsMuchAsAnEngine) {
    constexpr double seconds = 15;
    const auto share = [&](std::string_view script, std::vector<std::string> silenced) {
        return Difference(Record("proving-ground", script, seconds),
                          Record("proving-ground", script, seconds, silenced));
    };
    const double coupe = LevelOf(share("proving-ground-cruise", engine), 9, seconds);
    const double motor = LevelOf(share("proving-ground-electric-cruise", {"Motor"}), 9, seconds);
    EXPECT_NEAR(motor, coupe, 6);
}

TEST_F(MixTest, TiresSquealAgainstTheEngineForAsLongAsTheCarSlides) {
    const auto record = [&](std::vector<std::string> silenced) {
        return Record("proving-ground", "proving-ground-slide", 10, std::move(silenced));
    };
    const Waveform whole = record({});
    const std::vector<Step> steps = Steps();
    constexpr double handbrake = 5.2; // s, as in the script
    const auto from = std::ranges::find_if(steps, [&](const Step& step) { return step.time >= handbrake; });
    const auto sliding = std::ranges::find_if(from, steps.end(), [](const Step& step) { return step.slide > 25; });
    const auto to = std::ranges::find_if(sliding, steps.end(), [](const Step& step) { return step.slide < 15; });
    ASSERT_NEAR(from->speed, 100, 10);
    ASSERT_GT(to->time - from->time, 2.0) << "the car slides";

    const Waveform withoutTires = record({"Wheels"});
    const Waveform withoutEngine = record(engine);
    const double engineLevel = LevelOf(whole, withoutEngine, from->time, to->time);
    EXPECT_GT(LevelOf(whole, withoutTires, from->time, to->time), engineLevel - 6);
    // Once the handbrake is let go the wheels roll again, and only the slide is left to be heard.
    for (double time = from->time + 0.1; time + 0.2 <= to->time; time += 0.2)
        EXPECT_GT(LevelOf(whole, withoutTires, time, time + 0.2), engineLevel - 9) << "at " << time << " s";
    EXPECT_LT(LevelOf(whole, withoutTires, to->time + 0.5, to->time + 1), engineLevel - 12) << "after the slide";
}

TEST_F(MixTest, TheCityRunFadesInAndStaysBelowFullScale) {
    const Waveform sound = Record("city", "city", 17);
    const auto peakOf = [&](std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from * sound.channels; i < to * sound.channels; ++i)
            peak = std::max(peak, std::abs(int{sound.samples[i]}));
        return peak / 32768.0;
    };
    EXPECT_LT(peakOf(0, sound.FrameCount()), 0.95);

    // The first sound rises over a few milliseconds, and does not begin near the level of what follows.
    std::size_t onset = 0;
    while (onset < sound.FrameCount() && peakOf(onset, onset + 1) == 0)
        ++onset;
    const std::size_t millisecond = sound.sampleRate / 1000;
    EXPECT_LT(peakOf(onset, onset + 5 * millisecond),
              0.25 * peakOf(onset + 5 * millisecond, onset + 100 * millisecond));
}

} // namespace
