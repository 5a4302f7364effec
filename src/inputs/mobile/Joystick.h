#pragma once

#include "utilities/Serializable.h"

#include "host/ui/CallbackList.h"
#include "host/ui/PointerTarget.h"

namespace host {
class Camera;
class Canvas;
class RectTransform;
} // namespace host

namespace Utilities::Inputs::Mobile {

enum class JoystickType {
    Handle,       // the handle follows the finger
    Button,       // a plain touch button
    StaticHandle, // reports a value, but the handle stays in the middle
};

enum class JoystickInterpolation { Instant, Smooth };

enum class JoystickAxis { Both, Vertical, Horizontal };

/// An on-screen stick or button, which is read directly and not through the input manager. Lives on an element inside
/// a canvas, and needs its `background` and `handle` before its first frame. Its background stays where it was placed.
class Joystick : public host::PointerTarget {
public:
    /// Ahead of everything that reads it, the vehicles among them, so that a thumb's move counts in its own frame.
    static constexpr int executionOrder = -100;

    /// Each from −1 to 1, so a diagonal reaches (1, 1).
    float Horizontal() const { return handleValue.x; }
    float Vertical() const { return handleValue.y; }
    host::Vector2 HandleValue() const { return handleValue; }
    /// What the handle and the press read a frame before, for whoever goes by a value's changes.
    host::Vector2 LastHandleValue() const { return lastHandleValue; }
    float LastPressValue() const { return lastPressValue; }

    /// From 0 to 1.
    float PressValue() const { return pressValue; }
    bool IsPressed() const { return isPressed; }
    bool WasPressed() const { return wasPressed; }
    bool WasReleased() const { return wasReleased; }

    float InterpolationDamping() const { return interpolationDamping; }
    void SetInterpolationDamping(float value);
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }
    JoystickAxis AxisOptions() const { return axisOptions; }
    void SetAxisOptions(JoystickAxis value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    /// −1, 0 or 1, by which side of the dead zone the value lies on.
    float SnapFloat(float value) const;
    /// Where the background has to be for its pivot to lie at that pixel.
    host::Vector2 ScreenPointToAnchoredPosition(host::Vector2 screenPosition) const;

    void OnPointerDown(const host::PointerEvent& event) override;
    void OnDrag(const host::PointerEvent& event) final;
    void OnPointerUp(const host::PointerEvent& event) override;

    void Describe(host::Fields& fields) override;

    JoystickType type = JoystickType::Handle;
    JoystickInterpolation interpolation = JoystickInterpolation::Instant;
    host::CallbackList<> onPress, onRelease;          // of a button
    host::CallbackList<host::Vector2> onValueChanged; // of a stick
    host::CallbackList<Utility::float1> onXValueChanged, onYValueChanged;
    host::Ref<host::RectTransform> background;
    host::Ref<host::RectTransform> handle;

protected:
    void OnFirstFrame() override;

    /// Limits the value that the finger asks for. `value` is in background radii, and `radius` in canvas units.
    virtual void HandleInput(host::Vector2 value, host::Vector2 normalised, host::Vector2 radius,
                             host::Ref<host::Camera> camera);

    // For the kinds whose background moves.
    void ShowBackgroundAt(host::Vector2 screenPosition);
    void HideBackground();
    void PullBackground(host::Vector2 value, host::Vector2 normalised, host::Vector2 radius, float threshold);

private:
    void OnFrame() override;

    void FormatInput();
    float Follow(float value, float target) const;
    void FireEvents();

    float interpolationDamping = 2.5f; // share of the remaining way that `Smooth` covers, per second
    float handleRange = 1;             // how far the handle travels, in background radii
    float deadZone = 0;                // per axis, 0..1
    JoystickAxis axisOptions = JoystickAxis::Both;
    bool snapX = false;
    bool snapY = false;

    host::Ref<host::RectTransform> baseRect;
    host::Ref<host::Canvas> canvas;
    host::Ref<host::Camera> camera;
    host::Vector2 targetHandleValue;
    host::Vector2 oldHandleValue;
    host::Vector2 handleValue;
    host::Vector2 lastHandleValue;
    float pressValue = 0;
    float lastPressValue = 0;
    bool isPressed = false;
    bool oldIsPressed = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

} // namespace Utilities::Inputs::Mobile
