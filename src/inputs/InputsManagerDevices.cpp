// The manager's direct view of the devices: keys, mouse, touches and rumble.

#include "inputs/InputsManager.h"

#include "inputs/ManagerState.h"

#include "host/input/Devices.h"
#include "host/system/Errors.h"

#include <algorithm>

namespace Utilities::Inputs {
namespace {

using host::ButtonControl;

using ControlTest = bool (ButtonControl::*)() const;
using MouseEvent = bool ManagerState::MouseButtonState::*;

// Pointers to members let one helper serve all three questions, for keys, mouse buttons and
// gamepads alike.
constexpr ControlTest press = &ButtonControl::IsPressed;
constexpr ControlTest down = &ButtonControl::WasPressedThisFrame;
constexpr ControlTest up = &ButtonControl::WasReleasedThisFrame;
// These point to data, not functions, and so select the `TestMouseButton` overload that reads what
// `UpdateMouse` stored.
constexpr MouseEvent hold = &ManagerState::MouseButtonState::held;
constexpr MouseEvent doublePress = &ManagerState::MouseButtonState::doublePress;

// Before `Start` and after `Dispose` nothing else keeps the list current, so each call refreshes
// it.
const ManagerState& WithCurrentGamepads() {
    ManagerState& state = ManagerState::Current();
    // While the manager runs, only `Update` may change the list, because the records must change with it.
    if (!state.started)
        state.RefreshGamepads();
    return state;
}

// Throws unless the manager runs. A missing keyboard or a key that cannot be bound gives a null
// control, which reads as false.
bool TestKey(Key key, ControlTest test) {
    InputsManager::CheckStarted();
    const ButtonControl* control = InputUtilities::KeyToKeyControl(key);
    return control && (control->*test)();
}

// Without a mouse the result is the zero vector, so callers can use its parts without a check of
// their own.
host::Vector2 ReadMouse(host::Vector2 (host::Mouse::*read)() const) {
    InputsManager::CheckStarted();
    const host::Mouse* mouse = InputsManager::Mouse();
    return mouse ? (mouse->*read)() : host::Vector2{};
}

// The range is checked before the mouse is looked up, so a wrong `type` throws even when no mouse
// is connected. Callers may index by `type` once this returns.
const host::Mouse* MouseWithButton(int type) {
    InputsManager::CheckStarted();
    if (type < 0 || type >= host::mouseButtonCount)
        throw host::ArgumentError("The `type` argument has to be within the `InputMouseButton` enum range", "type");
    return InputsManager::Mouse();
}

bool TestMouseButton(int type, ControlTest test) {
    const host::Mouse* mouse = MouseWithButton(type);
    return mouse && ((*mouse)[MouseButton{type}].*test)();
}

// The mouse is tested first because `Update` does not step the stored states while there is none;
// without the test, a button held when the mouse went away would go on reading as held.
bool TestMouseButton(int type, MouseEvent event) {
    return MouseWithButton(type) && ManagerState::Current().mouseButtons[type].*event;
}

// The type of `test` picks the overload: a control test asks the device, a mouse event reads the
// stored state. The search ends at the first button that matches.
template <class Test>
bool TestAnyMouseButton(Test test) {
    for (int type = 0; type < host::mouseButtonCount; ++type)
        if (TestMouseButton(type, test))
            return true;
    return false;
}

// Asks the keyboard, then the mouse, then the gamepads, and stops at the first that answers true.
// A missing keyboard or mouse simply does not count. The gamepads are those of the last `Update`,
// since the manager must be running to get here.
bool TestAnyInput(ControlTest test, bool ignoreMouse) {
    InputsManager::CheckStarted();
    const host::Keyboard* keyboard = InputsManager::Keyboard();
    const auto testGamepad = [test](const host::Gamepad* gamepad) { return (gamepad->AnyButton().*test)(); };
    return (keyboard && (keyboard->AnyKey().*test)()) || (!ignoreMouse && TestAnyMouseButton(test)) ||
           std::ranges::any_of(InputsManager::Gamepads(), testGamepad);
}

} // namespace

// Does not require a started manager, and neither does `Mouse`, which `Update` calls to decide
// whether to step the buttons.
const host::Keyboard* InputsManager::Keyboard() {
    host::Devices& devices = host::Devices::Current();
    return devices.HasKeyboard() ? &devices.Keyboard() : nullptr;
}

const host::Mouse* InputsManager::Mouse() {
    host::Devices& devices = host::Devices::Current();
    return devices.HasMouse() ? &devices.Mouse() : nullptr;
}

// The span views the manager's own list, so do not keep it past a refresh of the gamepads.
std::span<host::Gamepad* const> InputsManager::Gamepads() {
    return WithCurrentGamepads().gamepads;
}

const std::vector<std::string>& InputsManager::GamepadNames() {
    return WithCurrentGamepads().gamepadNames;
}

int InputsManager::GamepadsCount() {
    return static_cast<int>(Gamepads().size());
}

// Read straight from the touchscreen, with no check that the manager has started.
std::span<const host::Touch> InputsManager::Touches() {
    return host::Devices::Current().Touchscreen().Touches();
}

int InputsManager::TouchCount() {
    return static_cast<int>(Touches().size());
}

bool InputsManager::InputKeyPress(Key key) {
    return TestKey(key, press);
}

bool InputsManager::InputKeyDown(Key key) {
    return TestKey(key, down);
}

bool InputsManager::InputKeyUp(Key key) {
    return TestKey(key, up);
}

host::Vector2 InputsManager::InputMouseMovement() {
    return ReadMouse(&host::Mouse::Movement);
}

host::Vector2 InputsManager::InputMousePosition() {
    return ReadMouse(&host::Mouse::Position);
}

host::Vector2 InputsManager::InputMouseScrollWheelVector() {
    return ReadMouse(&host::Mouse::Scroll);
}

// A scroll of (3, −4) gives 5. The direction is lost, so use the horizontal or vertical query when
// the sign matters.
float InputsManager::InputMouseScrollWheel() {
    return InputMouseScrollWheelVector().Magnitude();
}

float InputsManager::InputMouseScrollWheelHorizontal() {
    return InputMouseScrollWheelVector().x;
}

float InputsManager::InputMouseScrollWheelVertical() {
    return InputMouseScrollWheelVector().y;
}

// `UpdateMouse` also feeds its hold timer from this query, so it has to work while `Update` is
// still running.
bool InputsManager::InputMouseButtonPress(int type) {
    return TestMouseButton(type, press);
}

bool InputsManager::InputMouseButtonDown(int type) {
    return TestMouseButton(type, down);
}

bool InputsManager::InputMouseButtonUp(int type) {
    return TestMouseButton(type, up);
}

// Changes only when `Update` runs, unlike press, down and up, which ask the device at the time of
// the call.
bool InputsManager::InputMouseButtonHold(int type) {
    return TestMouseButton(type, hold);
}

bool InputsManager::InputMouseButtonDoublePress(int type) {
    return TestMouseButton(type, doublePress);
}

// The overloads by enum go through the integer ones, so a value outside the range throws here too.
bool InputsManager::InputMouseButtonPress(MouseButton type) {
    return InputMouseButtonPress(static_cast<int>(type));
}

bool InputsManager::InputMouseButtonDown(MouseButton type) {
    return InputMouseButtonDown(static_cast<int>(type));
}

bool InputsManager::InputMouseButtonUp(MouseButton type) {
    return InputMouseButtonUp(static_cast<int>(type));
}

bool InputsManager::InputMouseButtonHold(MouseButton type) {
    return InputMouseButtonHold(static_cast<int>(type));
}

bool InputsManager::InputMouseButtonDoublePress(MouseButton type) {
    return InputMouseButtonDoublePress(static_cast<int>(type));
}

bool InputsManager::InputMouseAnyButtonPress() {
    return TestAnyMouseButton(press);
}

bool InputsManager::InputMouseAnyButtonDown() {
    return TestAnyMouseButton(down);
}

bool InputsManager::InputMouseAnyButtonUp() {
    return TestAnyMouseButton(up);
}

// True if at least one button is held; each button has its own timer, so holds are not added up
// across buttons.
bool InputsManager::InputMouseAnyButtonHold() {
    return TestAnyMouseButton(hold);
}

bool InputsManager::InputMouseAnyButtonDoublePress() {
    return TestAnyMouseButton(doublePress);
}

bool InputsManager::AnyInputPress(bool ignoreMouse) {
    return TestAnyInput(press, ignoreMouse);
}

bool InputsManager::AnyInputDown(bool ignoreMouse) {
    return TestAnyInput(down, ignoreMouse);
}

bool InputsManager::AnyInputUp(bool ignoreMouse) {
    return TestAnyInput(up, ignoreMouse);
}

// Goes directly to the device without `CheckStarted`, so rumble can still be stopped with two
// zeros after `Dispose`.
void InputsManager::GamepadVibration(float leftMotorIntensity, float rightMotorIntensity, host::Gamepad* gamepad) {
    if (gamepad)
        gamepad->SetRumble({leftMotorIntensity, rightMotorIntensity});
}

void InputsManager::GamepadVibration(float leftMotorIntensity, float rightMotorIntensity, int gamepadIndex) {
    // An index outside the list is ignored rather than reported. With two gamepads, 0 and 1 work
    // while −1 and 2 do nothing.
    if (gamepadIndex >= 0 && gamepadIndex < GamepadsCount())
        GamepadVibration(leftMotorIntensity, rightMotorIntensity, Gamepads()[gamepadIndex]);
}

} // namespace Utilities::Inputs
