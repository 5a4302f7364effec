#pragma once

#include "host/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class Component;
class SceneObject;
class Transform;

/// The callbacks that a script gets only if its class has them. The first four are passes over the whole scene.
enum class Callback : std::uint8_t {
    PhysicsStep,
    Frame,
    LateFrame,
    Overlay,
    FirstFrame,
    ContactEnter,
    ContactStay,
    ContactExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    Pose
};

/// What the host knows of one component class; `SceneObject::AddComponent` works it out.
struct ComponentType {
    bool Has(Callback callback) const { return (callbacks >> static_cast<int>(callback) & 1u) != 0; }

    std::unique_ptr<Component> (*make)();
    int order;
    unsigned callbacks;
    bool isScript;
    std::size_t size; // of the object, bytes
};

/// Whether a search also looks at inactive objects.
enum class Inactive : bool { Skip, Include };

/// One aspect of a scene object, which owns it. Made by `SceneObject::AddComponent`, through a default constructor
/// in which it has no owner yet. The game's own components derive from `Script`.
class Component : public Object {
public:
    /// Callbacks run from the lowest order to the highest, and in order of creation among equals. A class chooses its
    /// place by declaring its own constant. The host's components wake before any script and go after the last.
    static constexpr int executionOrder = -1'000'000;

    SceneObject& Owner() const { return *owner; }
    host::Transform& Transform() const { return *transform; }

    /// The owner's name.
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && ownerIsActive; }

    const ComponentType& ComponentClass() const { return *componentType; }

    /// Lists the stored fields. They, and nothing else, are what the copy of a template receives.
    virtual void Describe(Fields&) {}

    // The owner's searches; `SceneObject.h` defines them.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const;

protected:
    Component() = default;

    /// Once, when the owner is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

    /// Asks for `OnTransformChanged`.
    void WatchTransform();
    /// The world pose is out of date. Not sent again until the pose has been read; only take note, as the hierarchy
    /// is in the middle of a change.
    virtual void OnTransformChanged() {}
    /// The owner, or an object above it, has a new parent.
    virtual void OnHierarchyChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Scheduler;
    friend class host::Transform;

    void Dispose() override;

    SceneObject* owner = nullptr;
    host::Transform* transform = nullptr;
    const ComponentType* componentType = nullptr;
    bool enabled = true;
    bool ownerIsActive = false;
    bool created = false;
    bool running = false; // between OnEnable and OnDisable
    bool dying = false;
};

/// Logs the exception that is being handled, with the component that it came from.
void ReportException(const Component& source);

/// Runs a callback of a component; an exception is logged, and ends that callback only.
template <class Call>
void Guarded(const Component& source, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportException(source);
    }
}

} // namespace host
