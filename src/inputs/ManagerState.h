#pragma once

#include "inputs/InputsManager.h"
#include "inputs/components/InputAccess.h"
#include "inputs/jobs/PressTimers.h"

#include <array>
#include <chrono>
#include <optional>

namespace Utilities::Inputs {

/// What `InputsManager` remembers, shared by its sources and private to this folder. There is one for each world.
struct ManagerState {
    struct MouseButtonState {
        float holdTimer = 0;        // s until the next hold event
        float doublePressTimer = 0; // s left in the window
        bool held = false;
        bool doublePress = false;
        bool doublePressInitiated = false;
    };

    static constexpr int unset = -1;

    static ManagerState& Current();

    /// Takes another list as the map. The records of a running manager follow at once, so that no query overruns them.
    void ReplaceMap(std::shared_ptr<InputList> map);
    void DropNameCaches();
    /// Takes over the host's list of gamepads, and tells whether it has changed.
    bool RefreshGamepads();
    /// Starts every input, and makes all records anew for the present inputs and gamepads.
    void BuildRecords();
    void BuildGamepadRecords();
    Jobs::InputTiming Timing() const;

    InputSource lastDefaultInputSource = InputSource::Keyboard;
    InputSource inputSourcePriority = InputSource{unset};
    float interpolationTime = unset;  // s that a smoothed value takes to cross one unit
    float holdTriggerTime = unset;    // s of holding before the first hold event
    float holdWaitTime = unset;       // s between further hold events
    float doublePressTimeout = unset; // s after a release in which the next one is a double press
    float gamepadThreshold = unset;   // 0..1; only stored with the map
    std::int8_t defaultGamepadIndex = unset;

    std::shared_ptr<InputList> inputs; // null until a map is loaded or edited
    std::optional<InputIndexes> inputNamesDictionary;
    std::optional<std::vector<std::string>> inputNames;

    std::vector<Components::InputAccess> inputsAccess;
    std::vector<Components::InputSourceAccess> inputsKeyboardAccess;
    std::vector<std::vector<Components::InputSourceAccess>> inputsGamepadAccess; // by input, then by gamepad

    std::vector<host::Gamepad*> gamepads;
    std::vector<std::string> gamepadNames;
    std::array<MouseButtonState, host::mouseButtonCount> mouseButtons;

    std::chrono::system_clock::time_point dataLastWriteTime = std::chrono::system_clock::time_point::min();
    bool dataChanged = false;       // since the records were built
    bool dataLoadedOnBuild = false; // loaded outside an editor, and so for good
    bool editorSavingData = false;
    bool started = false;
};

} // namespace Utilities::Inputs
