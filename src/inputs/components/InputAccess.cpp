/*
 * Copies an input and its axes into plain records that the jobs read in place of the input itself.
 */
#include "inputs/components/InputAccess.h"

#include "inputs/Input.h"

namespace Utilities::Inputs::Components {

InputAxisAccess::InputAxisAccess(const InputAxis& axis)
    : strongSide(axis.StrongSide()), positive(axis.Positive()), negative(axis.Negative()),
      gamepadStrongSide(axis.GamepadStrongSide()), gamepadPositive(axis.GamepadPositive()),
      gamepadNegative(axis.GamepadNegative()) {}

InputAccess::InputAccess(Input& input) {
    input.Start();
    type = input.Type();
    main = InputAxisAccess(*input.Main());
    alt = InputAxisAccess(*input.Alt());
    interpolation = input.Interpolation();
    // Kept in stored order even for an inverted input; Target() swaps the ends.
    valueInterval = {input.ValueInterval().x, input.ValueInterval().y};
    invert = input.Invert();
}

} // namespace Utilities::Inputs::Components
