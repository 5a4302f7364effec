#pragma once

#include "host/assets/Enum.h"
#include "host/input/ButtonControl.h"
#include "host/math/Vector2.h"

#include <array>

namespace host {

enum class MouseButton { Left, Right, Middle, Back, Forward };
HOST_ENUM(MouseButton, Left, Right, Middle, Back, Forward)

constexpr int mouseButtonCount = 5;

/// The mouse, as of the start of this frame, in pixels from the bottom left of the screen. Owned by `Devices`.
class Mouse {
public:
    /// Throws for a number that is no button.
    const ButtonControl& operator[](MouseButton button) const { return buttons.at(static_cast<std::size_t>(button)); }
    ButtonControl AnyButton() const { return ButtonControl::AnyOf(buttons); }

    Vector2 Position() const { return latched.position; }
    /// Where the left button last went down.
    Vector2 PressPosition() const { return latched.pressPosition; }
    /// The movement since the last frame, which goes on while the cursor is locked.
    Vector2 Movement() const { return latched.movement; }
    /// Notches of the wheel since the last frame; x to the right, y away from the user.
    Vector2 Scroll() const { return latched.scroll; }

    void Feed(MouseButton button, bool down);
    void FeedMotion(Vector2 position, Vector2 movement);
    void FeedScroll(Vector2 notches);
    void ReleaseAll();
    void Latch();

private:
    struct Motion {
        Vector2 position;
        Vector2 pressPosition;
        Vector2 movement;
        Vector2 scroll;
    };

    std::array<ButtonControl, mouseButtonCount> buttons;
    Motion pending;
    Motion latched;
};

} // namespace host
