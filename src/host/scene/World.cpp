/*
 * Runs the game loop and bounds the life of everything that belongs to a world. `Frame` and `Step`
 * both advance the frame clock and go through `RunStep`, which moves the step clock on by one and
 * runs timers, callbacks and systems inside the step. Destruction is put off until these passes
 * are over. The destructor takes down objects, then assets, then the requested clean-ups, and last
 * resets the clock.
 */
#include "host/scene/World.h"

#include "host/assets/Asset.h"
#include "host/scene/Lifecycle.h"
#include "host/scene/Scheduler.h"
#include "host/scene/System.h"
#include "host/scene/WorldLocal.h"

#include <algorithm>

namespace host {

namespace {

bool worldExists = false;

// Never destroyed, so that whatever was asked for outside any world stays reachable.
std::vector<std::function<void()>>& CleanUps() {
    static auto* const cleanUps = new std::vector<std::function<void()>>;
    return *cleanUps;
}

} // namespace

void AtWorldEnd(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

World::World() {
    // A constructor that throws gets no destructor call, so the flag stays set for the world that
    // does exist.
    if (std::exchange(worldExists, true))
        throw std::logic_error("There can be only one world at a time");
}

World::~World() {
    Lifecycle::DestroyScene();
    Asset::DestroyAll();
    Lifecycle::FreeBuried();
    for (auto& cleanUps = CleanUps(); !cleanUps.empty();) {
        // Taken off the list before it runs, so a clean-up may request another, which then runs
        // next.
        const std::function<void()> cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
    Time::clock = Time::start;
    worldExists = false;
}

void World::BeforeFirstScene(std::function<void()> hook) {
    startUpHooks.push_back(std::move(hook));
}

void World::LoadScene(const std::function<void()>& build) {
    // The exchange empties the list, so a later scene doesn't run the hooks again.
    for (const auto& hook : std::exchange(startUpHooks, {}))
        hook();
    Lifecycle::Assemble(build);
}

void World::Frame(double seconds) {
    // Negative and NaN durations fail the comparison and count as 0.
    const double duration = seconds > 0.0 ? std::min(Time::Exact(seconds), Time::longestFrame) : 0.0;
    Time::clock.frameTime += duration;
    Time::clock.frameDelta = static_cast<float>(duration);
    ++Time::clock.frames;

    Scheduler& scheduler = Scheduler::Get();
    System::RunStage(&System::BeginFrame);
    scheduler.RunFirstFrames();
    // At a frame time of 0.05 s with no steps yet, those for 0.02 and 0.04 run, and the one for
    // 0.06 waits for a later frame.
    while (Time::Reached(Time::StepTime() + Time::stepDuration))
        RunStep();
    System::RunStage(&System::AfterSteps);
    scheduler.RunPass(Callback::Frame);
    scheduler.RunRoutines();
    scheduler.RunPass(Callback::LateFrame);
    System::RunStage(&System::Animate);
    System::RunStage(&System::EndFrame);
    Lifecycle::DestroyDoomed();
    Lifecycle::FreeBuried();
}

void World::Step() {
    Time::clock.frameTime += Time::stepDuration;
    RunStep();
    Lifecycle::DestroyDoomed();
    Lifecycle::FreeBuried();
}

void World::RunOverlayPass() {
    Scheduler::Get().RunPass(Callback::Overlay);
}

void World::RunStep() {
    Scheduler& scheduler = Scheduler::Get();
    // Still outside the step, so these calls see the frame's time and delta.
    scheduler.RunFirstFrames();
    ++Time::clock.steps;
    Time::clock.insideStep = true;
    System::RunStage(&System::BeginStep);
    scheduler.RunTimers();
    scheduler.RunPass(Callback::PhysicsStep);
    System::RunStage(&System::Simulate);
    Time::clock.insideStep = false;
}

} // namespace host
