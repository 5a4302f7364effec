#pragma once

#include <span>

namespace host {

/// A key, a button, a trigger or one direction of a stick. Its device feeds it at any time, but what it reads changes
/// only when it is latched, once a frame. Lives as long as the world, even when its device is pulled out.
class ButtonControl {
public:
    /// How far it is pushed, from 0 to 1.
    float Value() const { return value; }
    /// Also true in the frame of a tap that was over before the frame began.
    bool IsPressed() const { return pressed; }
    bool WasPressedThisFrame() const { return wentDown; }
    bool WasReleasedThisFrame() const { return wentUp; }

    /// A control that is held, goes down or goes up whenever one of these does.
    static ButtonControl AnyOf(std::span<const ButtonControl> controls);

    void Feed(float newValue);
    /// As `Feed`, but pressed only where `mayPress` allows it.
    void Feed(float newValue, bool mayPress);

    void Latch();

private:
    /// What has happened since the last latch.
    struct Pending {
        float value = 0;
        float peak = 0;
        bool pressed = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    Pending pending;
    float value = 0;
    bool pressed = false;
    bool wentDown = false;
    bool wentUp = false;
};

} // namespace host
