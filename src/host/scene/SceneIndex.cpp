/*
 * Stores the world's objects by serial and files the same objects by name, tag and component
 * class. The object rosters own; the other lists hold plain pointers, so an object or component
 * must be taken out of them before it dies.
 */
#include "host/scene/SceneIndex.h"

#include "host/scene/WorldLocal.h"

namespace host {

namespace {

WorldLocal<SceneIndex> sceneIndex;

} // namespace

void SceneIndex::Directory::Add(const std::string& key, SceneObject& object) {
    // A dying object that is renamed is not filed again, which would leave a pointer behind.
    if (object.IsTemplate() || !object.IsAlive())
        return;
    Roster<SceneObject*>& roster = rosters[key];
    // The end is right for a new object. An older one that is renamed still lands in its sorted
    // place, as the hint affects only speed.
    roster.emplace_hint(roster.end(), object.Serial(), &object);
}

void SceneIndex::Directory::Remove(const std::string& key, const SceneObject& object) {
    const auto found = rosters.find(key);
    if (found == rosters.end())
        return;
    found->second.erase(object.Serial());
    if (found->second.empty())
        rosters.erase(found);
}

const SceneIndex::Roster<SceneObject*>& SceneIndex::Directory::Under(std::string_view key) const {
    static const Roster<SceneObject*> nobody;
    const auto found = rosters.find(key);
    return found != rosters.end() ? found->second : nobody;
}

SceneIndex& SceneIndex::Get() {
    return *sceneIndex;
}

SceneObject& SceneIndex::Add(std::unique_ptr<SceneObject> owned) {
    SceneObject& object = *owned;
    auto& roster = object.IsTemplate() ? templates : objects;
    roster.emplace_hint(roster.end(), object.Serial(), std::move(owned));
    names.Add(object.Name(), object);
    return object;
}

std::unique_ptr<SceneObject> SceneIndex::Remove(SceneObject& object) {
    names.Remove(object.Name(), object);
    tags.Remove(object.Tag(), object);
    // The object must be in its roster, since `mapped` needs a node that was found.
    return std::move((object.IsTemplate() ? templates : objects).extract(object.Serial()).mapped());
}

void SceneIndex::Add(Component& component) {
    if (component.Owner().IsTemplate())
        return;
    Roster<Component*>& roster = components[&component.ComponentClass()];
    roster.emplace_hint(roster.end(), component.Serial(), &component);
}

void SceneIndex::Remove(const Component& component) {
    // The emptied roster stays in the map, so readers must expect empty ones.
    components[&component.ComponentClass()].erase(component.Serial());
}

} // namespace host
