#pragma once

#include "host/scene/SceneObject.h"

#include <map>
#include <unordered_map>

namespace host {

/// Owns the world's scene objects and templates, and keeps the lists that searches read. Private to the scene.
struct SceneIndex {
    /// Keyed by serial, and so in order of creation.
    template <class T>
    using Roster = std::map<std::uint64_t, T>;

    /// Objects filed under a name or a tag.
    class Directory {
    public:
        void Add(const std::string& key, SceneObject& object);
        void Remove(const std::string& key, const SceneObject& object);
        const Roster<SceneObject*>& Under(std::string_view key) const;

    private:
        struct Hash : std::hash<std::string_view> {
            using is_transparent = void;
        };

        std::unordered_map<std::string, Roster<SceneObject*>, Hash, std::equal_to<>> rosters;
    };

    static SceneIndex& Get();

    SceneObject& Add(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Remove(SceneObject& object);
    void Add(Component& component);
    void Remove(const Component& component);

    Roster<std::unique_ptr<SceneObject>> objects;
    Roster<std::unique_ptr<SceneObject>> templates;
    Directory names;
    Directory tags;
    std::unordered_map<const ComponentType*, Roster<Component*>> components;
};

} // namespace host
