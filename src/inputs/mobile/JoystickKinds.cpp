/*
 * Adds the background's behaviour to the shared press, drag and release handling in Joystick. The
 * pointer and input overrides take their background step first and then pass the same event or
 * value on to the base class, which alone turns it into a reading.
 */
#include "inputs/mobile/JoystickKinds.h"

#include "host/assets/Fields.h"
#include "host/ui/RectTransform.h"

namespace Utilities::Inputs::Mobile {

using host::Vector2;

void FloatingJoystick::OnFirstFrame() {
    Joystick::OnFirstFrame();
    HideBackground();
}

void FloatingJoystick::OnPointerDown(const host::PointerEvent& event) {
    ShowBackgroundAt(event.position);
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::OnPointerUp(const host::PointerEvent& event) {
    HideBackground();
    Joystick::OnPointerUp(event);
}

void DynamicJoystick::HandleInput(Vector2 value, Vector2 normalised, Vector2 radius, host::Ref<host::Camera> camera) {
    PullBackground(value, normalised, radius, moveThreshold);
    Joystick::HandleInput(value, normalised, radius, camera);
}

void DynamicJoystick::Describe(host::Fields& fields) {
    Joystick::Describe(fields);
    fields("moveThreshold", moveThreshold);
}

// Fixed puts the background back where it was placed, since a floating press or a pull may have
// moved it. The other two modes leave it hidden until the next press shows it.
void VariableJoystick::SetMode(JoystickType mode) {
    joystickType = mode;
    if (mode == JoystickType::Fixed)
        background->SetAnchoredPosition(fixedPosition);
    background->Owner().SetActive(mode == JoystickType::Fixed);
}

void VariableJoystick::OnFirstFrame() {
    Joystick::OnFirstFrame();
    // Must be read before `SetMode`, which in Fixed mode writes this position back to the
    // background.
    fixedPosition = background->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::OnPointerDown(const host::PointerEvent& event) {
    if (joystickType != JoystickType::Fixed)
        ShowBackgroundAt(event.position);
    Joystick::OnPointerDown(event);
}

void VariableJoystick::OnPointerUp(const host::PointerEvent& event) {
    if (joystickType != JoystickType::Fixed)
        HideBackground();
    Joystick::OnPointerUp(event);
}

void VariableJoystick::HandleInput(Vector2 value, Vector2 normalised, Vector2 radius, host::Ref<host::Camera> camera) {
    // The pull gets the value before the base class limits it, so 1.5 still shows a finger half a
    // radius beyond a threshold of 1.
    if (joystickType == JoystickType::Dynamic)
        PullBackground(value, normalised, radius, moveThreshold);
    Joystick::HandleInput(value, normalised, radius, camera);
}

void VariableJoystick::Describe(host::Fields& fields) {
    Joystick::Describe(fields);
    fields("moveThreshold", moveThreshold);
    fields("joystickType", joystickType);
}

} // namespace Utilities::Inputs::Mobile
