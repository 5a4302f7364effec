/*
 * Turns the command line into an `Options`, or throws a `UsageError` that says what is wrong. Each
 * option that takes a value is declared with a callback that converts its text while the parser
 * runs, and the range checks sit in the small parse functions that those callbacks use. What
 * depends on more than one argument waits until the parse is over: repeated options are refused,
 * and a headless run without a rate gets its default frame time.
 */
#include "app/Options.h"

#include "app/ParseNumber.h"
#include "app/UsageError.h"

#include "host/scene/Time.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include <limits>

namespace app {
namespace {

constexpr int largestSide = 8192;           // pixels
// At this rate a frame lasts 0.0001 s.
constexpr double highestFrameRate = 10'000; // per second
constexpr double headlessFrameRate = 60;    // per second

constexpr const char* footer = R"(An input script has one line for each event, in order of time; # starts a comment:
  SECONDS key NAME down|up            NAME: W, Space, LeftShift, UpArrow, Digit1, Numpad4, ...
  SECONDS pad CONTROL VALUE           CONTROL: RightTrigger, LeftStickLeft, ButtonSouth, ...; VALUE: 0 to 1
  SECONDS touch ID down|move|up X Y   X and Y: 0 to 1, from the bottom left
  SECONDS click OBJECT                press and release the interface element of that name
  SECONDS screenshot FILE
Without --seconds, a headless run ends with its input script.

Exit status: 0 for a clean run; 2 for a wrong option, scene or script, or for outputs that would write
over each other or over what the run reads; 1 when something could not be read, written or started, or
when an error was logged during a headless run, which leaves the old outputs as they were; 130 for SIGINT
(Ctrl-C), 143 for SIGTERM and 129 for SIGHUP, which end the run after its frame, with the outputs written.
A second signal ends it at once.)";

// Unwraps a parsed value or throws, quoting the text as it was given. For `--size 1280` the
// message reads: --size takes WxH with sides from 1 to 8192, such as 1280x720, not "1280".
template <typename Value>
Value Require(std::optional<Value> value, std::string_view option, std::string_view wanted, std::string_view given) {
    if (!value)
        throw UsageError(fmt::format("{} takes {}, not \"{}\"", option, wanted, given));
    return *value;
}

// Takes whole numbers from -2^63 to 2^64 - 1. Negative ones are tried first, as the unsigned parse
// accepts no minus sign, and wrap around: -1 gives the same seed as 18446744073709551615.
std::uint64_t ParseSeed(std::string_view text) {
    if (const auto negative = ParseNumber<std::int64_t>(text, std::numeric_limits<std::int64_t>::min(), -1))
        return static_cast<std::uint64_t>(*negative);
    return Require(ParseNumber<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max()), "--seed",
                   "a whole number", text);
}

// Splits at the first x, and each side must be a number to its end: "1280x720" gives 1280 and 720,
// while "1x2x3" fails on "2x3".
host::Vector2Int ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto side = [&](std::string_view digits) {
        return Require(ParseNumber(digits, 1, largestSide), "--size",
                       fmt::format("WxH with sides from 1 to {}, such as 1280x720", largestSide), text);
    };
    // Without an x the height is read from an empty text, which fails. Adding 1 to `npos` would
    // wrap to 0, and "1280" would then pass as 1280x1280.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

// Both ends of the range are allowed, so 0 is a valid time.
double ParseSeconds(std::string_view text) {
    return Require(ParseNumber(text, 0.0, host::Time::latest), "--seconds",
                   fmt::format("a time from 0 to {} s", host::Time::latest), text);
}

// A rate of 50 gives 0.02 s. The least rate of 1 keeps the division away from zero and a frame no
// longer than a second.
double ParseFrameTime(std::string_view text) {
    return 1 / Require(ParseNumber(text, 1.0, highestFrameRate), "--fps",
                       fmt::format("a rate from 1 to {}", highestFrameRate), text);
}

// The callbacks keep references to `options` and write to it during the parse, after this function
// has returned, so the caller must keep it alive until then. The help texts read their defaults
// from it now, before an argument can change them.
void Declare(CLI::App& parser, Options& options, std::string_view sceneNames) {
    using Text = const std::string&;
    // Taking the last value lets a repeated option through the parser, so that the check in
    // `ParseOptions` can refuse it with its own message.
    const auto value = [&](Text name, Text kind, Text help, const std::function<void(Text)>& store) {
        parser.add_option_function<std::string>(name, store, help)
            ->type_name(kind)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    const auto path = [&](Text name, Text kind, Text help, std::filesystem::path& target) {
        // The name is copied because the callback outlives this call, and the text it refers to
        // does not.
        value(name, kind, help, [name, &target](Text text) {
            // An empty path stands for an option that was not given, so it would otherwise be
            // ignored in silence.
            if (text.empty())
                throw UsageError(fmt::format("{} takes a path, not an empty text", name));
            target = text;
        });
    };

    // Any name is accepted here; `FindScene` refuses an unknown one later.
    value("--scene", "NAME", fmt::format("The scene, {} by default; one of: {}", options.scene, sceneNames),
          [&](Text text) { options.scene = text; });
    value("--seed", "N", "Seed the random source", [&](Text text) { options.seed = ParseSeed(text); });
    value("--size", "WxH",
          fmt::format("The window, or the picture when headless; {}x{} by default", options.size.x, options.size.y),
          [&](Text text) { options.size = ParseSize(text); });
    parser.add_flag("--touch", options.touch,
                    "Behave as on a phone: the touch layouts show, and the mouse is a finger");
    path("--resources", "DIR", "The resources; by default the folder beside the program", options.resources);
    path("--data", "DIR", "The persistent data folder; by default the user's, by the XDG rules", options.data);
    parser.add_flag("--headless", options.headless,
                    "No window and no sound card: run as fast as possible, and draw only for screenshots");
    value("--seconds", "S", "Stop after this much game time", [&](Text text) { options.seconds = ParseSeconds(text); });
    value("--fps", "N", fmt::format("A fixed frame time of 1/N s; {} by default when headless", headlessFrameRate),
          [&](Text text) { options.frameTime = ParseFrameTime(text); });
    path("--inputs", "FILE", "Play an input script (see below)", options.inputs);
    path("--screenshot", "FILE", "Write the last frame as a PNG", options.screenshot);
    path("--record-audio", "FILE",
         "Write the sound to a 16-bit stereo WAV, in step with game time, instead of playing it", options.recordAudio);
    path("--telemetry", "FILE", "Write a CSV row per physics step", options.telemetry);
}

} // namespace

std::optional<Options> ParseOptions(std::span<const std::string> arguments, std::string_view sceneNames,
                                    std::ostream& help) {
    Options options;
    CLI::App parser("Velmo, a city driving game.", "velmo");
    parser.footer(footer);
    Declare(parser, options, sceneNames);

    try {
        // The parser takes its arguments from the back.
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // The empty result tells the caller to end with success, without a run.
        help << parser.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(fmt::format("{} (see --help)", error.what()));
    }
    // Only one of the two would be obeyed.
    for (const CLI::Option* option : parser.get_options())
        if (option->count() > 1)
            throw UsageError(fmt::format("{} is given more than once (see --help)", option->get_name()));

    // Decided after the parse, so the order of the two options does not matter: `--headless` alone
    // gives 1/60 s, and with `--fps 30` it stays at 1/30 s.
    if (options.headless && !options.frameTime)
        options.frameTime = 1 / headlessFrameRate;
    return options;
}

} // namespace app
