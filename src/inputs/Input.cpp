/*
 * Holds the settings of one input and turns its bindings into device controls that can be sampled.
 * Setters change the settings and report to `InputsManager`; they do not touch the derived flags
 * or control pointers. `Start` brings those up to date: it tidies the bindings, derives the flags
 * from them, then looks up the controls on the keyboard and each gamepad. A binding changed after
 * that needs another `Start` before it counts.
 */
#include "inputs/Input.h"

#include "inputs/InputUtilities.h"
#include "inputs/InputsManager.h"
#include "inputs/ManagerState.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"

namespace Utilities::Inputs {

using host::Application;

Input::Input(std::string name) : name(std::move(name)) {}

// Writes the fields directly, because `SetType` and its like do nothing during play. Flags and
// controls are not copied, so the clone needs its own `Start`.
std::shared_ptr<Input> Input::Clone(const Input& input) {
    auto copy = std::make_shared<Input>(input.name + " (Clone)");
    copy->type = input.type;
    copy->interpolation = input.interpolation;
    copy->valueInterval = input.valueInterval;
    copy->invert = input.invert;
    // Assigns through the pointers, so the contents are copied and the two inputs share no axis.
    // Where the source has none, the copy keeps its empty default.
    if (input.main)
        *copy->main = *input.main;
    if (input.alt)
        *copy->alt = *input.alt;
    copy->Trim();
    return copy;
}

void Input::SetName(std::string value) {
    if (Application::IsPlaying())
        return;
    // Must come before the move, as it compares with the old name. Asking `DataChanged` first
    // keeps an earlier mark when the name stays the same.
    InputsManager::SetDataChanged(InputsManager::DataChanged() || (!value.empty() && value != name));
    name = std::move(value);
    ManagerState::Current().DropNameCaches();
}

void Input::SetType(InputType value) {
    if (Application::IsPlaying())
        return;
    // A button has no negative side, so an interval of -1 to 1 becomes 0 to 1. Going back to an
    // axis restores neither the interval nor the keys. Gamepad negatives go at the next `Trim`.
    if (value == InputType::Button) {
        valueInterval.x = 0;
        main->SetNegative(Key::None);
        alt->SetNegative(Key::None);
    }
    type = value;
    InputsManager::SetDataChanged(true);
}

// Shares the given axis with the caller rather than copying it. Null is refused because `SetType`
// and `AxisOf` dereference the axes unchecked.
void Input::SetMain(std::shared_ptr<InputAxis> value) {
    if (Application::IsPlaying() || !value)
        return;
    main = std::move(value);
    InputsManager::SetDataChanged(true);
}

void Input::SetAlt(std::shared_ptr<InputAxis> value) {
    if (Application::IsPlaying() || !value)
        return;
    alt = std::move(value);
    InputsManager::SetDataChanged(true);
}

// Unlike the setters above, this one and the next two also work during play.
void Input::SetInterpolation(InputInterpolation value) {
    interpolation = value;
    InputsManager::SetDataChanged(!Application::IsPlaying());
}

void Input::SetValueInterval(host::Vector2 value) {
    valueInterval = value;
    InputsManager::SetDataChanged(!Application::IsPlaying());
}

void Input::SetInvert(bool value) {
    invert = value;
    InputsManager::SetDataChanged(!Application::IsPlaying());
}

void Input::SetKeyboardKey(InputAxisType axis, InputAxisSide side, Key key) {
    SetAxisKeyOrButton(AxisOf(axis), side, static_cast<int>(key), false);
    if (Application::IsPlaying())
        InputsManager::SetDataChanged(true);
}

void Input::SetGamepadBinding(InputAxisType axis, InputAxisSide side, GamepadBinding binding) {
    SetAxisKeyOrButton(AxisOf(axis), side, static_cast<int>(binding), true);
    // The axis setter has just passed false to `SetDataChanged`, as it does during play, so the
    // mark has to be set after it.
    if (Application::IsPlaying())
        InputsManager::SetDataChanged(true);
}

// Keys and gamepad bindings both travel as plain numbers here, and `gamepad` alone decides which
// enum the number becomes. The flag must therefore match the source of the number.
void Input::SetAxisKeyOrButton(InputAxis& axis, InputAxisSide side, int keyOrButton, bool gamepad) {
    const bool negative = side == InputAxisSide::Negative;
    if (gamepad && negative)
        axis.SetGamepadNegative(GamepadBinding{keyOrButton});
    else if (gamepad)
        axis.SetGamepadPositive(GamepadBinding{keyOrButton});
    else if (negative)
        axis.SetNegative(Key{keyOrButton});
    else
        axis.SetPositive(Key{keyOrButton});
}

void Input::Trim() {
    // Everything after this dereferences both axes, so a missing one is replaced by an empty one
    // first.
    if (!main)
        main = std::make_shared<InputAxis>();
    if (!alt)
        alt = std::make_shared<InputAxis>();

    PromoteAltBindings();
    if (type == InputType::Button) {
        valueInterval.x = 0;
        DropNegativeSides();
    }

    // Outside play the bindings are still being edited, so every start trims again.
    if (Application::IsPlaying())
        trimmed = true;
}

// Treats each of the four slots on its own. If main has no positive key and alt has W, W moves to
// main and the alt slot empties; if main is already bound, both stay as they are.
void Input::PromoteAltBindings() {
    // One body serves keys and gamepad bindings through member function pointers, and relies on
    // both enums having a `None`. It returns early when there is nothing to move, so no needless
    // write marks the map.
    const auto promote = [this]<class Binding>(Binding (InputAxis::*get)() const, void (InputAxis::*set)(Binding)) {
        const Binding spare = (*alt.*get)();
        if ((*main.*get)() != Binding::None || spare == Binding::None)
            return;
        (*main.*set)(spare);
        (*alt.*set)(Binding::None);
    };
    promote(&InputAxis::Positive, &InputAxis::SetPositive);
    promote(&InputAxis::GamepadPositive, &InputAxis::SetGamepadPositive);
    promote(&InputAxis::Negative, &InputAxis::SetNegative);
    promote(&InputAxis::GamepadNegative, &InputAxis::SetGamepadNegative);
}

void Input::DropNegativeSides() {
    // Only real changes are written, because a write marks the map.
    for (InputAxis* axis : {main.get(), alt.get()}) {
        if (axis->Negative() != Key::None)
            axis->SetNegative(Key::None);
        if (axis->GamepadNegative() != GamepadBinding::None)
            axis->SetGamepadNegative(GamepadBinding::None);
    }
}

// `trimmed` is set only during play, so later starts in play skip `Trim`, and a key then bound to
// alt stays there even if main is empty. The gamepad flags must be derived before
// `InitializeGamepads`, which reads them.
void Input::Start() {
    if (!trimmed)
        Trim();
    DeriveKeyboardFlags();
    InitializeKeyboard();
    DeriveGamepadFlags();
    InitializeGamepads();
}

// The first four flags come from the bindings and the rest are combined from them, so the order
// matters. With only a negative alt key bound, the flags for negative alt, negative, alt and the
// whole keyboard are true and the others false. They say nothing about whether a device is
// present.
void Input::DeriveKeyboardFlags() {
    KeyboardPositiveMainBindable = main->Positive() != Key::None;
    KeyboardNegativeMainBindable = main->Negative() != Key::None;
    KeyboardPositiveAltBindable = alt->Positive() != Key::None;
    KeyboardNegativeAltBindable = alt->Negative() != Key::None;
    KeyboardPositiveBindable = KeyboardPositiveMainBindable || KeyboardPositiveAltBindable;
    KeyboardNegativeBindable = KeyboardNegativeMainBindable || KeyboardNegativeAltBindable;
    KeyboardMainBindable = KeyboardPositiveMainBindable || KeyboardNegativeMainBindable;
    KeyboardAltBindable = KeyboardPositiveAltBindable || KeyboardNegativeAltBindable;
    KeyboardBindable = KeyboardMainBindable || KeyboardAltBindable;
}

void Input::DeriveGamepadFlags() {
    GamepadPositiveMainBindable = main->GamepadPositive() != GamepadBinding::None;
    GamepadNegativeMainBindable = main->GamepadNegative() != GamepadBinding::None;
    GamepadPositiveAltBindable = alt->GamepadPositive() != GamepadBinding::None;
    GamepadNegativeAltBindable = alt->GamepadNegative() != GamepadBinding::None;
    GamepadPositiveBindable = GamepadPositiveMainBindable || GamepadPositiveAltBindable;
    GamepadNegativeBindable = GamepadNegativeMainBindable || GamepadNegativeAltBindable;
    GamepadMainBindable = GamepadPositiveMainBindable || GamepadNegativeMainBindable;
    GamepadAltBindable = GamepadPositiveAltBindable || GamepadNegativeAltBindable;
    GamepadBindable = GamepadMainBindable || GamepadAltBindable;
}

// A control can be null although its flag is true, for instance when there is no keyboard.
void Input::InitializeKeyboard() {
    keyboardPositiveMainControl = InputUtilities::KeyToKeyControl(main->Positive());
    keyboardNegativeMainControl = InputUtilities::KeyToKeyControl(main->Negative());
    keyboardPositiveAltControl = InputUtilities::KeyToKeyControl(alt->Positive());
    keyboardNegativeAltControl = InputUtilities::KeyToKeyControl(alt->Negative());
}

void Input::InitializeGamepads() {
    const auto resolve = [](std::vector<Control>& controls, bool bindable, GamepadBinding binding) {
        // Clearing first lets this run again when the set of gamepads changes, without piling up
        // old entries.
        controls.clear();
        // An unbound side still adds a null for each gamepad, so that a position in any of the
        // lists means the same gamepad. With two gamepads an unbound side gives two nulls.
        for (const host::Gamepad* gamepad : InputsManager::Gamepads())
            controls.push_back(bindable ? InputUtilities::GamepadBindingToButtonControl(gamepad, binding) : nullptr);
    };
    resolve(gamepadPositiveMainControls, GamepadPositiveMainBindable, main->GamepadPositive());
    resolve(gamepadNegativeMainControls, GamepadNegativeMainBindable, main->GamepadNegative());
    resolve(gamepadPositiveAltControls, GamepadPositiveAltBindable, alt->GamepadPositive());
    resolve(gamepadNegativeAltControls, GamepadNegativeAltBindable, alt->GamepadNegative());
}

// The names are literals apart from the members, so renaming a member leaves its field name as it
// was. The control pointers and `trimmed` are left out; `Start` finds the controls again.
void Input::Describe(host::Fields& fields) {
    fields("KeyboardPositiveMainBindable", KeyboardPositiveMainBindable);
    fields("GamepadPositiveMainBindable", GamepadPositiveMainBindable);
    fields("KeyboardNegativeMainBindable", KeyboardNegativeMainBindable);
    fields("GamepadNegativeMainBindable", GamepadNegativeMainBindable);
    fields("KeyboardPositiveAltBindable", KeyboardPositiveAltBindable);
    fields("GamepadPositiveAltBindable", GamepadPositiveAltBindable);
    fields("KeyboardNegativeAltBindable", KeyboardNegativeAltBindable);
    fields("GamepadNegativeAltBindable", GamepadNegativeAltBindable);
    fields("KeyboardPositiveBindable", KeyboardPositiveBindable);
    fields("GamepadPositiveBindable", GamepadPositiveBindable);
    fields("KeyboardNegativeBindable", KeyboardNegativeBindable);
    fields("GamepadNegativeBindable", GamepadNegativeBindable);
    fields("KeyboardMainBindable", KeyboardMainBindable);
    fields("GamepadMainBindable", GamepadMainBindable);
    fields("KeyboardAltBindable", KeyboardAltBindable);
    fields("GamepadAltBindable", GamepadAltBindable);
    fields("KeyboardBindable", KeyboardBindable);
    fields("GamepadBindable", GamepadBindable);
    fields("name", name);
    fields("type", type);
    fields("main", main);
    fields("alt", alt);
    fields("interpolation", interpolation);
    fields("valueInterval", valueInterval);
    fields("invert", invert);
}

} // namespace Utilities::Inputs
