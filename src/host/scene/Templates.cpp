/*
 * Makes deep copies of scene objects. `Spawn` runs a `Copier` inside `Assemble`, while
 * `CopyAsTemplate` runs one directly on an object made by `CreateTemplate`. The copier walks the
 * original depth first, pairing objects, transforms and components with their copies, and then
 * hands these pairs to `CopyFields`. The pairs pile up and are not cleared, so each copy needs a
 * new `Copier`.
 */
#include "host/scene/Templates.h"

#include "host/assets/FieldCopy.h"
#include "host/assets/Fields.h"
#include "host/scene/Scene.h"

namespace host {

namespace {

/// Copies a hierarchy in two passes, so that every object exists before the references to it are written.
class Copier {
public:
    void Copy(const SceneObject& original, SceneObject& copy) {
        // Must be set before the walk, which compares every child with it.
        root = &copy;
        CopyStructure(original, copy);
        for (const auto& [from, to] : components)
            CopyFields(ValueOf(*from), ValueOf(*to), counterparts);
    }

private:
    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        const Transform& from = original.Transform();
        Transform& to = copy.Transform();
        counterparts[&original] = &copy;
        counterparts[&from] = &to;

        copy.SetActive(original.ActiveSelf());
        copy.SetLayer(original.Layer());
        if (original.Tag() != SceneObject::noTag)
            copy.SetTag(original.Tag());
        to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
        to.SetLocalScale(from.LocalScale());

        for (const auto& component : original.Components()) {
            Component& twin = copy.AddComponent(component->ComponentClass());
            twin.SetEnabled(component->Enabled());
            counterparts[component.get()] = &twin;
            components.emplace_back(component.get(), &twin);
        }
        // With the copy parented to A, a child of the original, the walk meets the copy among A's
        // children. Without the test it would go on to copy the copy into itself.
        for (int i = 0; i < from.ChildCount(); ++i) {
            const SceneObject& child = from.Child(i).Owner();
            if (&child != root) // the copy may have been put under its own original
                CopyStructure(child, *SceneObject::Create(child.Name(), to));
        }
    }

    const SceneObject* root = nullptr;
    Counterparts counterparts;
    // Filled parent first, so a parent's fields are written before those of its children.
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace

Ref<SceneObject> Spawn(const SceneObject& original, Ref<Transform> parent) {
    const Ref<SceneObject> copy = SceneObject::Create(original.Name(), parent);
    Assemble([&] { Copier().Copy(original, *copy); });
    return copy;
}

Ref<SceneObject> Spawn(const SceneObject& original, Vector3 position, Quaternion rotation, Ref<Transform> parent) {
    Ref<SceneObject> copy;
    // The outer `Assemble` spans both the copying and the move, so the world pose is part of the
    // assembly and not a later change.
    Assemble([&] {
        copy = Spawn(original, parent);
        copy->Transform().SetPositionAndRotation(position, rotation);
    });
    return copy;
}

Ref<SceneObject> CopyAsTemplate(const SceneObject& original) {
    const Ref<SceneObject> copy = SceneObject::CreateTemplate(original.Name());
    Copier().Copy(original, *copy);
    return copy;
}

} // namespace host
