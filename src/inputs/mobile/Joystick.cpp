/*
 * Turns pointer events into a target between -1 and 1 on each axis. OnFrame() then moves the
 * reported value towards that target and fires the events, so listeners hear of a drag on the next
 * frame and not from the pointer event. OnFirstFrame() has to find the canvas before a drag can
 * have any effect.
 */
#include "inputs/mobile/Joystick.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/system/Console.h"
#include "host/ui/Canvas.h"

namespace Utilities::Inputs::Mobile {

using host::Vector2;

// A damping of 0 would stop the blend in Follow() from moving, so the setter keeps it above 0.
void Joystick::SetInterpolationDamping(float value) {
    interpolationDamping = Utility::Max(value, host::smallestFloat);
}

// With a dead zone of 0.2, 0.5 gives 1, -0.3 gives -1, and both 0.2 and -0.2 give 0.
float Joystick::SnapFloat(float value) const {
    return value > deadZone ? 1.0f : value >= -deadZone ? 0.0f : -1.0f;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    // A pointer may land before the first frame has found the rectangle.
    const auto local = baseRect ? baseRect->ScreenToLocal(screenPosition) : std::nullopt;
    if (!local)
        return {};
    // Moves the origin from the pivot of the base to the anchor of the background: with pivot 0.5,
    // anchor 0 and a width of 200, an x of 30 becomes 130.
    return *local + Scale(baseRect->Pivot() - background->AnchorMax(), baseRect->LocalRect().Size());
}

void Joystick::OnFirstFrame() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);

    baseRect = GetComponent<host::RectTransform>();
    canvas = GetComponentInParent<host::Canvas>();
    if (!canvas)
        host::Console::Error("The Joystick is not placed inside a canvas", Name());

    background->SetPivot(host::Anchor::center);
    handle->SetAnchorMin(host::Anchor::center);
    handle->SetAnchorMax(host::Anchor::center);
    handle->SetPivot(host::Anchor::center);
    handle->SetAnchoredPosition({});
}

void Joystick::OnPointerDown(const host::PointerEvent& event) {
    isPressed = true;
    // A press counts as a drag, so landing off centre deflects the stick at once.
    OnDrag(event);
}

void Joystick::OnDrag(const host::PointerEvent& event) {
    if (!canvas)
        return;
    camera = canvas->Mode() == host::CanvasMode::CameraSpace ? canvas->Camera() : nullptr;

    const Vector2 radius = background->LocalRect().Size() / 2;
    // The pointer is measured in pixels, the rectangle in canvas units. A width of 200 at scale 2
    // gives a pixel radius of 200, so a pointer 50 pixels to the right of the centre reads 0.25.
    const Vector2 pixelRadius = radius * canvas->ScaleFactor();
    const Vector2 offset = event.position - background->ScreenPosition();
    const auto inRadii = [](float pixels, float reach) { return reach != 0 ? pixels / reach : 0; };
    targetHandleValue = {inRadii(offset.x, pixelRadius.x), inRadii(offset.y, pixelRadius.y)};

    // Snapping comes before the dead zone and the clamp; the handle is placed last, from the
    // finished value.
    FormatInput();
    HandleInput(targetHandleValue, targetHandleValue.Normalized(), radius, camera);
    handle->SetAnchoredPosition(type == JoystickType::Handle ? Scale(radius, targetHandleValue) * handleRange
                                                             : Vector2{});
}

void Joystick::OnPointerUp(const host::PointerEvent&) {
    isPressed = false;
    targetHandleValue = {};
    handle->SetAnchoredPosition({});
}

void Joystick::FormatInput() {
    if (axisOptions == JoystickAxis::Vertical)
        targetHandleValue.x = 0;
    else if (axisOptions == JoystickAxis::Horizontal)
        targetHandleValue.y = 0;

    if (snapX)
        targetHandleValue.x = SnapFloat(targetHandleValue.x);
    if (snapY)
        targetHandleValue.y = SnapFloat(targetHandleValue.y);
}

// Works on targetHandleValue and ignores its arguments. Each axis is limited alone, so a corner
// can read (1, 1). With a dead zone of 0.2, 0.15 becomes 0 and 0.5 stays 0.5.
void Joystick::HandleInput(Vector2, Vector2, Vector2, host::Ref<host::Camera>) {
    const auto limit = [this](float value) {
        return std::abs(value) <= deadZone ? 0 : host::Clamp(value, -1.0f, 1.0f);
    };
    targetHandleValue = {limit(targetHandleValue.x), limit(targetHandleValue.y)};
}

void Joystick::ShowBackgroundAt(Vector2 screenPosition) {
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPosition));
    background->Owner().SetActive(true);
}

void Joystick::HideBackground() {
    background->Owner().SetActive(false);
}

void Joystick::PullBackground(Vector2 value, Vector2 normalised, Vector2 radius, float threshold) {
    // At a magnitude of 1.5, a threshold of 1 and a radius of 100, the background moves 50 units
    // along the pull.
    if (const float excess = value.Magnitude() - threshold; excess > 0)
        background->SetAnchoredPosition(background->AnchoredPosition() + Scale(normalised * excess, radius));
}

void Joystick::OnFrame() {
    lastHandleValue = handleValue;
    lastPressValue = pressValue;
    wasPressed = Utility::IsDownFromLastState(isPressed, oldIsPressed);
    wasReleased = Utility::IsUpFromLastState(isPressed, oldIsPressed);
    handleValue = {Follow(handleValue.x, targetHandleValue.x), Follow(handleValue.y, targetHandleValue.y)};
    pressValue = Follow(pressValue, isPressed ? 1 : 0);

    // Compares with oldHandleValue, so the old values may be overwritten only after this call.
    FireEvents();
    oldHandleValue = handleValue;
    oldIsPressed = isPressed;
}

float Joystick::Follow(float value, float target) const {
    if (interpolation == JoystickInterpolation::Instant)
        return target;

    // A blend never arrives by itself, and a control counts as in use until it reads exactly 0.
    constexpr float arrivalDistance = 0.001f;
    // With a damping of 10 and a frame of 0.02 s, each frame covers a fifth of what is left: 0,
    // 0.2, 0.36 on the way to 1.
    const float blended = Utility::Lerp(value, target, Utility::DeltaTime() * interpolationDamping);
    return std::abs(target - blended) <= arrivalDistance ? target : blended;
}

void Joystick::FireEvents() {
    if (type == JoystickType::Button) {
        if (wasPressed)
            onPress.Invoke();
        else if (wasReleased)
            onRelease.Invoke();
    } else if (handleValue != oldHandleValue) {
        // With Both, all three events fire. An axis event then also fires when only the other axis
        // has moved.
        if (axisOptions == JoystickAxis::Both)
            onValueChanged.Invoke(handleValue);
        if (axisOptions != JoystickAxis::Vertical)
            onXValueChanged.Invoke(handleValue.x);
        if (axisOptions != JoystickAxis::Horizontal)
            onYValueChanged.Invoke(handleValue.y);
    }
}

// Lists the settings and the two rectangles only; the pressed state and the handle values are left
// out.
void Joystick::Describe(host::Fields& fields) {
    fields("type", type);
    fields("interpolation", interpolation);
    fields("interpolationDamping", interpolationDamping);
    fields("handleRange", handleRange);
    fields("deadZone", deadZone);
    fields("axisOptions", axisOptions);
    fields("snapX", snapX);
    fields("snapY", snapY);
    fields("background", background);
    fields("handle", handle);
}

} // namespace Utilities::Inputs::Mobile
