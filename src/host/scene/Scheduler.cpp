/*
 * Keeps the work that scripts do over time: sorted passes, first-frame calls, routines and timers.
 * `Enlist` and `Dismiss` only note changes, and `TidyPass` applies them before a pass runs, so the
 * list being walked stays put. Routines and timers are likewise marked as stopped first and erased
 * later, because the one being stopped may be the one that is running.
 */
#include "host/scene/Scheduler.h"

#include "host/scene/WorldLocal.h"
#include "host/system/Console.h"
#include "host/system/Prefetch.h"

#include <algorithm>

namespace host {

namespace {

WorldLocal<Scheduler> scheduler;

// Indexed by the number of the callback, so the order must follow that of `Callback`.
constexpr std::array passCallbacks{&Script::OnPhysicsStep, &Script::OnFrame, &Script::OnLateFrame, &Script::OnOverlay};

// Lower execution order goes first, and equal orders go by age: (0, 7), then (0, 9), then (1, 2).
bool RunsBefore(const Script* a, const Script* b) {
    return std::pair(a->ComponentClass().order, a->Serial()) < std::pair(b->ComponentClass().order, b->Serial());
}

// A large scene's scripts no longer fit in the cache together, so each pass loads the scripts ahead of the one that
// runs: the object two ahead, and whatever the next one says that it will read.
constexpr std::size_t prefetchedObject = 4096; // bytes at most of a script two places ahead

} // namespace

Scheduler& Scheduler::Get() {
    return *scheduler;
}

void Scheduler::Enlist(Component& component) {
    const ComponentType& type = component.ComponentClass();
    if (type.callbacks == 0)
        return;
    // The cast relies on the check above: component types that are not scripts have no callback
    // bits.
    auto& script = static_cast<Script&>(component);
    if (!type.Has(Callback::FirstFrame))
        script.hadFirstFrame = true;
    if (!script.hadFirstFrame)
        awaitingFirstFrame.emplace_back(script);
    for (int index = 0; index < passCount; ++index) {
        // The bit stays set until `TidyPass` removes the script. One that is disabled and enabled
        // again before then keeps its place and is not listed twice.
        if (type.Has(static_cast<Callback>(index)) && !(script.listedPasses & 1 << index)) {
            script.listedPasses |= 1 << index;
            passes[index].newcomers.push_back(&script);
        }
    }
}

void Scheduler::Dismiss(Component& component) {
    for (int index = 0; index < passCount; ++index)
        passes[index].hasLeavers |= component.ComponentClass().Has(static_cast<Callback>(index));
}

void Scheduler::RunFirstFrames() {
    // These calls may add scripts, which get theirs in the next round.
    while (!awaitingFirstFrame.empty()) {
        std::vector<Script*> round;
        for (const Ref<Script>& script : awaitingFirstFrame)
            if (script)
                round.push_back(script.Get());
        // Cleared before the calls, so that scripts enlisted by them form the next round.
        awaitingFirstFrame.clear();
        std::ranges::sort(round, RunsBefore);
        // A script may be queued twice, and the exchange lets only one call through. One that is
        // not running loses its place but keeps its flag unset, so a later `Enlist` queues it
        // again.
        for (Script* script : round)
            if (script->running && !std::exchange(script->hadFirstFrame, true))
                Guarded(*script, [script] { script->OnFirstFrame(); });
    }
}

void Scheduler::RunPass(Callback callback) {
    const int index = static_cast<int>(callback);
    // First frames come before the tidying, so scripts that they enable still join this pass.
    RunFirstFrames();
    TidyPass(index);
    const auto call = passCallbacks[index];
    const std::vector<Script*>& scripts = passes[index].scripts;
    for (std::size_t turn = 0; turn < scripts.size(); ++turn) {
        Anticipate(callback, scripts, turn);
        Script* script = scripts[turn];
        if (script->running)
            Guarded(*script, [&] { (script->*call)(); });
    }
}

// With three scripts, turn 0 loads script 2 and asks script 1, turn 1 only asks script 2, and turn
// 2 does nothing.
void Scheduler::Anticipate(Callback pass, std::span<Script* const> scripts, std::size_t turn) {
    if (turn + 2 < scripts.size()) {
        const Script& later = *scripts[turn + 2];
        Prefetch(&later, std::min(later.ComponentClass().size, prefetchedObject));
    }
    if (turn + 1 < scripts.size() && scripts[turn + 1]->running)
        scripts[turn + 1]->Anticipate(pass);
}

void Scheduler::TidyPass(int index) {
    Pass& pass = passes[index];
    if (std::exchange(pass.hasLeavers, false)) {
        const auto leaves = [index](Script* script) {
            if (!script->running)
                script->listedPasses &= ~(1 << index);
            return !script->running;
        };
        // Newcomers are filtered too, since a script may stop before it was ever merged. Its bit
        // is cleared so that it can be listed again.
        std::erase_if(pass.scripts, leaves);
        std::erase_if(pass.newcomers, leaves);
    }
    if (!pass.newcomers.empty()) {
        std::ranges::sort(pass.newcomers, RunsBefore);
        // The list is already sorted, so only the newcomers are sorted and then merged in. Orders
        // 0, 5 with newcomers 3, -1 become 0, 5, -1, 3 and then -1, 0, 3, 5.
        const auto middle = pass.scripts.insert(pass.scripts.end(), pass.newcomers.begin(), pass.newcomers.end());
        std::ranges::inplace_merge(pass.scripts, middle, RunsBefore);
        pass.newcomers.clear();
    }
}

// Must not be called from within a routine or a timer's action, because the loops that run those
// index up to a count taken at their start.
void Scheduler::Tidy() {
    for (int index = 0; index < passCount; ++index)
        TidyPass(index);
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
    std::erase_if(alarms, [](const auto& alarm) { return alarm->stopped || !alarm->owner; });
}

RoutineId Scheduler::StartRoutine(Script& owner, Routine routine) {
    if (!owner.ownerIsActive) {
        Console::Error("A routine can't start on an inactive object", owner.Name());
        return {};
    }
    Task& task = *tasks.emplace_back(new Task{{++lastTicket}, owner, std::move(routine)});
    Resume(task);
    return task.id;
}

void Scheduler::Resume(Task& task) {
    const Script& owner = *task.owner;
    try {
        if (task.routine.Advance(task.stopped))
            task.stopped = true;
    } catch (...) {
        // A routine that throws is over, and is not resumed.
        task.stopped = true;
        ReportException(owner);
    }
}

// An empty `routine` stands for all routines of the owner.
void Scheduler::StopRoutines(const Script& owner, RoutineId routine) {
    for (const auto& task : tasks)
        if (task->owner == &owner && (!routine || task->id == routine))
            task->stopped = true;
}

// `Resume` uses the owner without checking it, so this has to run between the death of an owner
// and the next `RunRoutines`.
void Scheduler::StopOrphanedRoutines() {
    for (const auto& task : tasks)
        if (!task->owner || !task->owner->ownerIsActive)
            task->stopped = true;
}

void Scheduler::RunRoutines() {
    // Routines started during the loop lie beyond `count`. They have already run to their first
    // wait, and are resumed from the next call on.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (!tasks[i]->stopped)
            Resume(*tasks[i]);
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

// If the last step was at 10.00, steps last 0.02 and it is now 10.01, a delay of 0 gives 10.02 and
// a delay of 0.5 gives 10.51.
TimerId Scheduler::StartTimer(Script& owner, float delay, float period, std::function<void()> action) {
    // Written as negations so that NaN is refused too. The smallest period bounds the catching up
    // in `RunTimers`.
    if (!(delay >= 0.0f) || !(period == 0.0f || period >= 1e-4f))
        throw std::invalid_argument("A timer needs a delay of 0 or more, and a period of 0 or at least 0.1 ms");
    // No earlier than the next step, or the first call would be late and the second would come with it.
    const double due = std::max(Time::PreciseNow() + Time::Exact(delay), Time::StepTime() + Time::stepDuration);
    return alarms.emplace_back(new Alarm{{++lastTicket}, owner, due, Time::Exact(period), std::move(action)})->id;
}

void Scheduler::StopTimer(const Script& owner, TimerId timer) {
    for (const auto& alarm : alarms)
        if (alarm->owner == &owner && alarm->id == timer)
            alarm->stopped = true;
}

void Scheduler::RunTimers() {
    for (std::size_t i = 0, count = alarms.size(); i < count; ++i) {
        Alarm& alarm = *alarms[i];
        const Script* owner = alarm.owner.Get();
        if (!owner)
            continue;
        // Moving the due time along by one step for each call keeps the remaining wait unchanged,
        // which assumes one call per physics step.
        if (!owner->ownerIsActive)
            alarm.due += Time::stepDuration;
        // Catches up within one step: a period of 0.01 fires twice in a step of 0.02. The alarm is
        // updated before its action runs, so the action can still stop it.
        while (!alarm.stopped && owner->ownerIsActive && Time::Reached(alarm.due)) {
            alarm.due += alarm.period;
            alarm.stopped = alarm.period == 0.0;
            Guarded(*owner, alarm.action);
        }
    }
    std::erase_if(alarms, [](const auto& alarm) { return alarm->stopped || !alarm->owner; });
}

} // namespace host
