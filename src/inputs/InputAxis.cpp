/*
 * Stores the bindings of one axis and reports each write to `InputsManager`. Key writes pass true
 * at any time, while strong side and gamepad writes pass true only outside play.
 */
#include "inputs/InputAxis.h"

#include "inputs/InputsManager.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"

namespace Utilities::Inputs {

void InputAxis::SetStrongSide(InputAxisStrongSide value) {
    strongSide = value;
    InputsManager::SetDataChanged(!host::Application::IsPlaying());
}

// Reports even when the value is the same as before, so a caller that wants no needless mark
// compares first, as `Input::DropNegativeSides` does.
void InputAxis::SetPositive(Key value) {
    positive = value;
    InputsManager::SetDataChanged(true);
}

void InputAxis::SetNegative(Key value) {
    negative = value;
    InputsManager::SetDataChanged(true);
}

void InputAxis::SetGamepadStrongSide(InputAxisStrongSide value) {
    gamepadStrongSide = value;
    InputsManager::SetDataChanged(!host::Application::IsPlaying());
}

void InputAxis::SetGamepadPositive(GamepadBinding value) {
    gamepadPositive = value;
    InputsManager::SetDataChanged(!host::Application::IsPlaying());
}

void InputAxis::SetGamepadNegative(GamepadBinding value) {
    gamepadNegative = value;
    InputsManager::SetDataChanged(!host::Application::IsPlaying());
}

// Hands over references to all six members, which together are the whole state of the axis.
void InputAxis::Describe(host::Fields& fields) {
    fields("strongSide", strongSide);
    fields("positive", positive);
    fields("negative", negative);
    fields("gamepadStrongSide", gamepadStrongSide);
    fields("gamepadPositive", gamepadPositive);
    fields("gamepadNegative", gamepadNegative);
}

} // namespace Utilities::Inputs
