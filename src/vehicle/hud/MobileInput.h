#pragma once

#include "host/assets/Enum.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

namespace host {
class Fields;
}

namespace Utilities::Inputs::Mobile {
class Joystick;
}

namespace Trevant::UI {

enum class MobileInputType { Touch, Sensor };
HOST_ENUM(MobileInputType, Touch, Sensor)

enum class SensorType { None, Accelerometer, Gyroscope, GravitySensor, AttitudeSensor, LinearAccelerationSensor };
HOST_ENUM(SensorType, None, Accelerometer, Gyroscope, GravitySensor, AttitudeSensor, LinearAccelerationSensor)

enum class JoystickAxis { None, Vertical, Horizontal };
HOST_ENUM(JoystickAxis, None, Vertical, Horizontal)

enum class SensorAxis { None, X, Y, Z };
HOST_ENUM(SensorAxis, None, X, Y, Z)

enum class AxisPolarity { Positive, Negative };
HOST_ENUM(AxisPolarity, Positive, Negative)

/// Binds one driving input of a touch layout to an on-screen control, or to a motion sensor. A plain value, unbound by
/// default. A setting that does not apply to the binding reads as neutral, and ignores writes.
class MobileInput {
public:
    using Joystick = ::Utilities::Inputs::Mobile::Joystick;

    MobileInput() = default;
    /// A stick feeds two inputs with the halves of one axis.
    explicit MobileInput(host::Ref<Joystick> source, UI::JoystickAxis axis = {}, AxisPolarity polarity = {})
        : source(source), joystickAxis(axis), axisPolarityTarget(polarity) {}

    MobileInputType Type() const { return type; }
    void SetType(MobileInputType value) { type = value; }
    host::Ref<Joystick> Source() const { return IsSensor() ? nullptr : source; }
    void SetSource(host::Ref<Joystick> value) { source = value; }
    UI::SensorType SensorType() const { return IsSensor() ? sensorType : UI::SensorType::None; }
    void SetSensorType(UI::SensorType value);
    UI::SensorAxis SensorAxis() const { return IsSensor() ? sensorAxis : UI::SensorAxis::None; }
    void SetSensorAxis(UI::SensorAxis value);
    UI::JoystickAxis JoystickAxis() const { return IsStick() ? joystickAxis : UI::JoystickAxis::None; }
    void SetJoystickAxis(UI::JoystickAxis value);
    AxisPolarity AxisPolarityTarget() const;
    void SetAxisPolarityTarget(AxisPolarity value);

    bool IsValid() const { return IsSensor() || source; }
    /// Whether it is bound to a control that is no button.
    bool IsStick() const;

    /// From 0 to 1. No sensor is sampled, so those give 0.
    float Value() const;
    /// What `Value` read a frame before.
    float LastValue() const;
    // False without a control.
    bool IsPressed() const;
    bool WasPressed() const;
    bool WasReleased() const;

    void Describe(host::Fields& fields);

    bool editorFoldout = false;

private:
    bool IsSensor() const { return type == MobileInputType::Sensor; }
    float ValueOf(host::Vector2 handle, float press) const;

    MobileInputType type = MobileInputType::Touch;
    UI::SensorType sensorType = UI::SensorType::None;
    host::Ref<Joystick> source;
    UI::JoystickAxis joystickAxis = UI::JoystickAxis::None;
    UI::SensorAxis sensorAxis = UI::SensorAxis::None;
    AxisPolarity axisPolarityTarget = AxisPolarity::Positive; // the half of the axis that counts
};

} // namespace Trevant::UI
