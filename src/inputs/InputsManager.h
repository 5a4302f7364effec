#pragma once

#include "inputs/InputQueries.h"

#include "host/input/KeyCode.h"
#include "host/input/Touchscreen.h"

#include <map>
#include <string>

namespace host {
class Keyboard;
}

namespace Utilities::Inputs {

class InputsManagerData;

using InputList = std::vector<std::shared_ptr<Input>>;
using InputIndexes = std::map<std::string, int, std::less<>>;

/// Turns the keyboard and the gamepads into the named inputs of the input map, and answers every question about the
/// player's controls. Its state belongs to the world and ends with it. Main thread only.
///
/// Between `Start` and `Dispose`, call `Update` once a frame; outside them every query but the rumble throws.
/// The queries by input, from `InputValue` to `InputNegativeAltAxisDoublePress`, are listed in `InputQueries`.
class InputsManager : public InputQueries {
public:
    InputsManager() = delete;

    /// Loads the map and builds the records. With a missing or empty map the manager does not start.
    static void Start();
    static void Update();
    static void Dispose();
    static void CheckStarted();

    // The stored map. Outside an editor it is loaded once; inside one, on every `LoadData`.

    static constexpr const char* DataAssetPath = "Settings/InputsManager_Data";
    static bool DataAssetExists();
    static bool DataLoaded();
    static bool DataChanged();
    /// Has an effect only inside an editor.
    static void SetDataChanged(bool value);
    /// An editor sets this while it writes the map, so that reading the inputs does not load the old one.
    static void SetEditorSavingData(bool value);
    static bool LoadData();
    /// Shares the data's inputs. Missing or unsound data is logged, and changes nothing.
    static bool LoadDataFromSheet(const std::shared_ptr<InputsManagerData>& data);
    static void ForceDataChange();
    static void ForceLoadData() {}

    // Settings, with times in seconds. Each is −1 until it is set or loaded; outside play, reading it loads the map.

    static InputSource InputSourcePriority();
    static void SetInputSourcePriority(InputSource value);
    static float InterpolationTime();
    static void SetInterpolationTime(float value);
    static float HoldTriggerTime();
    static void SetHoldTriggerTime(float value);
    static float HoldWaitTime();
    static void SetHoldWaitTime(float value);
    static float DoublePressTimeout();
    static void SetDoublePressTimeout(float value);
    static float GamepadThreshold();
    /// Ignored while playing.
    static void SetGamepadThreshold(float value);
    static std::int8_t DefaultGamepadIndex();
    static void SetDefaultGamepadIndex(std::int8_t value);
    /// The default gamepad if it is connected, else the first.
    static int DefaultGamepadIndexFallback();
    /// The kind of device that last moved an input's main axis.
    static InputSource LastDefaultInputSource();

    // Looking up inputs. What is returned by reference is good until the map is next loaded or edited.

    static const InputList& Inputs();
    static int Count();
    static const std::vector<std::string>& GetInputsNames();
    /// Throws while two inputs share a name, and so does every lookup by name.
    static const InputIndexes& GetInputsNamesAndIndexesAsDictionary();
    /// −1 for a name that is not in the map, where `GetInputIndex` throws.
    static int IndexOf(std::string_view name);
    static int GetInputIndex(const std::shared_ptr<Input>& input);
    static int GetInputIndex(std::string_view name);
    static int GetInputIndex(int index);
    static std::shared_ptr<Input> GetInput(std::string_view name);
    static std::shared_ptr<Input> GetInput(int index);
    static InputList KeyUsed(Key key);
    static InputList GamepadBindingUsed(GamepadBinding binding);
    static Key KeyCodeToKey(host::KeyCode keyCode) { return host::KeyOf(keyCode); }

    // Editing the map. While playing, these log an error and change nothing.

    static std::shared_ptr<Input> AddInput(std::shared_ptr<Input> input);
    static std::shared_ptr<Input> AddInput(std::string_view name);
    static std::shared_ptr<Input> DuplicateInput(const std::shared_ptr<Input>& input);
    static std::shared_ptr<Input> DuplicateInput(std::string_view name);
    static std::shared_ptr<Input> DuplicateInput(int index);
    /// `SetInput` and `InsertInput` let a name occur twice, as it must for a moment while inputs are reordered.
    static void SetInput(std::string_view name, std::shared_ptr<Input> input);
    static void SetInput(int index, std::shared_ptr<Input> input);
    static void InsertInput(int index, std::shared_ptr<Input> input);
    static void RemoveInput(std::string_view name);
    static void RemoveInput(int index);
    static void RemoveAll();

    // Devices. A missing one is null, and its queries answer false or zero.

    static const host::Keyboard* Keyboard();
    static const host::Mouse* Mouse();
    /// As of the last `Update` while the manager runs, else as they are now.
    static std::span<host::Gamepad* const> Gamepads();
    static const std::vector<std::string>& GamepadNames();
    static int GamepadsCount();
    static std::span<const host::Touch> Touches();
    static int TouchCount();

    static bool InputKeyPress(Key key);
    static bool InputKeyDown(Key key);
    static bool InputKeyUp(Key key);

    static host::Vector2 InputMouseMovement();
    static host::Vector2 InputMousePosition();
    static host::Vector2 InputMouseScrollWheelVector();
    /// The length of the scroll, whichever way it goes.
    static float InputMouseScrollWheel();
    static float InputMouseScrollWheelHorizontal();
    static float InputMouseScrollWheelVertical();

    static bool InputMouseButtonPress(int type);
    static bool InputMouseButtonDown(int type);
    static bool InputMouseButtonUp(int type);
    static bool InputMouseButtonHold(int type);
    static bool InputMouseButtonDoublePress(int type);
    static bool InputMouseButtonPress(MouseButton type);
    static bool InputMouseButtonDown(MouseButton type);
    static bool InputMouseButtonUp(MouseButton type);
    static bool InputMouseButtonHold(MouseButton type);
    static bool InputMouseButtonDoublePress(MouseButton type);
    static bool InputMouseAnyButtonPress();
    static bool InputMouseAnyButtonDown();
    static bool InputMouseAnyButtonUp();
    static bool InputMouseAnyButtonHold();
    static bool InputMouseAnyButtonDoublePress();

    /// Any key, mouse button, gamepad button or trigger. A moved stick does not count.
    static bool AnyInputPress(bool ignoreMouse = false);
    static bool AnyInputDown(bool ignoreMouse = false);
    static bool AnyInputUp(bool ignoreMouse = false);

    /// The left motor is the low-frequency one. Does nothing for a gamepad that is not there.
    static void GamepadVibration(float leftMotorIntensity, float rightMotorIntensity, host::Gamepad* gamepad);
    static void GamepadVibration(float leftMotorIntensity, float rightMotorIntensity, int gamepadIndex = 0);

private:
    static void UpdateMouse();
};

} // namespace Utilities::Inputs
