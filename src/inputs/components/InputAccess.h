#pragma once

#include "inputs/InputTypes.h"

#include <glm/vec2.hpp>

namespace Utilities::Inputs {
class Input;
class InputAxis;
} // namespace Utilities::Inputs

namespace Utilities::Inputs::Components {

/// The job copy of an axis' bindings.
struct InputAxisAccess {
    InputAxisAccess() = default;
    explicit InputAxisAccess(const InputAxis& axis);

    InputAxisStrongSide strongSide = InputAxisStrongSide::None;
    Key positive = Key::None;
    Key negative = Key::None;
    InputAxisStrongSide gamepadStrongSide = InputAxisStrongSide::None;
    GamepadBinding gamepadPositive = GamepadBinding::None;
    GamepadBinding gamepadNegative = GamepadBinding::None;
};

/// The job copy of an input. The manager keeps one for each input until it next builds its records.
struct InputAccess {
    InputAccess() = default;
    /// Starts the input first, so that the copy is of its trimmed form.
    explicit InputAccess(Input& input);

    InputType type = InputType::Axis;
    InputAxisAccess main;
    InputAxisAccess alt;
    InputInterpolation interpolation = InputInterpolation::Smooth;
    glm::vec2 valueInterval{};
    bool invert = false;
};

} // namespace Utilities::Inputs::Components
