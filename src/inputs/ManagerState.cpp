/*
 * Holds the manager's map and derives the job records from it. A new map drops the cached names
 * and, once the manager has started, rebuilds the records. A change of gamepads is only reported,
 * so the caller has to rebuild the gamepad records itself.
 */
#include "inputs/ManagerState.h"

#include "inputs/Input.h"

#include "utilities/Numeric.h"

#include "host/input/Devices.h"
#include "host/scene/WorldLocal.h"

#include <algorithm>

namespace Utilities::Inputs {

ManagerState& ManagerState::Current() {
    static host::WorldLocal<ManagerState> state;
    return *state;
}

void ManagerState::ReplaceMap(std::shared_ptr<InputList> map) {
    inputs = std::move(map);
    DropNameCaches();
    if (started)
        BuildRecords();
}

void ManagerState::DropNameCaches() {
    inputNamesDictionary.reset();
    inputNames.reset();
}

bool ManagerState::RefreshGamepads() {
    // The count alone would miss one gamepad being swapped for another between two frames.
    const auto connected = host::Devices::Current().Gamepads();
    if (std::ranges::equal(gamepads, connected))
        return false;

    gamepads.assign(connected.begin(), connected.end());
    gamepadNames.clear();
    for (const host::Gamepad* gamepad : gamepads)
        gamepadNames.push_back(gamepad->Name());
    return true;
}

// Needs a map that is not null.
void ManagerState::BuildRecords() {
    inputsAccess.clear();
    inputsKeyboardAccess.clear();
    for (const auto& input : *inputs) {
        // This constructor starts the input, so the source record below copies the flags of a
        // started one.
        inputsAccess.emplace_back(*input);
        inputsKeyboardAccess.emplace_back(*input, InputSource::Keyboard);
    }
    BuildGamepadRecords();
}

void ManagerState::BuildGamepadRecords() {
    inputsGamepadAccess.clear();
    for (const auto& input : *inputs) {
        input->InitializeGamepads();
        // Three inputs and two gamepads give three rows of two fresh records, whose timers begin
        // again at 0.
        inputsGamepadAccess.emplace_back(gamepads.size(), Components::InputSourceAccess(*input, InputSource::Gamepad));
    }
}

Jobs::InputTiming ManagerState::Timing() const {
    return {interpolationTime, holdTriggerTime, holdWaitTime, doublePressTimeout, Utility::DeltaTime()};
}

} // namespace Utilities::Inputs
