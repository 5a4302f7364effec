/*
 * Runs coroutines and timers on a bare script and notes the number of the frame in which each
 * stretch of code runs. A routine starts at once, in frame 0, and goes on from its wait in a later
 * frame; wrapping it in `Around` adds one more mark if it runs to its end. The expected lists of
 * frame numbers thus show both when a wait ends and whether a routine was cut short.
 */
#include "host/scene/Script.h"
#include "support/WorldTest.h"

namespace {

using namespace host;
using testing::ElementsAre;

struct Runner : Script {};

class RoutineTest : public WorldTest {
protected:
    void Mark() { marks.push_back(Time::FrameCount()); }

    Routine EveryFrame() {
        while (true) {
            Mark();
            co_await NextFrame();
        }
    }

    Routine Around(Routine inner) {
        co_await inner;
        Mark();
    }

    // Made in a member initializer, which works because the base class is constructed before it.
    Ref<Runner> runner = Make<Runner>();
    std::vector<int> marks;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    // A coroutine reaches its lambda's captures through the closure object, so the closure is kept
    // in a local that outlives the frames run below.
    const auto waits = [this]() -> Routine {
        Mark();
        co_await Seconds(0.0f);
        Mark();
        co_await Seconds(0.1f);
        Mark();
        co_await While([] { return Time::FrameCount() < 9; });
        Mark();
        co_await Until([] { return true; });
        Mark();
    };
    runner->StartRoutine(Around(waits()));
    RunFrames(12);
    // Zero seconds still wait for the next frame, and 0.1 s take five. A condition that already
    // holds costs no frame, so the last three marks, the final one from `Around`, share frame 9.
    EXPECT_THAT(marks, ElementsAre(0, 1, 6, 9, 9, 9));
}

TEST_F(RoutineTest, DisablingLeavesARoutineAloneAndDeactivatingEndsIt) {
    runner->StartRoutine(Around(EveryFrame()));
    runner->SetEnabled(false);
    RunFrames(2);
    runner->Owner().SetActive(false);
    runner->Owner().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(marks, ElementsAre(0, 1, 2));
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    const auto after = [this](std::function<void()> action) -> Routine {
        co_await NextFrame();
        action();
        Mark();
    };
    // The action reads `stopped` by reference inside its own initializer. That works only because
    // the routine waits a frame first, by which time the id has been assigned.
    const RoutineId stopped = runner->StartRoutine(Around(after([&] { runner->StopRoutine(stopped); })));
    runner->StartRoutine(Around(after([&] { DestroyNow(runner->Owner()); })));
    runner->StartRoutine(EveryFrame());
    RunFrames(3);
    // The 0 is from the endless routine, which never resumes once the owner is gone. Each of the
    // others finishes the stretch it is in and marks frame 1, but the `Around` outside it is not
    // resumed.
    EXPECT_THAT(marks, ElementsAre(0, 1, 1));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndThoseAroundIt) {
    runner->StartRoutine(Around([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("flat tire");
    }()));
    RunFrames(3);
    EXPECT_THAT(marks, ElementsAre());
    EXPECT_THAT(TakeErrors(), ElementsAre("flat tire"));
}

TEST_F(RoutineTest, TimersCatchUpPauseAndDieWithTheirScript) {
    std::vector<std::int64_t> steps;
    runner->StartTimer(0.0f, 0.02f, [&] { steps.push_back(Time::StepCount()); });
    runner->StartTimer(0.1f, 0.0f, [&] { Mark(); });
    world->Frame(0.08);
    runner->Owner().SetActive(false);
    RunFrames(2);
    runner->Owner().SetActive(true);
    RunFrames(2);
    DestroyNow(runner);
    RunFrames(2);
    // The 0.08 s frame makes four calls, one for each step. Steps 5 and 6 pass while the object is
    // inactive and are not made up for. The timer with a zero interval fires once.
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4, 7, 8));
    EXPECT_THAT(marks, ElementsAre(4));
}

} // namespace
