// The manager's stored side: loading the map, and the settings that come with it.

#include "inputs/InputsManager.h"

#include "inputs/InputsManagerData.h"
#include "inputs/ManagerState.h"

#include "utilities/DataSerializationUtility.h"
#include "utilities/Numeric.h"

#include "host/assets/Resources.h"
#include "host/system/Application.h"
#include "host/system/Console.h"

#include <fmt/format.h>

#include <algorithm>

namespace Utilities::Inputs {
namespace {

using host::Application;

constexpr const char* loadingFailed = "<b>Inputs Manager:</b> We've had some issues while loading data!";

/// Loading over a map that is already held would throw away its unsaved edits.
bool LoadsLazily(const ManagerState& state) {
    return !Application::IsPlaying() && !state.inputs;
}

// Settings start at -1, so a value below zero means that nothing has been loaded or set yet. With
// interpolationTime at -1, no map held and the game not playing, the read loads the data first. If
// that load fails, the caller gets the -1, and the next read tries again.
template <class T>
T ReadSetting(T ManagerState::*setting) {
    const ManagerState& state = ManagerState::Current();
    if (state.*setting < T{} && LoadsLazily(state))
        InputsManager::LoadData();
    // Reads the field afresh, since LoadData() writes to this same state.
    return state.*setting;
}

// A negative time is raised to 0, which keeps it apart from the negative unset mark: -0.5 written
// over 0.2 is stored as 0.
void WriteTime(float ManagerState::*setting, float seconds) {
    float& stored = ManagerState::Current().*setting;
    if (seconds != stored)
        stored = Utility::Max(seconds, 0.0f);
}

// Returns the end of a sentence, which the overload for the whole data completes with the names of
// the axis and the input. Only the first fault found is told.
std::optional<std::string> FindFault(const InputAxis* axis) {
    if (!axis)
        return "is missing";
    for (const Key key : {axis->Positive(), axis->Negative()})
        if (const int number = static_cast<int>(key); number < 0 || number >= host::keyCount)
            return fmt::format("has the unknown key {}", number);
    for (const GamepadBinding binding : {axis->GamepadPositive(), axis->GamepadNegative()})
        if (const int number = static_cast<int>(binding); number < 0 || number >= gamepadBindingCount)
            return fmt::format("has the unknown gamepad binding {}", number);
    return std::nullopt;
}

/// The error to log for data that cannot serve as the map.
std::optional<std::string> FindFault(const InputsManagerData* data) {
    // Null entries must be ruled out here, because the loop below dereferences each input.
    if (!data || !data->Inputs() || std::ranges::count(*data->Inputs(), nullptr) > 0)
        return loadingFailed;
    // Stops at the first bad axis. If the main axis of an input named Jump has key -1, the general
    // text is followed by: The main axis of Jump has the unknown key -1.
    for (const auto& input : *data->Inputs())
        for (const auto& [name, axis] : {std::pair{"main", input->Main().get()}, {"alt", input->Alt().get()}})
            if (const auto fault = FindFault(axis))
                return fmt::format("{} The `{}` axis of `{}` {}.", loadingFailed, name, input->Name(), *fault);
    return std::nullopt;
}

} // namespace

bool InputsManager::DataAssetExists() {
    return static_cast<bool>(host::Resources::Load<host::TextAsset>(DataAssetPath));
}

// LoadDataFromSheet() sets this flag only outside an editor, so in an editor LoadData() does not
// stop at it and reads the asset again.
bool InputsManager::DataLoaded() {
    return ManagerState::Current().dataLoadedOnBuild;
}

bool InputsManager::DataChanged() {
    return Application::IsInsideEditor() && DataLoaded() && ManagerState::Current().dataChanged;
}

void InputsManager::SetDataChanged(bool value) {
    if (Application::IsInsideEditor())
        ManagerState::Current().dataChanged = value;
}

// While this is set, Inputs() starts no lazy load and returns what is held. ReadSetting() does not
// look at it.
void InputsManager::SetEditorSavingData(bool value) {
    ManagerState::Current().editorSavingData = value;
}

// Returns false without a log entry when the asset is absent. It does not check for a held map, so
// in an editor a call replaces one; the lazy callers ask LoadsLazily() first.
bool InputsManager::LoadData() {
    if (!DataAssetExists())
        return false;
    if (DataLoaded())
        return true;

    const bool loaded = LoadDataFromSheet(DataSerializationUtility<InputsManagerData>(DataAssetPath, true).Load());
    // Has to follow LoadDataFromSheet(), which marks the map as changed outside play, although
    // this one has just come from the asset.
    ManagerState::Current().dataChanged = false;
    return loaded;
}

bool InputsManager::LoadDataFromSheet(const std::shared_ptr<InputsManagerData>& data) {
    // The whole sheet is checked before anything is stored, so a refused sheet leaves the present
    // map and settings as they were.
    if (const auto fault = FindFault(data.get())) {
        host::Console::Error(*fault);
        return false;
    }

    ManagerState& state = ManagerState::Current();
    state.ReplaceMap(data->Inputs());
    state.inputSourcePriority = data->InputSourcePriority();
    state.interpolationTime = data->InterpolationTime();
    state.holdTriggerTime = data->HoldTriggerTime();
    state.holdWaitTime = data->HoldWaitTime();
    state.doublePressTimeout = data->DoublePressTimeout();
    state.gamepadThreshold = data->GamepadThreshold();
    state.defaultGamepadIndex = data->DefaultGamepadIndex();
    state.dataLastWriteTime = std::chrono::system_clock::now();
    state.dataLoadedOnBuild = !Application::IsInsideEditor();
    state.dataChanged = !Application::IsPlaying();
    return true;
}

void InputsManager::ForceDataChange() {
    if (Application::IsPlaying())
        return;
    ManagerState& state = ManagerState::Current();
    state.dataLastWriteTime = std::chrono::system_clock::time_point::min();
    state.dataChanged = true;
}

// The reference is good only until ReplaceMap() lets go of the list. With no map it refers to a
// static empty list, so callers can loop over it without a null check.
const InputList& InputsManager::Inputs() {
    static const InputList none;
    const ManagerState& state = ManagerState::Current();
    if (LoadsLazily(state) && !state.editorSavingData)
        LoadData();
    return state.inputs ? *state.inputs : none;
}

InputSource InputsManager::InputSourcePriority() {
    return ReadSetting(&ManagerState::inputSourcePriority);
}

void InputsManager::SetInputSourcePriority(InputSource value) {
    ManagerState::Current().inputSourcePriority = value;
}

float InputsManager::InterpolationTime() {
    return ReadSetting(&ManagerState::interpolationTime);
}

void InputsManager::SetInterpolationTime(float value) {
    WriteTime(&ManagerState::interpolationTime, value);
}

float InputsManager::HoldTriggerTime() {
    return ReadSetting(&ManagerState::holdTriggerTime);
}

void InputsManager::SetHoldTriggerTime(float value) {
    WriteTime(&ManagerState::holdTriggerTime, value);
}

float InputsManager::HoldWaitTime() {
    return ReadSetting(&ManagerState::holdWaitTime);
}

void InputsManager::SetHoldWaitTime(float value) {
    WriteTime(&ManagerState::holdWaitTime, value);
}

float InputsManager::DoublePressTimeout() {
    return ReadSetting(&ManagerState::doublePressTimeout);
}

void InputsManager::SetDoublePressTimeout(float value) {
    WriteTime(&ManagerState::doublePressTimeout, value);
}

float InputsManager::GamepadThreshold() {
    return ReadSetting(&ManagerState::gamepadThreshold);
}

// Unlike the times, it cannot be changed during play. A value of 1.4 is stored as 1.
void InputsManager::SetGamepadThreshold(float value) {
    float& stored = ManagerState::Current().gamepadThreshold;
    if (!Application::IsPlaying() && value != stored)
        stored = Utility::Clamp01(value);
}

std::int8_t InputsManager::DefaultGamepadIndex() {
    return ReadSetting(&ManagerState::defaultGamepadIndex);
}

void InputsManager::SetDefaultGamepadIndex(std::int8_t value) {
    ManagerState::Current().defaultGamepadIndex = value;
}

// With two gamepads, 1 stays 1, while 2 and -1 become 0. It is also 0 with no gamepad, so the
// result does not prove that one exists.
int InputsManager::DefaultGamepadIndexFallback() {
    const int index = DefaultGamepadIndex();
    return index >= 0 && index < GamepadsCount() ? index : 0;
}

} // namespace Utilities::Inputs
