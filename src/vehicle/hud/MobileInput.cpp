/*
 * Boils a bound on-screen control down to one number, and lets a setting be written only while it
 * applies to the binding. Value and LastValue pass different readings of the control to ValueOf,
 * which chooses between sensor, press and axis. A sensor binding has no Source(), so tests on that
 * cover it too.
 */
#include "vehicle/hud/MobileInput.h"

#include "vehicle/hud/MobileInputPreset.h"

#include "inputs/mobile/Joystick.h"

#include "host/assets/Fields.h"

namespace Trevant::UI {

using ::Utilities::Inputs::Mobile::JoystickType;

void MobileInput::SetSensorType(UI::SensorType value) {
    if (IsSensor())
        sensorType = value;
}

void MobileInput::SetSensorAxis(UI::SensorAxis value) {
    if (IsSensor())
        sensorAxis = value;
}

void MobileInput::SetJoystickAxis(UI::JoystickAxis value) {
    if (IsStick())
        joystickAxis = value;
}

AxisPolarity MobileInput::AxisPolarityTarget() const {
    // The stored half is kept while it does not apply, and reads back once the binding is a sensor
    // or a stick again.
    return IsSensor() || IsStick() ? axisPolarityTarget : AxisPolarity::Positive;
}

void MobileInput::SetAxisPolarityTarget(AxisPolarity value) {
    if (IsSensor() || IsStick())
        axisPolarityTarget = value;
}

bool MobileInput::IsStick() const {
    return Source() && source->type != JoystickType::Button;
}

float MobileInput::Value() const {
    return Source() ? ValueOf(source->HandleValue(), source->PressValue()) : ValueOf({}, 0);
}

float MobileInput::LastValue() const {
    return Source() ? ValueOf(source->LastHandleValue(), source->LastPressValue()) : ValueOf({}, 0);
}

float MobileInput::ValueOf(host::Vector2 handle, float press) const {
    // Has to come before the test for a control, since a sensor has none.
    if (SensorType() == UI::SensorType::LinearAccelerationSensor)
        return MobileInputPreset::GetSensorValue(host::Vector3::zero, sensorAxis, axisPolarityTarget);
    if (!Source())
        return 0;
    if (source->type != JoystickType::Handle)
        return press;
    if (joystickAxis == UI::JoystickAxis::None)
        return 0;

    const float value = joystickAxis == UI::JoystickAxis::Horizontal ? handle.x : handle.y;
    // A handle.x of -0.4 gives 0.4 to the negative half and 0 to the positive one, so two inputs
    // sharing an axis are never both in use.
    return MobileInputPreset::GetAxisClampedValue(value, axisPolarityTarget == AxisPolarity::Negative);
}

bool MobileInput::IsPressed() const {
    return Source() && source->IsPressed();
}

bool MobileInput::WasPressed() const {
    return Source() && source->WasPressed();
}

bool MobileInput::WasReleased() const {
    return Source() && source->WasReleased();
}

void MobileInput::Describe(host::Fields& fields) {
    // These are the raw fields, so settings that do not apply now are passed on too.
    fields("editorFoldout", editorFoldout);
    fields("type", type);
    fields("sensorType", sensorType);
    fields("source", source);
    fields("joystickAxis", joystickAxis);
    fields("sensorAxis", sensorAxis);
    fields("axisPolarityTarget", axisPolarityTarget);
}

} // namespace Trevant::UI
