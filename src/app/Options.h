#pragma once

#include "host/math/IntVectors.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace app {

/// What the command line asks for. A path that is empty was not given.
struct Options {
    std::string scene = "city";
    std::optional<std::uint64_t> seed;
    host::Vector2Int size{1280, 720}; // pixels
    bool touch = false;
    bool headless = false;
    std::optional<double> seconds;   // of game time, after which the run ends
    std::optional<double> frameTime; // s; always set when headless, else taken from the clock when absent
    std::filesystem::path resources;
    std::filesystem::path data;
    std::filesystem::path inputs;
    std::filesystem::path screenshot;
    std::filesystem::path recordAudio;
    std::filesystem::path telemetry;
};

/// Reads the arguments that follow the program's name. Gives nothing when they ask for the help, which it then writes.
/// Throws `UsageError` for a wrong one.
std::optional<Options> ParseOptions(std::span<const std::string> arguments, std::string_view sceneNames,
                                    std::ostream& help);

} // namespace app
