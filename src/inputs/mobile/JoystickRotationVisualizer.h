#pragma once

#include "inputs/mobile/Joystick.h"

#include "utilities/Interval.h"

namespace Utilities::Inputs::Mobile {

/// Turns its element about z with a joystick's value, as for an on-screen steering wheel. Lives on that element.
class JoystickRotationVisualizer final : public host::Script {
public:
    /// Where in the angle interval the element was last put, from 0 to 1.
    float Value() const { return value; }

    void Describe(host::Fields& fields) override;

    host::Ref<Joystick> source;
    JoystickAxis axis = JoystickAxis::Both; // `Both` takes the length of the value
    Utility::Interval angleInterval;        // degrees anticlockwise, at −1 and at 1

private:
    void OnFrame() override;

    float value = 0;
};

} // namespace Utilities::Inputs::Mobile
