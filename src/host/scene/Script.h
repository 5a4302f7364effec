#pragma once

#include "host/scene/Routine.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Time.h"

#include <concepts>
#include <functional>

namespace host {

class Collider;
struct Contact;

/// A component with behaviour. A class overrides the callbacks that it needs, at any access level, and is left out
/// of the other passes altogether. They are sent only while it is active and enabled.
class Script : public Component {
public:
    static constexpr int executionOrder = 0;

    /// Once, before the first pass that this script takes part in.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// The place for immediate-mode interface calls.
    virtual void OnOverlay() {}

    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// The object's animator is about to pose its figure, and takes goals.
    virtual void OnPose() {}

    /// Called just before the previous script's turn in a pass. A script whose turn in that pass reads much scattered
    /// state starts loading it here (`host::Prefetch`), so that the wait overlaps that turn; it must not wait for it.
    virtual void Anticipate(Callback) const {}

    /// Runs a routine up to its first wait. It ends with this script, or when the owner is deactivated, but not when
    /// the script is merely disabled. On an inactive object nothing starts, and an error is logged.
    RoutineId StartRoutine(Routine routine);
    /// Does nothing for a routine that has ended. One that stops itself runs on to its next wait.
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` and then every `period` seconds of game time, at the start of physics steps; once
    /// only if the period is 0. Timers die with the script, and pause while the owner is inactive.
    TimerId StartTimer(float delay, float period, std::function<void()> action);
    void StopTimer(TimerId timer);

    /// The callbacks that a script class overrides, one bit for each.
    template <class T>
    static constexpr unsigned CallbacksOf();

protected:
    Script() = default;

private:
    friend class Scheduler;

    std::uint8_t listedPasses = 0;
    bool hadFirstFrame = false;
};

template <class T>
constexpr unsigned Script::CallbacksOf() {
    // A member that is inherited keeps its type; one that is overridden has another, or is out of reach.
#define HOST_CALLBACK(Name)                                                                                            \
    (requires { requires std::same_as<decltype(&T::On##Name), decltype(&Script::On##Name)>; }                          \
         ? 0u                                                                                                          \
         : 1u << static_cast<int>(Callback::Name))
    return HOST_CALLBACK(PhysicsStep) | HOST_CALLBACK(Frame) | HOST_CALLBACK(LateFrame) | HOST_CALLBACK(Overlay) |
           HOST_CALLBACK(FirstFrame) | HOST_CALLBACK(ContactEnter) | HOST_CALLBACK(ContactStay) |
           HOST_CALLBACK(ContactExit) | HOST_CALLBACK(TriggerEnter) | HOST_CALLBACK(TriggerStay) |
           HOST_CALLBACK(TriggerExit) | HOST_CALLBACK(Pose);
#undef HOST_CALLBACK
}

/// Calls `call(script)` for each enabled script of an object whose class has the callback.
template <class Call>
void Notify(SceneObject& object, Callback callback, Call&& call) {
    for (Ref<Component> next = object.NextListener(callback); next;) {
        auto& script = static_cast<Script&>(*next);
        Guarded(script, [&] { call(script); });
        next = object.NextListener(callback, &script);
    }
}

} // namespace host
