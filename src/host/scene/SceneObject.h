#pragma once

#include "host/scene/Component.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"

#include <span>
#include <type_traits>

namespace host {

class Script;

/// A named node of the scene, with a transform and any number of components. It lives until it, an object above it
/// or the world is destroyed. `Scene.h` has the searches and `Templates.h` the copying.
class SceneObject final : public Object {
public:
    static constexpr std::string_view noTag = "Untagged";

    /// A new, active object at its parent's origin. Under a template it becomes part of that template.
    static Ref<SceneObject> Create(std::string name, Ref<host::Transform> parent = {});

    /// The root of a new template. Templates live outside the scene: they get no callbacks, and no search sees them.
    static Ref<SceneObject> CreateTemplate(std::string name);

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsTemplate() const { return isTemplate; }

    host::Transform& Transform() const { return transform; }

    /// On an active object, `OnCreate` and `OnEnable` run inside this call (but see `Assemble`).
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    /// In the order in which they were added, without the transform. Not to be held across a callback.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Searches match derived classes too, and return disabled components as well. Those over children and parents
    // start with this object, whatever its activity; children are visited depth first.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Own(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        VisitOwn(&Is<T>, &Append<T>, &found);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(Below(&Is<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        VisitBelow(&Is<T>, inactive, &Append<T>, &found);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(Above(&Is<T>, inactive));
    }

    /// The first enabled script that has the callback and was added later than `after`; see `Notify`.
    Ref<Component> NextListener(Callback callback, const Component* after = nullptr) const;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class host::Transform;

    // The searches are written once, over these two, to keep their instantiations small.
    using Test = bool (*)(const Component&);
    using Sink = void (*)(void* list, Component&);

    template <class T>
    static bool Is(const Component& component) {
        if constexpr (std::is_same_v<T, Component>)
            return true;
        else if constexpr (std::is_final_v<T>)
            return typeid(component) == typeid(T);
        else
            return dynamic_cast<const T*>(&component) != nullptr;
    }

    template <class T>
    static void Append(void* list, Component& component) {
        static_cast<std::vector<Ref<T>>*>(list)->emplace_back(static_cast<T*>(&component));
    }

    template <class T>
    static const ComponentType& TypeOf() {
        constexpr bool isScript = std::is_base_of_v<Script, T>;
        constexpr unsigned callbacks = [] {
            if constexpr (isScript)
                return T::template CallbacksOf<T>();
            return 0u;
        }();
        static constexpr ComponentType type{[] { return std::unique_ptr<Component>(new T()); }, T::executionOrder,
                                            callbacks, isScript, sizeof(T)};
        return type;
    }

    SceneObject(std::string name, bool isTemplate);

    Component* Own(Test test) const;
    Component* Below(Test test, Inactive inactive) const;
    Component* Above(Test test, Inactive inactive) const;
    void VisitOwn(Test test, Sink sink, void* list) const;
    void VisitBelow(Test test, Inactive inactive, Sink sink, void* list) const;
    void Dispose() override;

    std::string name;
    std::string tag{noTag};
    int layer = Layers::standard;
    bool isTemplate;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    mutable host::Transform transform;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return owner->GetComponents<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(Inactive inactive) const {
    return owner->GetComponentInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Inactive inactive) const {
    return owner->GetComponentsInChildren<T>(inactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(Inactive inactive) const {
    return owner->GetComponentInParent<T>(inactive);
}

} // namespace host
