#pragma once

#include <cstdint>

namespace host {

/// A service of the host that takes part in every frame, such as the physics. It joins the loop when it is made and
/// leaves when it is destroyed; most are held in a `WorldLocal`, so a world pays only for those that it uses.
class System {
public:
    /// The order of systems within each stage.
    enum class Rank : std::uint8_t { Devices, Interface, Physics, Animation, Effects, Audio, Observer };

    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    /// The clock has advanced, and no script has run yet.
    virtual void BeginFrame() {}
    /// A physics step opens, ahead of its timers and step callbacks.
    virtual void BeginStep() {}
    /// The step callbacks have run.
    virtual void Simulate() {}
    /// The frame's steps are over, if it had any; the frame callbacks come next.
    virtual void AfterSteps() {}
    /// The late callbacks have run, and have put in place whatever a figure reaches for.
    virtual void Animate() {}
    /// The figures are posed; deferred destruction comes next.
    virtual void EndFrame() {}

protected:
    explicit System(Rank rank);

private:
    friend class World;

    static void RunStage(void (System::*stage)());

    Rank rank;
};

} // namespace host
