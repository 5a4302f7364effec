/*
 * Answers each query straight from the devices that are current at the time of the call and keeps
 * no state of its own. Names are looked up among the named axes, while codes and numbers are first
 * converted to the types that index the keyboard and the mouse.
 */
#include "host/input/LegacyInput.h"

#include "host/input/Devices.h"

#include <algorithm>

namespace host::LegacyInput {

float Axis(std::string_view name) {
    return Devices::Current().Axes()[name].value;
}

float RawAxis(std::string_view name) {
    return Devices::Current().Axes()[name].rawValue;
}

bool ButtonHeld(std::string_view name) {
    return Devices::Current().Axes()[name].button.IsPressed();
}

bool ButtonDown(std::string_view name) {
    return Devices::Current().Axes()[name].button.WasPressedThisFrame();
}

bool ButtonUp(std::string_view name) {
    return Devices::Current().Axes()[name].button.WasReleasedThisFrame();
}

bool KeyHeld(KeyCode code) {
    // An unlisted code becomes Key::None, which Keyboard::Feed ignores, so it is never fed as
    // pressed.
    return Devices::Current().Keyboard()[KeyOf(code)].IsPressed();
}

bool KeyDown(KeyCode code) {
    return Devices::Current().Keyboard()[KeyOf(code)].WasPressedThisFrame();
}

bool MouseButtonHeld(int button) {
    // A negative number turns into a huge index, so it throws as well.
    return Devices::Current().Mouse()[static_cast<MouseButton>(button)].IsPressed();
}

bool AnyKeyDown() {
    Devices& devices = Devices::Current();
    return devices.Keyboard().AnyKey().WasPressedThisFrame() || devices.Mouse().AnyButton().WasPressedThisFrame() ||
           std::ranges::any_of(devices.Gamepads(),
                               [](const Gamepad* gamepad) { return gamepad->AnyButton().WasPressedThisFrame(); });
}

std::span<const Touch> Touches() {
    return Devices::Current().Touchscreen().Touches();
}

} // namespace host::LegacyInput
