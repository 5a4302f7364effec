/*
 * Steps the signal code of a crossing through six states in a loop. The code itself stays with the
 * caller, who gets the first one from Restart and passes it to CountSecond once a second, for
 * which StartTicking provides the timer.
 */
#include "city/traffic/SignalCycle.h"

#include "host/math/Random.h"

namespace Carvik {

namespace {

struct Transition {
    int step; // the phase that ends
    int from;
    int to;
};

// From 13, the ends of green, yellow and pedestrians give 12, 41 and 31; three more phases lead
// back to 13.
constexpr Transition transitions[] = {
    {SignalCycle::greenStep, 13, 12}, {SignalCycle::yellowStep, 12, 41}, {SignalCycle::pedestrianStep, 41, 31},
    {SignalCycle::greenStep, 31, 21}, {SignalCycle::yellowStep, 21, 14}, {SignalCycle::pedestrianStep, 14, 13},
};

int NextCode(int step, int code) {
    for (const Transition& transition : transitions)
        if (transition.step == step && transition.from == code)
            return transition.to;
    return code;
}

} // namespace

int SignalCycle::Restart() {
    countTime = 0.0f;
    step = greenStep;
    return host::Random::Range(1, 8) < 4 ? 13 : 31;
}

void SignalCycle::StartTicking(std::function<void()> tick) {
    StartTimer(static_cast<float>(host::Random::Range(0, 4)), 1.0f, std::move(tick));
}

bool SignalCycle::CountSecond(int& code, const Durations& durations) {
    const float duration = step == greenStep    ? durations.green
                           : step == yellowStep ? durations.yellow
                                                : durations.pedestrians;
    // Counts before it compares: a phase of 10 s ends on the tenth call.
    if (++countTime < duration)
        return false;

    countTime = 0.0f;
    // The lookup needs the phase that ends, so step moves on afterwards.
    code = NextCode(step, code);
    step = step == pedestrianStep ? greenStep : step + 1;
    return true;
}

} // namespace Carvik
