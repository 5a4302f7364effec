#pragma once

#include "inputs/components/InputAccess.h"
#include "inputs/components/InputSourceAccess.h"
#include "inputs/jobs/PressTimers.h"

#include <span>

namespace Utilities::Inputs::Jobs {

/// Turns the sampled keys into values and events, one input to an item. Lives for one frame.
struct InputKeyboardJob {
    void Execute(int index) const;

    std::span<Components::InputSourceAccess> sourceAccess;
    std::span<const Components::InputAccess> access;
    InputTiming timing;
};

/// Turns the sampled gamepad controls of one input into values and events, one gamepad to an item. Lives for one frame.
struct InputGamepadJob {
    void Execute(int gamepadIndex) const;

    std::span<Components::InputSourceAccess> sourceAccess;
    Components::InputAccess input;
    InputTiming timing;
};

} // namespace Utilities::Inputs::Jobs
