/*
 * Takes a list of vehicles on the first frame and hands the player from one to another on key
 * presses. OnFirstFrame() fills the lists, fixes the count and writes the key help; OnFrame()
 * turns presses into calls of Step() and ToggleHelp(), which check CanSwitch() again because other
 * code can call them too. The index and the count refer to the list that Choices() returns, and
 * neither list changes after the first frame.
 */
#include "game/TrevantDemo.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"

#include "inputs/Input.h"
#include "inputs/InputsManager.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/input/LegacyInput.h"
#include "host/ui/Label.h"

#include <fmt/format.h>

namespace Trevant::Demo {

namespace {

using ::Utilities::Inputs::InputsManager;

constexpr std::string_view heading =
    "The Trevant Demo has started! <b><i>Click here for tutorial...</i></b>\r\n\r\nKeys:\r\n";
constexpr std::string_view moreKeys = "More keys & input definitions available on the Trevant Settings panel (Tools > "
                                      "Quillion Vehicle Controller > Edit Settings... > Player Inputs).\r\n";

// Decides both where presses are read and whether the help lists the driving keys, whose names
// come from the map of `InputsManager`.
bool UsesInputsManager() {
    return Toolkit::Settings()->inputSystem == InputSystem::InputsManager;
}

// Both arguments have to name the same key, since the settings decide which of them is read.
bool WasPressed(host::Key key, host::KeyCode legacyCode) {
    return UsesInputsManager() ? InputsManager::InputKeyDown(key) : host::LegacyInput::KeyDown(legacyCode);
}

// Positive prints one key, as for a pedal. Both prints the two ends of an axis, the negative one
// first, which matches the wording "left & right".
enum class Sides { Positive, Both };

/// Nothing for an input that is not in the map.
std::string KeyLine(std::string_view action, std::string_view inputName, Sides sides = Sides::Positive) {
    const int index = InputsManager::IndexOf(inputName);
    if (index < 0)
        return {};

    const auto keys = InputsManager::GetInput(index)->Main();
    if (sides == Sides::Both)
        return fmt::format("{}: {} & {}\r\n", action, host::KeyName(keys->Negative()), host::KeyName(keys->Positive()));
    return fmt::format("{}: {}\r\n", action, host::KeyName(keys->Positive()));
}

std::string DrivingKeys(const ToolkitSettings& settings) {
    std::string text = KeyLine("Turn engine on/off", settings.engineStartSwitchInput);
    text += KeyLine("Steer left & right", settings.steerInput, Sides::Both);
    text += KeyLine("Fuel pedal", settings.fuelInput);
    text += KeyLine("Brake pedal", settings.brakeInput);
    text += KeyLine("Handbrake", settings.handbrakeInput);
    text += KeyLine("Clutch pedal", settings.clutchInput);
    text += KeyLine("Change camera", settings.changeCameraButtonInput);
    if (settings.transmissionType == TransmissionType::Manual) {
        text += KeyLine("Gear shift up", settings.gearShiftUpButtonInput);
        text += KeyLine("Gear shift down", settings.gearShiftDownButtonInput);
    }
    return text;
}

} // namespace

void TrevantDemo::OnFirstFrame() {
    // Returning here leaves `vehiclesCount` at 0, so CanSwitch() stays false and the keys do
    // nothing.
    if (!Manager() || !Settings())
        return;

    Manager()->autoRefreshPlayer = false;
    for (const auto& vehicle : Manager()->ActiveVehicles()) {
        if (vehicle && !vehicle->IsAI())
            activeVehicles.push_back(vehicle);
    }
    if (activeVehicles.empty() && followAI)
        aiVehicles = Manager()->AIVehicles();
    // Counted once both lists are final, since Choices() picks between them by whether
    // `activeVehicles` is empty.
    vehiclesCount = static_cast<int>(Choices().size());
    // The count itself is allowed: the index is only used after the next step, which wraps it.
    playerVehicleIndex = Utility::Clamp(playerVehicleIndexAtStart, 0, vehiclesCount);
    ShowKeys();
}

void TrevantDemo::ShowKeys() {
    const std::string keys = "Change vehicle: V or B\r\n" + (UsesInputsManager() ? DrivingKeys(*Settings()) : "");
    if (tutorialText)
        tutorialText->SetText(keys + "Hide/Show tutorial: Escape");
    ToolkitDebug::Log(fmt::format("{}{}{}", heading, keys, UsesInputsManager() ? moreKeys : ""), false);
}

bool TrevantDemo::CanSwitch() {
    return !HasInternalErrors() && IsSetupDone() && vehiclesCount > 1 && Manager();
}

bool TrevantDemo::IsThere(int index) const {
    // The index is not checked here: it has to lie within the list, which the wrapping in Step()
    // ensures.
    const auto& vehicle = Choices()[static_cast<std::size_t>(index)];
    return vehicle && vehicle->IsActiveAndEnabled();
}

void TrevantDemo::OnFrame() {
    if (!CanSwitch())
        return;

    if (WasPressed(host::Key::Escape, host::KeyCode::Escape))
        ToggleHelp();
    // V and B in one frame cancel out, and still hand the controls to the car in hand.
    const bool next = WasPressed(host::Key::V, host::KeyCode::V);
    const bool previous = WasPressed(host::Key::B, host::KeyCode::B);
    // The flags subtract as integers: V alone gives 1 and B alone gives -1.
    if (next || previous)
        Step(next - previous);
}

void TrevantDemo::Step(int by) {
    if (!CanSwitch())
        return;

    const int count = vehiclesCount;
    // In C++ the remainder of a negative number is negative, hence the added count. With five
    // vehicles, one step back from 0 gives -1, then 4. A start index of 5 acts as 0, so one step
    // on leads to 1.
    const auto wrapped = [count](int index) { return (index % count + count) % count; };
    // A vehicle that has gone leaves a gap in the round, which the step passes over in its own direction.
    const int direction = by < 0 ? -1 : 1;
    int index = wrapped(playerVehicleIndex + by);
    // The bound ends the search after one round if all have gone. With five vehicles and 0 gone, a
    // step back from 1 passes over 0 and lands on 4. A step of 0 stays put, or moves on if the
    // current vehicle has gone.
    for (int passed = 0; passed < count && !IsThere(index); ++passed)
        index = wrapped(index + direction);
    // Nothing is left to drive, so the index and the player's target stay as they were.
    if (!IsThere(index))
        return;

    playerVehicleIndex = index;
    // The target is set first, so that the refresh already finds the new one.
    Manager()->SetPlayerTarget(Choices()[static_cast<std::size_t>(index)]);
    Manager()->RefreshPlayer();
}

void TrevantDemo::ToggleHelp() {
    if (tutorialText && CanSwitch())
        tutorialText->Owner().SetActive(!tutorialText->Owner().ActiveSelf());
}

void TrevantDemo::Describe(host::Fields& fields) {
    fields("tutorialText", tutorialText);
    fields("playerVehicleIndexAtStart", playerVehicleIndexAtStart);
    fields("followAI", followAI);
}

} // namespace Trevant::Demo
