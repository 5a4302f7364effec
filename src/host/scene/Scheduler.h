#pragma once

#include "host/scene/Script.h"

#include <array>

namespace host {

/// Runs the scripts' passes, routines and timers. Private to the scene; one for each world.
///
/// A pass is a sorted list of the scripts that have its callback, so an idle object costs nothing. Scripts join and
/// leave the lists between passes, never during one.
class Scheduler {
public:
    static Scheduler& Get();

    void Enlist(Component& component);
    void Dismiss(Component& component);

    /// Sends the first-frame calls that are outstanding.
    void RunFirstFrames();
    void RunPass(Callback callback);

    /// Drops every pointer to a script that is not running, and the remains of routines and timers that have ended.
    void Tidy();

    RoutineId StartRoutine(Script& owner, Routine routine);
    void StopRoutines(const Script& owner, RoutineId routine);
    void StopOrphanedRoutines();
    void RunRoutines();

    TimerId StartTimer(Script& owner, float delay, float period, std::function<void()> action);
    void StopTimer(const Script& owner, TimerId timer);
    void RunTimers();

private:
    static constexpr int passCount = static_cast<int>(Callback::Overlay) + 1;

    struct Pass {
        std::vector<Script*> scripts;
        std::vector<Script*> newcomers;
        bool hasLeavers = false;
    };

    struct Task {
        RoutineId id;
        Ref<Script> owner;
        Routine routine;
        bool stopped = false;
    };

    struct Alarm {
        TimerId id;
        Ref<Script> owner;
        double due;
        double period;
        std::function<void()> action;
        bool stopped = false;
    };

    void TidyPass(int index);
    static void Anticipate(Callback pass, std::span<Script* const> scripts, std::size_t turn);
    static void Resume(Task& task);

    std::array<Pass, passCount> passes;
    std::vector<Ref<Script>> awaitingFirstFrame;
    // Held by pointer, since one may start another while it runs.
    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<std::unique_ptr<Alarm>> alarms;
    std::uint64_t lastTicket = 0;
};

} // namespace host
