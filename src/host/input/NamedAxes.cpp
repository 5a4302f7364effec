/*
 * Turns keys, gamepad controls and mouse movement into readings that are looked up by name. A
 * fixed table binds each name to its controls, and states holds the matching results at the same
 * indices. Latch recomputes all readings once per frame, and lookups then only return what it
 * stored. Only the glided key values carry over from one frame to the next.
 */
#include "host/input/NamedAxes.h"

#include "host/input/Gamepad.h"
#include "host/input/Keyboard.h"
#include "host/input/Mouse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {
namespace {

// At 3 per second a key takes a third of a second from 0 to 1.
constexpr float keyGlideRate = 3;       // full travels per second
constexpr float mouseAxisFactor = 0.1f; // per pixel

/// The controls that push an axis one way.
struct Side {
    Key key = Key::None;
    std::optional<GamepadControl> control;
    Key otherKey = Key::None;
};

// An entry without a negative side keeps the defaults there, Key::None and no control, so only its
// positive side can move it.
struct Binding {
    std::string_view name;
    Side positive;
    Side negative;
};

using enum GamepadControl;

constexpr Side right{Key::D, LeftStickRight, Key::RightArrow};
constexpr Side left{Key::A, LeftStickLeft, Key::LeftArrow};

constexpr Binding bindings[] = {
    {"Horizontal", right, left},
    {"Vertical", {Key::W, LeftStickUp, Key::UpArrow}, {Key::S, LeftStickDown, Key::DownArrow}},
    {"Steering Wheel", right, left},
    {"Fuel Pedal", {Key::W, RightTrigger, Key::UpArrow}},
    {"Brake Pedal", {Key::S, LeftTrigger, Key::DownArrow}},
    {"Clutch Pedal", {Key::LeftCtrl, ButtonWest}},
    {"Handbrake", {Key::Space, ButtonEast}},
    {"Start Engine", {Key::F, StartButton}},
    {"Gear Shift Up", {Key::E, RightShoulder}},
    {"Gear Shift Down", {Key::Q, LeftShoulder}},
    {"NOS Boost", {Key::LeftShift, ButtonSouth}},
    {"Switch Launch Control", {Key::G}},
    {"Reset Vehicle", {Key::R, SelectButton}},
    {"Change Camera", {Key::C, ButtonNorth}},
    {"Camera Forward", {Key::Numpad8, RightStickUp}, {Key::Numpad2, RightStickDown}},
    {"Camera Sideways", {Key::Numpad6, RightStickRight}, {Key::Numpad4, RightStickLeft}},
    {"Switch Light", {Key::L, DpadUp}},
    {"Switch High Beam Light", {Key::K}},
    {"Switch Interior Light", {Key::I}},
    {"Switch Left Side Signal Light", {Key::Z, DpadLeft}},
    {"Switch Right Side Signal Light", {Key::X, DpadRight}},
    {"Switch Hazard Lights", {Key::J, DpadDown}},
    {"Switch Trailer Link", {Key::T}},
};

// An unused key slot reads the Key::None element, which Keyboard::Feed never presses.
ButtonControl KeysOf(const Side& side, const Keyboard& keyboard) {
    return ButtonControl::AnyOf(std::array{keyboard[side.key], keyboard[side.otherKey]});
}

// A missing gamepad or an unbound control yields a default ButtonControl, so Latch can treat every
// side alike.
ButtonControl ControlOf(const Side& side, const Gamepad* gamepad) {
    return gamepad && side.control ? (*gamepad)[*side.control] : ButtonControl();
}

/// A key that reverses the axis starts from the middle, not from the far end.
float Glide(float value, float target, float frameTime) {
    // With a value of 0.8, a target of -1 and a frame of 0.02 s, the value drops to 0 and then
    // moves by 0.06 to -0.06.
    if (value * target < 0)
        value = 0;
    const float reach = keyGlideRate * frameTime;
    // Clamping the target, not the value, lands exactly on it once it is within reach. The frame
    // time must not be negative, because std::clamp needs its lower bound first.
    return std::clamp(target, value - reach, value + reach);
}

// Compares sizes but keeps the sign: 0.3 against -0.8 gives -0.8. On a tie the first argument
// wins, which in Latch is the keys.
float Stronger(float a, float b) {
    return std::abs(a) >= std::abs(b) ? a : b;
}

} // namespace

NamedAxes::NamedAxes() : states(std::size(bindings)) {}

const NamedAxes::Reading& NamedAxes::operator[](std::string_view name) const {
    // The mouse axes have no entry in the table, so they are matched before the search.
    if (name == "Mouse X")
        return mouseX;
    if (name == "Mouse Y")
        return mouseY;
    const auto found = std::ranges::find(bindings, name, &Binding::name);
    if (found == std::end(bindings))
        throw std::invalid_argument(fmt::format("There is no input axis or button named \"{}\"", name));
    return states[found - bindings].reading;
}

// Mouse::Movement() returns what Mouse::Latch stored, so the mouse must be latched before this
// call.
void NamedAxes::Latch(const Keyboard& keyboard, const Mouse& mouse, const Gamepad* gamepad, float frameTime) {
    // A movement of 25 pixels reads as 2.5: mouse axes are neither limited to 1 nor glided.
    mouseX.value = mouseX.rawValue = mouse.Movement().x * mouseAxisFactor;
    mouseY.value = mouseY.rawValue = mouse.Movement().y * mouseAxisFactor;

    for (std::size_t i = 0; i < states.size(); ++i) {
        const Binding& binding = bindings[i];
        const ButtonControl positiveKeys = KeysOf(binding.positive, keyboard);
        const ButtonControl negativeKeys = KeysOf(binding.negative, keyboard);
        const ButtonControl positiveControl = ControlOf(binding.positive, gamepad);
        const ButtonControl negativeControl = ControlOf(binding.negative, gamepad);
        // Opposite keys held together cancel out, so the axis glides back to the middle.
        const float keyTarget = positiveKeys.Value() - negativeKeys.Value();
        const float analogue = positiveControl.Value() - negativeControl.Value();

        State& state = states[i];
        // Kept apart from reading.value, which may hold the stick's value, so that the glide
        // continues from the keys' own position.
        state.keyValue = Glide(state.keyValue, keyTarget, frameTime);
        state.reading = {
            .value = Stronger(state.keyValue, analogue),
            .rawValue = Stronger(keyTarget, analogue),
            .button = ButtonControl::AnyOf(std::array{positiveKeys, negativeKeys, positiveControl, negativeControl}),
        };
    }
}

} // namespace host
