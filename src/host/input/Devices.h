#pragma once

#include "host/input/Gamepad.h"
#include "host/input/Keyboard.h"
#include "host/input/Mouse.h"
#include "host/input/NamedAxes.h"
#include "host/input/Touchscreen.h"

#include <deque>
#include <span>
#include <vector>

namespace host {

/// Everything that the player holds. The window, an input script or a test feeds the devices at any time; the world
/// latches them as a frame begins, so that all scripts of one frame read the same. There is one for each world, and
/// pointers to its devices and their controls are good until that world ends.
class Devices {
public:
    static Devices& Current();

    Devices() = default;
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    /// A keyboard or mouse that is not connected is still there to read, and reads as released.
    host::Keyboard& Keyboard() { return keyboard; }
    bool HasKeyboard() const { return hasKeyboard; }
    void SetHasKeyboard(bool connected);

    host::Mouse& Mouse() { return mouse; }
    bool HasMouse() const { return hasMouse; }
    void SetHasMouse(bool connected);

    host::Touchscreen& Touchscreen() { return touchscreen; }

    /// The connected gamepads, in the order of their arrival.
    std::span<Gamepad* const> Gamepads() const { return connectedGamepads; }
    Gamepad& AddGamepad(std::string name);
    void RemoveGamepad(Gamepad& gamepad);

    /// The gamepad that the named axes listen to: the first, unless another was chosen. Null when there is none.
    Gamepad* CurrentGamepad() const;
    void SetCurrentGamepad(Gamepad& gamepad) { chosenGamepad = &gamepad; }

    const NamedAxes& Axes() const { return axes; }

    /// A locked cursor is hidden and stays in the window, while the mouse goes on reporting movement.
    bool IsCursorLocked() const { return cursorLocked; }
    void SetCursorLocked(bool locked) { cursorLocked = locked; }

    /// Lets go of the keys, the mouse buttons and the fingers, whose release a window without focus would miss.
    void ReleaseAll();
    void Latch(float frameTime);

private:
    host::Keyboard keyboard;
    host::Mouse mouse;
    host::Touchscreen touchscreen;
    std::deque<Gamepad> gamepads; // every one that was ever connected
    std::vector<Gamepad*> connectedGamepads;
    Gamepad* chosenGamepad = nullptr;
    NamedAxes axes;
    bool hasKeyboard = true;
    bool hasMouse = true;
    bool cursorLocked = false;
};

} // namespace host
