#pragma once

#include "host/input/ButtonControl.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// clang-format off
/// The face buttons go by their position. A stick is four half-axes, each from 0 to 1.
enum class GamepadControl {
    DpadUp, DpadDown, DpadLeft, DpadRight,
    ButtonNorth, ButtonEast, ButtonSouth, ButtonWest,
    LeftStickButton, RightStickButton, LeftShoulder, RightShoulder,
    StartButton, SelectButton, LeftTrigger, RightTrigger,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
};
// clang-format on

constexpr int gamepadControlCount = static_cast<int>(GamepadControl::RightStickRight) + 1;

/// The control whose enumerator has this name.
std::optional<GamepadControl> FindGamepadControl(std::string_view name);

/// The speeds of a gamepad's two motors, from 0 to 1.
struct Rumble {
    float lowFrequency = 0;  // the left motor
    float highFrequency = 0; // the right motor

    bool operator==(const Rumble&) const = default;
};

/// One gamepad, as of the start of this frame. Owned by `Devices` until the world ends: once it is pulled out, its
/// controls stay valid and read as released.
class Gamepad {
public:
    explicit Gamepad(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool IsConnected() const { return connected; }

    /// Throws for a number that is no control.
    const ButtonControl& operator[](GamepadControl control) const {
        return controls.at(static_cast<std::size_t>(control));
    }
    /// Any of the buttons and triggers. The directions of the sticks are derived from axes, and do not count.
    ButtonControl AnyButton() const;

    host::Rumble Rumble() const { return rumble; }
    /// The motors run until they are set again.
    void SetRumble(host::Rumble speeds) { rumble = speeds; }

    /// Takes the raw travel of a control, and applies the dead zone of sticks and triggers to it. A direction of a
    /// stick reads its travel that way, but counts as pressed only while the stick points within 22.5° of it: a stick
    /// that steers hard over must not press the buttons bound to pushing it up or down.
    void Feed(GamepadControl control, float travel);
    void Disconnect();
    void Latch();

private:
    static constexpr std::size_t stickDirectionCount = 8; // four for each stick

    void FeedStick(std::size_t firstDirection);

    std::string name;
    std::array<ButtonControl, gamepadControlCount> controls;
    std::array<float, stickDirectionCount> stickTravels{}; // of each direction of both sticks, past the dead zone
    host::Rumble rumble;
    bool connected = true;
};

} // namespace host
