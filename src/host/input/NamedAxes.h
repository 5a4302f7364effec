#pragma once

#include "host/input/ButtonControl.h"

#include <string_view>
#include <vector>

namespace host {

class Gamepad;
class Keyboard;
class Mouse;

/// The fixed set of axes and buttons that go by name: "Horizontal", "Vertical", "Mouse X", "Mouse Y" and the names of
/// the vehicle's and the camera's inputs. Owned by `Devices`; scripts ask through `LegacyInput`.
class NamedAxes {
public:
    struct Reading {
        float value = 0;      // keys glide to their ends and back
        float rawValue = 0;   // keys jump
        ButtonControl button; // any of the axis' controls
    };

    NamedAxes();

    /// Throws for a name that is not in the set.
    const Reading& operator[](std::string_view name) const;

    void Latch(const Keyboard& keyboard, const Mouse& mouse, const Gamepad* gamepad, float frameTime);

private:
    struct State {
        Reading reading;
        float keyValue = 0;
    };

    std::vector<State> states;
    Reading mouseX;
    Reading mouseY;
};

} // namespace host
