#pragma once

#include "host/scene/Script.h"

namespace Carvik {

/// The clock of a signalled crossing: green, yellow and the pedestrians' phase for one direction, then for the other.
/// The base of both controllers.
///
/// A signal code has a digit for each direction: 1 red, 2 yellow, 3 green, 4 pedestrians. The codes run 13, 12, 41, 31,
/// 21, 14.
class SignalCycle : public host::Script {
public:
    static constexpr int greenStep = 0;
    static constexpr int yellowStep = 1;
    static constexpr int pedestrianStep = 2;

    float countTime = 0.0f; // s into the phase
    int step = greenStep;   // the phase

protected:
    /// How long the phases last, in whole seconds.
    struct Durations {
        float green;
        float yellow;
        float pedestrians;
    };

    /// Begins a green phase and returns its code. Which direction has it is left to chance.
    int Restart();
    /// Calls `tick` every second, after a random delay that keeps the crossings out of step.
    void StartTicking(std::function<void()> tick);
    /// Counts a second. When that ends the phase, it moves the code on and returns true.
    bool CountSecond(int& code, const Durations& durations);
};

} // namespace Carvik
