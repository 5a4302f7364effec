#pragma once

#include "host/scene/SceneObject.h"

#include <functional>

namespace host {

/// Searches over the scene. They see active objects only, unless asked, and never templates; results are snapshots in
/// order of creation. Names, tags and types are indexed, so a search costs what it finds.
class Scene {
public:
    static Ref<SceneObject> Find(std::string_view name, Inactive inactive = Inactive::Skip);
    static std::vector<Ref<SceneObject>> FindAll(std::string_view name, Inactive inactive = Inactive::Skip);
    static Ref<SceneObject> FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        return static_cast<T*>(First(&SceneObject::Is<T>, inactive));
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        Visit(&SceneObject::Is<T>, inactive, &SceneObject::Append<T>, &found);
        return found;
    }

    /// The objects without a parent, inactive ones too.
    static std::vector<Ref<SceneObject>> Roots();

    /// Inactive objects count; templates do not.
    static std::size_t ObjectCount();

private:
    static Component* First(SceneObject::Test test, Inactive inactive);
    static void Visit(SceneObject::Test test, Inactive inactive, SceneObject::Sink sink, void* list);
};

/// Holds back `OnCreate` and `OnEnable` while `build` makes objects and sets their fields, then sends them in component
/// order. Nested calls wake with the outermost. Until then the new colliders are unknown to the physics.
void Assemble(const std::function<void()>& build);

} // namespace host
