/*
 * Each frame turns the element to the angle that matches the source joystick's current value.
 */
#include "inputs/mobile/JoystickRotationVisualizer.h"

#include "host/assets/Fields.h"

namespace Utilities::Inputs::Mobile {

void JoystickRotationVisualizer::OnFrame() {
    if (!source || source->type == JoystickType::Button)
        return;

    const float deflection = axis == JoystickAxis::Horizontal ? source->Horizontal()
                             : axis == JoystickAxis::Vertical ? source->Vertical()
                                                              : source->HandleValue().Magnitude();
    // Maps −1, 0 and 1 to 0, 0.5 and 1. A length starts at 0, so `Both` uses the upper half of the
    // interval, and a full diagonal of about 1.41 is clamped to 1.
    value = Utility::Clamp01((deflection + 1) * 0.5f);

    host::Vector3 angles = Transform().LocalEulerAngles();
    angles.z = angleInterval.Lerp(value);
    Transform().SetLocalEulerAngles(angles);
}

void JoystickRotationVisualizer::Describe(host::Fields& fields) {
    fields("source", source);
    fields("axis", axis);
    fields("angleInterval", angleInterval);
}

} // namespace Utilities::Inputs::Mobile
