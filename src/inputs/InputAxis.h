/*
 * Declares the bindings of one axis as two independent sets, one for the keyboard and one for
 * gamepads, each with a positive side, a negative side and a strong side. Reads are plain copies,
 * while writes go through setters so that the manager hears of them.
 */
#pragma once

#include "inputs/InputTypes.h"

namespace host {
// A declaration is enough, since `Describe` only takes a reference.
class Fields;
}

namespace Utilities::Inputs {

/// The keys and gamepad controls on the two sides of one axis. Owned by its input; every write marks the map changed.
class InputAxis {
public:
    enum class Side : std::int32_t { None, Positive, Negative, FirstPressing };

    InputAxisStrongSide StrongSide() const { return strongSide; }
    void SetStrongSide(InputAxisStrongSide value);
    Key Positive() const { return positive; }
    void SetPositive(Key value);
    Key Negative() const { return negative; }
    void SetNegative(Key value);

    InputAxisStrongSide GamepadStrongSide() const { return gamepadStrongSide; }
    void SetGamepadStrongSide(InputAxisStrongSide value);
    GamepadBinding GamepadPositive() const { return gamepadPositive; }
    void SetGamepadPositive(GamepadBinding value);
    GamepadBinding GamepadNegative() const { return gamepadNegative; }
    void SetGamepadNegative(GamepadBinding value);

    void Describe(host::Fields& fields);

private:
    // The defaults make a new axis wholly unbound, which `Input::Trim` relies on when it fills in
    // a missing one.
    InputAxisStrongSide strongSide = InputAxisStrongSide::None;
    Key positive = Key::None;
    Key negative = Key::None;
    InputAxisStrongSide gamepadStrongSide = InputAxisStrongSide::None;
    GamepadBinding gamepadPositive = GamepadBinding::None;
    GamepadBinding gamepadNegative = GamepadBinding::None;
};

} // namespace Utilities::Inputs
