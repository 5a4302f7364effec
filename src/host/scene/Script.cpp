/*
 * Forwards a script's requests for routines and timers to the world's `Scheduler`, with the script
 * as their owner.
 */
#include "host/scene/Script.h"

#include "host/scene/Scheduler.h"

namespace host {

RoutineId Script::StartRoutine(Routine routine) {
    return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Script::StopRoutine(RoutineId routine) {
    // The scheduler takes an empty id to mean every routine of the script, so it must not get
    // through here.
    if (routine)
        Scheduler::Get().StopRoutines(*this, routine);
}

void Script::StopAllRoutines() {
    Scheduler::Get().StopRoutines(*this, {});
}

TimerId Script::StartTimer(float delay, float period, std::function<void()> action) {
    return Scheduler::Get().StartTimer(*this, delay, period, std::move(action));
}

void Script::StopTimer(TimerId timer) {
    if (timer)
        Scheduler::Get().StopTimer(*this, timer);
}

} // namespace host
