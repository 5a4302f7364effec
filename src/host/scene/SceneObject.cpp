/*
 * Creates scene objects, keeps their components and answers searches over one object and its
 * relatives. `SceneIndex` owns the objects and is told of each change of name or tag, while
 * changes of activity go to `Lifecycle`. `Own` and `VisitOwn` test a single object; the wider
 * searches repeat them along the tree of transforms.
 */
#include "host/scene/SceneObject.h"

#include "host/scene/Lifecycle.h"
#include "host/scene/SceneIndex.h"
#include "host/system/Errors.h"

namespace host {

// The transform is a member, not an entry in `components`, so it is wired up here. It points into
// this object, which therefore must not move.
SceneObject::SceneObject(std::string name, bool isTemplate) : name(std::move(name)), isTemplate(isTemplate) {
    transform.owner = this;
    transform.transform = &transform;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<host::Transform> parent) {
    const bool isTemplate = parent && parent->Owner().isTemplate;
    SceneObject& object =
        SceneIndex::Get().Add(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), isTemplate)));
    // The parent is linked before activity is worked out, so that the refresh finds the object in
    // its final place.
    object.transform.Link(parent.Get());
    Lifecycle::RefreshActivity(object);
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return SceneIndex::Get().Add(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true)));
}

void SceneObject::SetName(std::string value) {
    SceneIndex::Directory& names = SceneIndex::Get().names;
    // The old name is the key under which the object is filed, so removal has to come before the
    // assignment.
    names.Remove(name, *this);
    name = std::move(value);
    names.Add(name, *this);
}

void SceneObject::SetTag(std::string value) {
    SceneIndex::Directory& tags = SceneIndex::Get().tags;
    tags.Remove(tag, *this);
    tag = std::move(value);
    // Untagged objects are not filed, so a search for `noTag` finds nothing.
    if (tag != noTag)
        tags.Add(tag, *this);
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::count)
        ThrowIndexError(value, Layers::count);
    if (std::exchange(layer, value) == value)
        return;
    // Counting by index, with the size read afresh, lets a callback add components.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnLayerChanged();
}

void SceneObject::SetActive(bool value) {
    if (value == activeSelf)
        return;
    activeSelf = value;
    Lifecycle::RefreshActivity(*this);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (!IsAlive())
        throw MissingObjectError("A component was added to an object that had been destroyed");
    // The component is held by pointer, so this reference survives growth of the list, even if
    // waking adds more components. The fields are set before the index and `Lifecycle` see it, as
    // the index reads its owner and class.
    Component& component = *components.emplace_back(type.make());
    component.owner = this;
    component.transform = &transform;
    component.componentType = &type;
    component.ownerIsActive = activeInHierarchy;
    SceneIndex::Get().Add(component);
    if (activeInHierarchy)
        Lifecycle::Wake(component);
    return component;
}

// Resumes by serial and not by position, so the list may change between calls. With serials 5, 8
// and 9, the call after 5 gives 8, or 9 if 8 has been removed or disabled meanwhile.
Ref<Component> SceneObject::NextListener(Callback callback, const Component* after) const {
    for (const auto& component : components)
        if (component->running && component->componentType->Has(callback) &&
            (!after || component->Serial() > after->Serial()))
            return *component;
    return {};
}

Component* SceneObject::Own(Test test) const {
    for (const auto& component : components)
        if (test(*component))
            return component.get();
    return test(transform) ? &transform : nullptr;
}

Component* SceneObject::Below(Test test, Inactive inactive) const {
    if (Component* own = Own(test))
        return own;
    // Skipping an inactive child skips everything below it as well.
    for (const host::Transform* child : transform.children)
        if (inactive == Inactive::Include || child->Owner().activeSelf)
            if (Component* found = child->Owner().Below(test, inactive))
                return found;
    return nullptr;
}

Component* SceneObject::Above(Test test, Inactive inactive) const {
    if (Component* own = Own(test))
        return own;
    // An inactive ancestor is passed over, but the climb goes on above it.
    for (const host::Transform* above = transform.parent; above; above = above->parent)
        if (inactive == Inactive::Include || above->Owner().activeSelf)
            if (Component* found = above->Owner().Own(test))
                return found;
    return nullptr;
}

void SceneObject::VisitOwn(Test test, Sink sink, void* list) const {
    if (test(transform))
        sink(list, transform);
    for (const auto& component : components)
        if (test(*component))
            sink(list, *component);
}

void SceneObject::VisitBelow(Test test, Inactive inactive, Sink sink, void* list) const {
    VisitOwn(test, sink, list);
    for (const host::Transform* child : transform.children)
        if (inactive == Inactive::Include || child->Owner().activeSelf)
            child->Owner().VisitBelow(test, inactive, sink, list);
}

void SceneObject::Dispose() {
    Lifecycle::Destroy(*this);
}

} // namespace host
