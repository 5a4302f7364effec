/*
 * Answers searches over the scene from the lists that `SceneIndex` keeps, not by walking the
 * hierarchy. Name and tag searches read one roster and filter it by activity. Component searches
 * go through the rosters of the matching classes and put the results in order of serial across
 * them.
 */
#include "host/scene/Scene.h"

#include "host/scene/Lifecycle.h"
#include "host/scene/SceneIndex.h"

#include <algorithm>

namespace host {

namespace {

bool IsSeen(const SceneObject& object, Inactive inactive) {
    return inactive == Inactive::Include || object.ActiveInHierarchy();
}

// Rosters are sorted by serial, so the first object that passes is the oldest one.
Ref<SceneObject> FirstSeen(const SceneIndex::Roster<SceneObject*>& roster, Inactive inactive) {
    for (const auto& [serial, object] : roster)
        if (IsSeen(*object, inactive))
            return object;
    return {};
}

template <class Roster>
std::vector<Ref<SceneObject>> AllSeen(const Roster& roster, Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& [serial, object] : roster)
        if (IsSeen(*object, inactive))
            found.emplace_back(*object);
    return found;
}

/// The components of one roster are of one class, so the first answers for all.
bool Matches(const SceneIndex::Roster<Component*>& roster, bool (*test)(const Component&)) {
    return !roster.empty() && test(*roster.begin()->second);
}

} // namespace

Ref<SceneObject> Scene::Find(std::string_view name, Inactive inactive) {
    return FirstSeen(SceneIndex::Get().names.Under(name), inactive);
}

std::vector<Ref<SceneObject>> Scene::FindAll(std::string_view name, Inactive inactive) {
    return AllSeen(SceneIndex::Get().names.Under(name), inactive);
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag, Inactive inactive) {
    return FirstSeen(SceneIndex::Get().tags.Under(tag), inactive);
}

std::vector<Ref<SceneObject>> Scene::Roots() {
    std::vector<Ref<SceneObject>> roots;
    // Templates have a roster of their own, so they need no filter here.
    for (const auto& [serial, object] : SceneIndex::Get().objects)
        if (!object->Transform().Parent())
            roots.emplace_back(*object);
    return roots;
}

std::size_t Scene::ObjectCount() {
    return SceneIndex::Get().objects.size();
}

// Takes the first seen component of each matching class and keeps the lowest serial. If one class
// has 4 and 9, another has 6, and the owner of 4 is inactive, the candidates are 9 and 6, and 6
// wins.
Component* Scene::First(SceneObject::Test test, Inactive inactive) {
    Component* oldest = nullptr;
    for (const auto& [type, roster] : SceneIndex::Get().components) {
        if (!Matches(roster, test))
            continue;
        const auto seen =
            std::ranges::find_if(roster, [&](const auto& entry) { return IsSeen(entry.second->Owner(), inactive); });
        if (seen != roster.end() && (!oldest || seen->first < oldest->Serial()))
            oldest = seen->second;
    }
    return oldest;
}

void Scene::Visit(SceneObject::Test test, Inactive inactive, SceneObject::Sink sink, void* list) {
    // Collected first, so that `sink` does not run while a roster is being iterated.
    std::vector<Component*> found;
    for (const auto& [type, roster] : SceneIndex::Get().components) {
        if (!Matches(roster, test))
            continue;
        for (const auto& [serial, component] : roster)
            if (IsSeen(component->Owner(), inactive))
                found.push_back(component);
    }
    // The map of classes has no useful order, so results from several rosters must be sorted
    // together.
    std::ranges::sort(found, {}, &Component::Serial);
    for (Component* component : found)
        sink(list, *component);
}

void Assemble(const std::function<void()>& build) {
    Lifecycle::Assemble(build);
}

} // namespace host
