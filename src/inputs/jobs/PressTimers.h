#pragma once

// The timing of hold events and double presses, shared by keys, gamepad controls and mouse buttons.

namespace Utilities::Inputs::Jobs {

/// The manager's timing settings and the frame's time, all in seconds.
struct InputTiming {
    float interpolationTime = 0;
    float holdTriggerTime = 0;
    float holdWaitTime = 0;
    float doublePressTimeout = 0;
    float deltaTime = 0;
};

/// Advances a hold timer by a frame, and tells whether a hold event falls in it.
inline bool StepHold(float& timer, bool pressed, const InputTiming& timing) {
    if (!pressed) {
        timer = timing.holdTriggerTime;
        return false;
    }
    timer -= timing.deltaTime;
    const bool due = timer <= 0;
    if (due)
        timer = timing.holdWaitTime;
    return due;
}

/// Advances a double-press window by a frame, and tells whether a release completes a double press in it. A release in
/// the very frame in which the window runs out still counts.
inline bool StepDoublePress(float& timer, bool& initiated, bool released, const InputTiming& timing) {
    if (timer > 0)
        timer -= timing.deltaTime;
    if (released)
        timer = timing.doublePressTimeout;

    const bool completed = released && initiated;
    initiated = (initiated || released) && timer > 0;
    return completed;
}

} // namespace Utilities::Inputs::Jobs
