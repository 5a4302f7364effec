/*
 * Keeps one set of input devices for each world and latches them all at the start of a frame.
 * Changes fed in between, including releases on disconnecting, become readable at that latch.
 */
#include "host/input/Devices.h"

#include "host/scene/System.h"
#include "host/scene/Time.h"
#include "host/scene/WorldLocal.h"

namespace host {
namespace {

struct DeviceSystem final : System {
    DeviceSystem() : System(Rank::Devices) {}

    void BeginFrame() override { devices.Latch(Time::FrameDeltaTime()); }

    Devices devices;
};

WorldLocal<DeviceSystem> deviceSystem;

} // namespace

Devices& Devices::Current() {
    return deviceSystem->devices;
}

void Devices::SetHasKeyboard(bool connected) {
    hasKeyboard = connected;
    if (!connected)
        keyboard.ReleaseAll();
}

void Devices::SetHasMouse(bool connected) {
    hasMouse = connected;
    if (!connected)
        mouse.ReleaseAll();
}

Gamepad& Devices::AddGamepad(std::string name) {
    // A deque does not move its elements when it grows at the end, so the pointers kept to earlier
    // gamepads stay good.
    Gamepad& gamepad = gamepads.emplace_back(std::move(name));
    connectedGamepads.push_back(&gamepad);
    return gamepad;
}

void Devices::RemoveGamepad(Gamepad& gamepad) {
    gamepad.Disconnect();
    std::erase(connectedGamepads, &gamepad);
}

Gamepad* Devices::CurrentGamepad() const {
    // The choice is remembered after a disconnect but passed over, falling back to the longest
    // connected gamepad.
    if (chosenGamepad && chosenGamepad->IsConnected())
        return chosenGamepad;
    return connectedGamepads.empty() ? nullptr : connectedGamepads.front();
}

void Devices::ReleaseAll() {
    keyboard.ReleaseAll();
    mouse.ReleaseAll();
    touchscreen.ReleaseAll();
}

void Devices::Latch(float frameTime) {
    keyboard.Latch();
    mouse.Latch();
    touchscreen.Latch();
    // Disconnected gamepads are latched too, or their release would never show.
    for (Gamepad& gamepad : gamepads)
        gamepad.Latch();
    // Comes last so that the axes are given devices already latched for this frame.
    axes.Latch(keyboard, mouse, CurrentGamepad(), frameTime);
}

} // namespace host
