/*
 * Runs the input map through play: start, a refresh once a frame, and shutdown, with the state
 * kept in `ManagerState`. `Start` loads the map and has the records built: one keyboard record per
 * input, and one gamepad record per input and gamepad. `Update` first settles the gamepad list and
 * the record layout, then updates the controls and runs the jobs, and last notes which device
 * moved. The record lists are indexed like the map, so they must be rebuilt before the jobs run
 * whenever the map or the gamepads change.
 */
#include "inputs/InputsManager.h"

#include "inputs/ManagerState.h"
#include "inputs/jobs/InputJobs.h"

#include "host/input/Devices.h"
#include "host/system/Application.h"

#include <stdexcept>

namespace Utilities::Inputs {
namespace {

/// The source to report until something moves.
InputSource PreferredSource(const ManagerState& state) {
    // A priority of `Gamepad` counts only while one is connected; with none, the keyboard is
    // reported.
    const bool gamepad = !state.gamepads.empty() && state.inputSourcePriority == InputSource::Gamepad;
    return gamepad ? InputSource::Gamepad : InputSource::Keyboard;
}

void SampleAndEvaluate(ManagerState& state) {
    // Taken once, so that every input and gamepad is stepped with the same timing in this pass.
    const Jobs::InputTiming timing = state.Timing();
    const Jobs::InputKeyboardJob keyboardJob{state.inputsKeyboardAccess, state.inputsAccess, timing};

    for (int index = 0; index < std::ssize(*state.inputs); ++index) {
        const Input& input = *(*state.inputs)[index];
        state.inputsKeyboardAccess[index].UpdateControls(input);
        keyboardJob.Execute(index);

        const Jobs::InputGamepadJob gamepadJob{state.inputsGamepadAccess[index], state.inputsAccess[index], timing};
        for (int gamepad = 0; gamepad < std::ssize(state.gamepads); ++gamepad) {
            state.inputsGamepadAccess[index][gamepad].UpdateControls(input, gamepad);
            gamepadJob.Execute(gamepad);
        }
    }
}

/// Only main axes count, and of those that move, the last in the map decides.
void TrackLastSource(ManagerState& state, int defaultGamepad) {
    for (std::size_t index = 0; index < state.inputsKeyboardAccess.size(); ++index) {
        const bool keyboardMoves = state.inputsKeyboardAccess[index].mainValue != 0;
        const bool gamepadMoves = state.inputsGamepadAccess[index][defaultGamepad].mainValue != 0;
        // If both move, the priority decides: `Gamepad` picks the gamepad, anything else falls
        // through to the keyboard. If neither moves, the earlier answer stands.
        if (gamepadMoves && (!keyboardMoves || state.inputSourcePriority == InputSource::Gamepad))
            state.lastDefaultInputSource = InputSource::Gamepad;
        else if (keyboardMoves)
            state.lastDefaultInputSource = InputSource::Keyboard;
    }
}

} // namespace

void InputsManager::Start() {
    if (!host::Application::IsPlaying())
        throw std::logic_error("The `Start` method can only be called during Play mode.");

    ManagerState& state = ManagerState::Current();
    LoadData();
    state.RefreshGamepads();
    // Needs the gamepad list refreshed just before, and is set even if an empty map keeps the
    // manager from starting.
    state.lastDefaultInputSource = PreferredSource(state);
    if (!state.inputs || state.inputs->empty())
        return;

    state.BuildRecords();
    state.started = true;
}

void InputsManager::Update() {
    if (!host::Application::IsPlaying())
        throw std::logic_error("The `Update` method can only be called during Play mode.");
    CheckStarted();

    ManagerState& state = ManagerState::Current();
    const bool gamepadsChanged = state.RefreshGamepads();
    if (gamepadsChanged)
        state.lastDefaultInputSource = PreferredSource(state);
    // Comes before the check for an empty map, so mouse holds and double presses work without any
    // inputs.
    if (Mouse())
        UpdateMouse();
    if (state.inputs->empty())
        return;

    // A changed map rebuilds everything, so the gamepad records are rebuilt alone only when the
    // map stayed the same.
    if (state.dataChanged)
        state.BuildRecords();
    else if (gamepadsChanged)
        state.BuildGamepadRecords();
    state.dataChanged = false;

    SampleAndEvaluate(state);

    // With no gamepad there is no record to compare with the keyboard, so tracking is skipped.
    if (!state.gamepads.empty()) {
        const int defaultGamepad = DefaultGamepadIndexFallback();
        host::Devices::Current().SetCurrentGamepad(*state.gamepads[defaultGamepad]);
        TrackLastSource(state, defaultGamepad);
    }
}

void InputsManager::UpdateMouse() {
    ManagerState& state = ManagerState::Current();
    const Jobs::InputTiming timing = state.Timing();
    for (int type = 0; type < host::mouseButtonCount; ++type) {
        auto& button = state.mouseButtons[type];
        // A hold is stepped by the button being down, a double press by its release.
        button.held = Jobs::StepHold(button.holdTimer, InputMouseButtonPress(type), timing);
        button.doublePress = Jobs::StepDoublePress(button.doublePressTimer, button.doublePressInitiated,
                                                   InputMouseButtonUp(type), timing);
    }
}

void InputsManager::Dispose() {
    ManagerState& state = ManagerState::Current();
    state.inputsAccess.clear();
    state.inputsKeyboardAccess.clear();
    state.inputsGamepadAccess.clear();
    // Drops the timers too, so a half-finished hold does not carry over into the next start. The
    // map itself is kept.
    state.mouseButtons = {};
    state.started = false;
}

void InputsManager::CheckStarted() {
    if (!ManagerState::Current().started)
        throw std::logic_error(
            "The Inputs Manager needs to be started before accessing Input values. Use `InputsManager.Start()` to "
            "initialize the Inputs Manager and `InputsManager.Update()` to refresh value at Runtime.");
}

InputSource InputsManager::LastDefaultInputSource() {
    return ManagerState::Current().lastDefaultInputSource;
}

} // namespace Utilities::Inputs
