#pragma once

#include <functional>
#include <vector>

namespace host {

/// Owns the scene, the assets, the clock and every `WorldLocal`, and runs the loop. There is one at a time, and the
/// rest of the host reaches it through static calls; all of it belongs to one thread.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Adds a start-up hook, which runs once before the first scene is built.
    void BeforeFirstScene(std::function<void()> hook);

    /// Builds a scene whole, then wakes its components in order.
    void LoadScene(const std::function<void()>& build);

    /// One frame: devices, first-frame calls, the physics steps that are due, frame callbacks, routines, late
    /// callbacks and deferred destruction. Longer frames than `Time::longestFrame` are cut to it.
    void Frame(double seconds);

    /// One physics step and the deferred destruction, without the passes of a frame.
    void Step();

    /// Sends `OnOverlay` to the scripts that have it.
    static void RunOverlayPass();

private:
    static void RunStep();

    std::vector<std::function<void()>> startUpHooks;
};

} // namespace host
