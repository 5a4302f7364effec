#include "host/input/Gamepad.h"

#include <algorithm>
#include <iterator>

namespace host {
namespace {

constexpr std::string_view names[] = {
    "DpadUp",        "DpadDown",       "DpadLeft",        "DpadRight",        "ButtonNorth",    "ButtonEast",
    "ButtonSouth",   "ButtonWest",     "LeftStickButton", "RightStickButton", "LeftShoulder",   "RightShoulder",
    "StartButton",   "SelectButton",   "LeftTrigger",     "RightTrigger",     "LeftStickUp",    "LeftStickDown",
    "LeftStickLeft", "LeftStickRight", "RightStickUp",    "RightStickDown",   "RightStickLeft", "RightStickRight",
};
static_assert(std::size(names) == gamepadControlCount);

constexpr auto firstStickDirection = static_cast<std::size_t>(GamepadControl::LeftStickUp);
static_assert(firstStickDirection % 2 == 0, "opposite directions differ in their lowest bit");

constexpr float stickDeadZone = 0.125f;  // of the full travel
constexpr float triggerDeadZone = 0.02f; // of the full travel

/// Zero inside the dead zone, and the travel itself from twice as far out, with no jump in between.
float WithoutDeadZone(float travel, float deadZone) {
    return std::max(0.0f, std::min(travel, 2 * (travel - deadZone)));
}

} // namespace

std::optional<GamepadControl> FindGamepadControl(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names))
        return std::nullopt;
    return static_cast<GamepadControl>(found - names);
}

ButtonControl Gamepad::AnyButton() const {
    return ButtonControl::AnyOf(std::span(controls).first(firstStickDirection));
}

void Gamepad::Feed(GamepadControl control, float travel) {
    if (!connected)
        return;

    const auto index = static_cast<std::size_t>(control);
    const bool isStick = index >= firstStickDirection;
    controls.at(index).Feed(WithoutDeadZone(travel, isStick ? stickDeadZone : triggerDeadZone));
    if (isStick && travel > 0)
        controls[index ^ 1].Feed(0);
}

void Gamepad::Disconnect() {
    connected = false;
    for (ButtonControl& control : controls)
        control.Feed(0);
}

void Gamepad::Latch() {
    for (ButtonControl& control : controls)
        control.Latch();
}

} // namespace host
