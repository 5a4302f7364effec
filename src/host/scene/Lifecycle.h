#pragma once

#include "host/scene/SceneObject.h"

#include <functional>

namespace host {

/// Wakes components, puts them to sleep and destroys them. Private to the host.
///
/// Any callback may add, deactivate or destroy anything. So each change first settles the flags and lists whom it
/// concerns, then calls them one by one, and asks of each whether the call is still due.
class Lifecycle {
public:
    /// Sends whichever of `OnCreate` and `OnEnable` are due, or leaves them to the running `Assemble`.
    static void Wake(Component& component);
    static void Sleep(Component& component);

    /// Brings the activity of an object and of everything below it up to date.
    static void RefreshActivity(SceneObject& object);

    static void Assemble(const std::function<void()>& build);

    static void Destroy(Component& component);
    static void Destroy(SceneObject& object);
    static void DestroyScene();

    /// Schedules a destruction for `DestroyDoomed`.
    static void Doom(Ref<Object> object, float delay);
    static void DestroyDoomed();

    /// Keeps a destroyed object's memory until `FreeBuried`, which must not run inside a callback.
    static void Bury(std::unique_ptr<Object> object);
    static void FreeBuried();

private:
    using Components = std::vector<Component*>;

    static void WakeAll(Components& components);
    static void SetActivity(SceneObject& object, bool active, Components& concerned);
    static void Collect(const SceneObject& object, Components& components);
    static void Finish(Component& component);
    static void Remove(SceneObject& object);
};

} // namespace host
