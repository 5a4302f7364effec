#pragma once

#include "inputs/Input.h"
#include "inputs/InputsManager.h"

namespace Utilities::Inputs {

/// The input map with the manager's settings, as it is stored. It shares its list of inputs with the manager.
class InputsManagerData {
public:
    /// The manager's map and settings as they are now, with the defaults below for those that are unset.
    static std::shared_ptr<InputsManagerData> Snapshot();

    /// Null when the stored data had no list.
    const std::shared_ptr<InputList>& Inputs() const { return inputs; }
    InputSource InputSourcePriority() const { return inputSourcePriority; }
    float InterpolationTime() const { return interpolationTime; }
    float HoldTriggerTime() const { return holdTriggerTime; }
    float HoldWaitTime() const { return holdWaitTime; }
    float DoublePressTimeout() const { return doublePressTimeout; }
    float GamepadThreshold() const { return gamepadThreshold; }
    std::int8_t DefaultGamepadIndex() const { return defaultGamepadIndex; }

    void Describe(host::Fields& fields);

private:
    std::shared_ptr<InputList> inputs;
    InputSource inputSourcePriority = InputSource::Keyboard;
    float interpolationTime = 0.25f;       // s
    float holdTriggerTime = 0.3f;          // s
    float holdWaitTime = 0.1f;             // s
    float doublePressTimeout = 0.2f;       // s
    float gamepadThreshold = 0.5f;         // 0..1
    std::int8_t defaultGamepadIndex = 127; // never connected, so the first gamepad stands in
};

} // namespace Utilities::Inputs
