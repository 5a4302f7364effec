#pragma once

#include "host/input/Gamepad.h"
#include "host/input/Key.h"
#include "host/math/Vector2.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct KeyEvent {
    host::Key key;
    bool down;
};

struct PadEvent {
    host::GamepadControl control;
    float value; // 0 to 1
};

struct TouchEvent {
    enum class Action { Down, Move, Up };

    int finger;
    Action action;
    host::Vector2 place; // 0 to 1, from the bottom left
};

struct ClickEvent {
    std::string object;
};

using DeviceEvent = std::variant<KeyEvent, PadEvent, TouchEvent, ClickEvent>;

/// One line of an input script.
template <typename What>
struct Cue {
    double time; // s of game time
    int line;    // counted from 1
    What what;
};

/// What a player does and when, as read from a file; `--help` gives the format. Both lists are in order of time.
struct InputScript {
    std::string name;
    std::vector<Cue<DeviceEvent>> events;
    std::vector<Cue<std::filesystem::path>> screenshots;

    /// Throws `UsageError`, with the name and the line, for a malformed script.
    static InputScript Parse(std::istream& text, std::string name);
    /// Also throws `std::runtime_error` when the file cannot be read.
    static InputScript Load(const std::filesystem::path& file);
};

} // namespace app
