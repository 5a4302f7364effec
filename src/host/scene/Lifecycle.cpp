/*
 * Drives components through creation, enabling, disabling and destruction. A change to an object
 * runs down its hierarchy, sets flags and gathers components, then sorts these and calls them
 * through Wake, Sleep or Finish, which test the flags again because callbacks can re-enter this
 * code. Destruction retires the handles and moves ownership to the buried list, so raw pointers
 * held further up the call stack stay valid until FreeBuried empties it.
 */
#include "host/scene/Lifecycle.h"

#include "host/scene/SceneIndex.h"
#include "host/scene/Scheduler.h"
#include "host/scene/WorldLocal.h"

#include <algorithm>

namespace host {

namespace {

struct Doomed {
    Ref<Object> object;
    double time;
};

struct State {
    int assemblyDepth = 0;
    std::vector<Ref<Component>> unwoken;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> buried;
};

WorldLocal<State> state;

void SortForWaking(std::vector<Component*>& components) {
    // The serial breaks ties between equal orders, which keeps the sequence the same from run to
    // run.
    std::ranges::sort(components, {},
                      [](const Component* one) { return std::pair(one->ComponentClass().order, one->Serial()); });
}

/// Scripts leave first, while the bodies and sources that they use are still there.
void SortForLeaving(std::vector<Component*>& components) {
    // False sorts before true, so the negated flag puts scripts ahead of everything else, whatever
    // their order.
    std::ranges::sort(components, {}, [](const Component* one) {
        return std::tuple(!one->ComponentClass().isScript, one->ComponentClass().order, one->Serial());
    });
}

} // namespace

void Lifecycle::Wake(Component& component) {
    if (state->assemblyDepth > 0) {
        state->unwoken.emplace_back(component);
        return;
    }
    // Asked anew before each callback, since OnCreate may itself deactivate or destroy the
    // component, and OnEnable is then no longer due.
    const auto mayWake = [&] { return component.ownerIsActive && !component.dying; };
    if (mayWake() && !component.created) {
        // Set before the call, so that a callback which leads back here does not get a second
        // OnCreate. The running flag below works the same way.
        component.created = true;
        Guarded(component, [&] { component.OnCreate(); });
    }
    if (mayWake() && component.enabled && !component.running) {
        component.running = true;
        Scheduler::Get().Enlist(component);
        Guarded(component, [&] { component.OnEnable(); });
    }
}

void Lifecycle::Sleep(Component& component) {
    // An earlier callback in the same pass may have reactivated the component, and it then stays
    // awake. A dying one is put to sleep even while active and enabled.
    if (!component.running || (component.IsActiveAndEnabled() && !component.dying))
        return;
    component.running = false;
    Scheduler::Get().Dismiss(component);
    Guarded(component, [&] { component.OnDisable(); });
}

void Lifecycle::WakeAll(Components& components) {
    SortForWaking(components);
    for (Component* component : components)
        Wake(*component);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    const Transform* parent = object.transform.parent;
    const bool active =
        object.activeSelf && !object.dying && !object.isTemplate && (!parent || parent->Owner().activeInHierarchy);
    if (active == object.activeInHierarchy)
        return;

    // These raw pointers survive the callbacks below, because a component destroyed meanwhile is
    // buried rather than freed.
    Components concerned;
    SetActivity(object, active, concerned);
    if (active) {
        WakeAll(concerned);
        return;
    }
    Scheduler::Get().StopOrphanedRoutines();
    SortForLeaving(concerned);
    for (Component* component : concerned)
        Sleep(*component);
}

void Lifecycle::SetActivity(SceneObject& object, bool active, Components& concerned) {
    object.activeInHierarchy = object.transform.ownerIsActive = active;
    for (const auto& component : object.components) {
        component->ownerIsActive = active;
        concerned.push_back(component.get());
    }
    // A child that is switched off itself was inactive before and stays so, whatever happens above
    // it; its whole branch is skipped. With children B on and C off, activating the parent lists
    // the components of B and leaves C alone.
    for (const Transform* child : object.transform.children)
        if (child->Owner().activeSelf && !child->Owner().dying)
            SetActivity(child->Owner(), active, concerned);
}

void Lifecycle::Assemble(const std::function<void()>& build) {
    ++state->assemblyDepth;
    try {
        build();
    } catch (...) {
        // What is half built stays asleep: waking it would bury the cause under further errors.
        if (--state->assemblyDepth == 0)
            state->unwoken.clear();
        throw;
    }
    if (--state->assemblyDepth > 0)
        return;

    // The list is emptied before anything wakes, because a callback may run an Assemble of its own
    // and fill it again. Components destroyed during the build have empty handles and drop out.
    Components waiting;
    for (const Ref<Component>& component : std::exchange(state->unwoken, {}))
        if (component)
            waiting.push_back(component.Get());
    WakeAll(waiting);
}

void Lifecycle::Finish(Component& component) {
    // Must come before Sleep, which would otherwise leave an active and enabled component running,
    // and it also keeps Wake from reviving the component during its last callbacks.
    component.dying = true;
    Sleep(component);
    // Clearing the flag as it is read gives OnDestroy at most once, and not at all to a component
    // that was never created.
    if (std::exchange(component.created, false))
        Guarded(component, [&] { component.OnDestroy(); });
}

void Lifecycle::Destroy(Component& component) {
    if (component.dying)
        return;
    Finish(component);
    if (!component.IsAlive()) // one of its callbacks destroyed the whole object
        return;

    SceneIndex::Get().Remove(component);
    std::erase(component.transform->watchers, &component);
    component.ownerIsActive = false;
    component.Retire();
    Scheduler::Get().StopOrphanedRoutines();

    auto& components = component.owner->components;
    const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out before the entry is erased; erasing it first would free the component
    // while its own callback may still be on the stack.
    Bury(std::move(*owned));
    components.erase(owned);
}

void Lifecycle::Destroy(SceneObject& object) {
    // Marks the object first: a repeated call from a callback returns here, and RefreshActivity
    // now works out that the object is inactive.
    if (std::exchange(object.dying, true))
        return;
    // Sends OnDisable throughout the active hierarchy before the first OnDestroy below. For an
    // object that was already inactive it does nothing.
    RefreshActivity(object);

    Components concerned;
    Collect(object, concerned);
    SortForLeaving(concerned);
    for (Component* component : concerned)
        if (!component->ownerIsActive) // an earlier callback may have moved it to safety
            Finish(*component);
    if (!object.IsAlive()) // or destroyed something above
        return;

    object.transform.Link(nullptr);
    Remove(object);
}

// Unlike SetActivity, this includes branches that are switched off, since their components may
// have been created earlier and are then owed an OnDestroy.
void Lifecycle::Collect(const SceneObject& object, Components& components) {
    for (const auto& component : object.components)
        components.push_back(component.get());
    for (const Transform* child : object.transform.children)
        Collect(child->Owner(), components);
}

void Lifecycle::Remove(SceneObject& object) {
    // Works from the leaves upwards and sends no callbacks; Destroy has sent those by now.
    for (const Transform* child : object.transform.TakeChildren())
        Remove(child->Owner());

    SceneIndex& index = SceneIndex::Get();
    for (auto& component : std::exchange(object.components, {})) {
        index.Remove(*component);
        component->dying = true;
        component->Retire();
        Bury(std::move(component));
    }
    object.dying = true;
    object.transform.parent = nullptr;
    object.transform.watchers.clear();
    object.transform.Retire();
    object.Retire();
    Bury(index.Remove(object));
}

void Lifecycle::DestroyScene() {
    SceneIndex& index = SceneIndex::Get();
    // The roster is asked afresh each time round, as destroying a root removes its whole hierarchy
    // and callbacks may change the roster too.
    for (auto* roster : {&index.objects, &index.templates})
        while (!roster->empty())
            Destroy(roster->rbegin()->second->Transform().Root().Owner());
}

void Lifecycle::Doom(Ref<Object> object, float delay) {
    state->doomed.push_back({object, delay > 0.0f ? Time::PreciseNow() + Time::Exact(delay) : 0.0});
}

void Lifecycle::DestroyDoomed() {
    // By index: what is destroyed may doom more.
    std::vector<Doomed>& doomed = state->doomed;
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (Time::Reached(doomed[i].time))
            DestroyNow(doomed[i].object);
    // Drops what was just destroyed along with anything that went earlier by another path. An
    // object doomed twice is harmless: its second handle is already empty when its turn comes.
    std::erase_if(doomed, [](const Doomed& one) { return !one.object; });
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
    state->buried.push_back(std::move(object));
}

void Lifecycle::FreeBuried() {
    if (state->buried.empty())
        return;
    Scheduler::Get().Tidy();
    // One at a time: a destructor may destroy the assets that it made.
    for (std::size_t i = 0; i < state->buried.size(); ++i)
        std::exchange(state->buried[i], nullptr).reset();
    // Holds nothing but null pointers by now. The loop rereads the size, so it has also freed
    // whatever a destructor buried on the way.
    state->buried.clear();
}

} // namespace host
