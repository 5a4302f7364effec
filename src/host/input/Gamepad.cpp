/*
 * Turns raw gamepad travel into button readings. Buttons and triggers are fed one by one, while a
 * stick's direction is stored first and then all four of its directions are judged together, since
 * leaning one way decides whether another counts as pressed. The results become readable at
 * `Latch`.
 */
#include "host/input/Gamepad.h"

#include <algorithm>
#include <iterator>

namespace host {
namespace {

// In the order of `GamepadControl`, because a name's position is cast to the enumerator. The
// assertion below checks the count, not the order.
constexpr std::string_view names[] = {
    "DpadUp",        "DpadDown",       "DpadLeft",        "DpadRight",        "ButtonNorth",    "ButtonEast",
    "ButtonSouth",   "ButtonWest",     "LeftStickButton", "RightStickButton", "LeftShoulder",   "RightShoulder",
    "StartButton",   "SelectButton",   "LeftTrigger",     "RightTrigger",     "LeftStickUp",    "LeftStickDown",
    "LeftStickLeft", "LeftStickRight", "RightStickUp",    "RightStickDown",   "RightStickLeft", "RightStickRight",
};
static_assert(std::size(names) == gamepadControlCount);

constexpr auto firstStickDirection = static_cast<std::size_t>(GamepadControl::LeftStickUp);
static_assert(firstStickDirection % 2 == 0, "opposite directions differ in their lowest bit");

constexpr std::size_t directionsOfAStick = 4; // up, down, left, right
constexpr float stickDeadZone = 0.125f;       // of the full travel
// How much further a stick must lean one way than across it for that way to count as pressed: tan 67.5°.
constexpr float pressedLean = 2.4142136f;
constexpr float triggerDeadZone = 0.02f; // of the full travel

/// Zero inside the dead zone, and the travel itself from twice as far out, with no jump in between.
float WithoutDeadZone(float travel, float deadZone) {
    // With a dead zone of 0.125, a travel of 0.1 gives 0, 0.2 gives 0.15, and from 0.25 on the
    // travel is returned unchanged.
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
    if (index < firstStickDirection) {
        controls.at(index).Feed(WithoutDeadZone(travel, triggerDeadZone));
        return;
    }
    const std::size_t direction = index - firstStickDirection;
    // `at` throws for a number that is no control, which keeps the unchecked indexing below in
    // range.
    stickTravels.at(direction) = WithoutDeadZone(travel, stickDeadZone);
    // A stick cannot point both ways, so a push clears the opposite: left is 2, and 2 ^ 1 is 3,
    // right.
    if (travel > 0)
        stickTravels[direction ^ 1] = 0;
    FeedStick(direction - direction % directionsOfAStick);
}

void Gamepad::FeedStick(std::size_t firstDirection) {
    static_assert(gamepadControlCount - firstStickDirection == stickDirectionCount);
    const auto travel = [&](std::size_t direction) { return stickTravels[firstDirection + direction]; };
    const float vertical = std::max(travel(0), travel(1));
    const float horizontal = std::max(travel(2), travel(3));
    // Feeds all four, as a change on one axis alters the lean of the other. Up 0.6 with right 0.2
    // presses up, since 0.2 * 2.414 is 0.48; with right 0.3 the bar is 0.72 and neither is
    // pressed, though both keep their values.
    for (std::size_t direction = 0; direction < directionsOfAStick; ++direction) {
        const float across = direction < 2 ? horizontal : vertical;
        controls[firstStickDirection + firstDirection + direction].Feed(travel(direction),
                                                                        travel(direction) > across * pressedLean);
    }
}

void Gamepad::Disconnect() {
    connected = false;
    stickTravels.fill(0);
    // Feeds the controls directly, because `Gamepad::Feed` now ignores everything.
    for (ButtonControl& control : controls)
        control.Feed(0);
}

void Gamepad::Latch() {
    for (ButtonControl& control : controls)
        control.Latch();
}

} // namespace host
