/*
 * Resumes a coroutine once its wait is over, with a nested routine advanced before the one that
 * awaits it.
 */
#include "host/scene/Routine.h"

#include "host/scene/Time.h"

namespace host {

namespace {

bool IsOver(const Wait& wait) {
    return Time::FrameCount() >= wait.frame && Time::Reached(wait.time) &&
           (!wait.isOver || wait.isOver(wait.condition));
}

} // namespace

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

bool Routine::Advance(const bool& stopped) {
    promise_type& promise = frame.promise();
    while (!frame.done()) {
        // The flag is read again after the wait is checked, because the nested routine or the
        // condition may have set it.
        if (stopped || !(promise.nested ? promise.nested->Advance(stopped) : IsOver(promise.wait)) || stopped)
            return false;
        promise.nested = nullptr;
        promise.wait = {};
        frame.resume();
    }
    if (promise.error)
        std::rethrow_exception(promise.error);
    return true;
}

void Seconds::await_suspend(Routine::Frame frame) const {
    // A span of zero or less still waits one frame: started in frame 7, it ends in frame 8 at the
    // earliest.
    const double span = duration > 0.0f ? Time::Exact(duration) : 0.0;
    frame.promise().wait = {.frame = Time::FrameCount() + 1, .time = Time::PreciseNow() + span};
}

} // namespace host
