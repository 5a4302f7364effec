#pragma once

#include "inputs/InputAxis.h"

#include "utilities/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Utilities::Inputs {

namespace Components {
struct InputSourceAccess;
}

/// One named control of the game, such as "Steering Wheel", bound on a main and an alternative axis to keys and gamepad
/// controls. Owned by the input map. Its name, type and axes can be replaced only outside play.
class Input {
public:
    explicit Input(std::string name = {});
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// A trimmed copy with axes of its own, and with " (Clone)" after its name.
    static std::shared_ptr<Input> Clone(const Input& input);

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    InputType Type() const { return type; }
    void SetType(InputType value);
    const std::shared_ptr<InputAxis>& Main() const { return main; }
    void SetMain(std::shared_ptr<InputAxis> value);
    const std::shared_ptr<InputAxis>& Alt() const { return alt; }
    void SetAlt(std::shared_ptr<InputAxis> value);
    InputInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(InputInterpolation value);
    host::Vector2 ValueInterval() const { return valueInterval; }
    void SetValueInterval(host::Vector2 value);
    bool Invert() const { return invert; }
    void SetInvert(bool value);

    /// A new binding takes effect when the input is next started.
    void SetKeyboardKey(InputAxisType axis, InputAxisSide side, Key key);
    void SetGamepadBinding(InputAxisType axis, InputAxisSide side, GamepadBinding binding);
    static void SetAxisKeyOrButton(InputAxis& axis, InputAxisSide side, int keyOrButton, bool gamepad);

    /// Moves alternative bindings into empty main slots. A button loses its negative sides, and rests at 0.
    void Trim();
    /// Prepares for sampling: trims, derives the bindable flags, and finds the controls on the present devices.
    void Start();
    /// Finds the bound controls on each of the manager's gamepads.
    void InitializeGamepads();

    void Describe(host::Fields& fields);

    // Which sides, signs and axes are bound on each kind of device, as of the last `Start`.
    bool KeyboardPositiveMainBindable{}, GamepadPositiveMainBindable{};
    bool KeyboardNegativeMainBindable{}, GamepadNegativeMainBindable{};
    bool KeyboardPositiveAltBindable{}, GamepadPositiveAltBindable{};
    bool KeyboardNegativeAltBindable{}, GamepadNegativeAltBindable{};
    bool KeyboardPositiveBindable{}, GamepadPositiveBindable{};
    bool KeyboardNegativeBindable{}, GamepadNegativeBindable{};
    bool KeyboardMainBindable{}, GamepadMainBindable{};
    bool KeyboardAltBindable{}, GamepadAltBindable{};
    bool KeyboardBindable{}, GamepadBindable{};

private:
    friend struct Components::InputSourceAccess;

    using Control = const host::ButtonControl*; // null where the side is unbound or the device lacks it

    InputAxis& AxisOf(InputAxisType axis) const { return axis == InputAxisType::Alt ? *alt : *main; }
    void PromoteAltBindings();
    void DropNegativeSides();
    void InitializeKeyboard();
    void DeriveKeyboardFlags();
    void DeriveGamepadFlags();

    std::string name;
    InputType type = InputType::Axis;
    std::shared_ptr<InputAxis> main = std::make_shared<InputAxis>();
    std::shared_ptr<InputAxis> alt = std::make_shared<InputAxis>();
    InputInterpolation interpolation = InputInterpolation::Smooth;
    Utility::SerializableVector2 valueInterval{-1.0f, 1.0f}; // x: a button at rest or full negative; y: full positive
    bool invert = false;                                     // swaps the ends of the interval

    Control keyboardPositiveMainControl{}, keyboardNegativeMainControl{};
    Control keyboardPositiveAltControl{}, keyboardNegativeAltControl{};
    // One entry for each of the manager's gamepads.
    std::vector<Control> gamepadPositiveMainControls, gamepadNegativeMainControls;
    std::vector<Control> gamepadPositiveAltControls, gamepadNegativeAltControls;
    bool trimmed = false;
};

} // namespace Utilities::Inputs
