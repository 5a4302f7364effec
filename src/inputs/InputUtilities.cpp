/*
 * Maps bindings to device controls, and reads one field of an input's records, combining keyboard
 * and gamepad where both apply.
 */
#include "inputs/InputUtilities.h"

#include "inputs/InputsManager.h"

#include "host/input/Gamepad.h"
#include "host/input/Keyboard.h"

namespace Utilities::Inputs::InputUtilities {
namespace {

bool Merge(bool keyboard, bool gamepad) {
    return keyboard || gamepad;
}

float Merge(float keyboard, float gamepad) {
    const bool gamepadWins =
        gamepad != 0 && (keyboard == 0 || InputsManager::InputSourcePriority() == InputSource::Gamepad);
    return gamepadWins ? gamepad : keyboard;
}

} // namespace

const host::ButtonControl* KeyToKeyControl(Key key) {
    const host::Keyboard* keyboard = InputsManager::Keyboard();
    // The range test depends on the numeric order of `Key`.
    const bool hasControl = key >= Key::Space && key <= Key::OEM5 && key != Key::CapsLock && key != Key::PrintScreen;
    return keyboard && hasControl ? &(*keyboard)[key] : nullptr;
}

const host::ButtonControl* GamepadBindingToButtonControl(const host::Gamepad* gamepad, GamepadBinding binding) {
    using enum host::GamepadControl;
    // clang-format off
    // In the order of the bindings, from the one after `None`.
    static constexpr std::array<host::GamepadControl, gamepadBindingCount - 1> controls{
        DpadUp, DpadDown, DpadLeft, DpadRight,
        ButtonNorth, ButtonEast, ButtonSouth, ButtonWest,
        LeftStickButton, LeftStickUp, LeftStickRight, LeftStickDown, LeftStickLeft,
        RightStickButton, RightStickUp, RightStickRight, RightStickDown, RightStickLeft,
        LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
        StartButton, SelectButton,
    };
    // clang-format on
    const int number = static_cast<int>(binding);
    // The table starts after `None`, so `DpadUp`, number 1, is entry 0. Numbers outside the enum
    // give null.
    return gamepad && number > 0 && number < gamepadBindingCount ? &(*gamepad)[controls[number - 1]] : nullptr;
}

template <class T>
T Worker<T>::operator()(std::span<const Record> keyboardAccess, std::span<const std::vector<Record>> gamepadsAccess,
                        int index, int gamepadIndex) const {
    const T keyboard = keyboardAccess[index].*field;
    // Without such a gamepad the keyboard answers alone.
    if (gamepadIndex < 0 || gamepadIndex >= std::ssize(gamepadsAccess[index]))
        return keyboard;
    const T gamepad = gamepadsAccess[index][gamepadIndex].*field;
    // Only the default gamepad is merged with the keyboard; any other answers for itself.
    return gamepadIndex == InputsManager::DefaultGamepadIndexFallback() ? Merge(keyboard, gamepad) : gamepad;
}

template struct Worker<bool>;
template struct Worker<float>;

} // namespace Utilities::Inputs::InputUtilities
