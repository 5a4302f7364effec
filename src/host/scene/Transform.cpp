/*
 * Keeps each object's local pose and its place among its siblings, and derives the world pose from
 * them on demand. Setters end in `Invalidate`, which marks the transform and everything below it
 * as stale; a later read goes through `Refresh`, which brings the parents up to date first. So a
 * fresh transform has fresh parents, and a stale one has only stale descendants. Changes of the
 * hierarchy must keep `children`, `staleChildren` and `siblingIndex` in step.
 */
#include "host/scene/Transform.h"

#include "host/scene/Lifecycle.h"
#include "host/system/Console.h"
#include "host/system/Errors.h"

#include <algorithm>

namespace host {

namespace {

/// A rotation that is of unit length already keeps its bits, so that writing back what was read changes nothing.
Quaternion Unit(Quaternion rotation) {
    return std::abs(Dot(rotation, rotation) - 1.0f) < 1e-6f ? rotation : rotation.Normalized();
}

/// An axis that is scaled to nothing stays at 0.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    const auto divide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

} // namespace

// Logs only the first refusal of each transform, so a script that writes a bad pose every frame
// doesn't flood the console.
bool Transform::Accepts(bool isFinite) {
    if (!isFinite && !std::exchange(hasRefusedPose, true))
        Console::Error("A position, rotation or scale that is not finite was refused", Name());
    return isFinite;
}

void Transform::SetLocalPosition(Vector3 value) {
    SetLocalPositionAndRotation(value, localRotation);
}

void Transform::SetLocalRotation(Quaternion value) {
    SetLocalPositionAndRotation(localPosition, value);
}

// Position and rotation are taken or refused together: a bad rotation also keeps a good position
// out.
void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (!Accepts(IsFinite(position) && IsFinite(rotation)))
        return;
    localPosition = position;
    localRotation = Unit(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
    if (!Accepts(IsFinite(value)))
        return;
    localScale = value;
    Invalidate();
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (parent)
        SetLocalPositionAndRotation(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation);
    else
        SetLocalPositionAndRotation(position, rotation);
}

// Under an even parent scale the factors simply multiply. Otherwise each local axis is carried
// into the world and measured along the object's rotated axis. For a child turned by 90 degrees
// about z under a scale of (2, 1, 1), local x lies along the parent's y and measures 1, and local
// y measures 2.
Vector3 Transform::WorldScale() const {
    if (!parent)
        return localScale;
    const Vector3 inherited = parent->WorldScale();
    if (inherited.x == inherited.y && inherited.y == inherited.z)
        return localScale * inherited.x;
    return {Dot(TransformVector(Vector3::right), Right()), Dot(TransformVector(Vector3::up), Up()),
            Dot(TransformVector(Vector3::forward), Forward())};
}

// Undoes the outermost parent first and this transform last, the reverse of the way out; at each
// level the rotation goes before the scale.
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return Unscale(Inverse(localRotation) * (parent ? parent->InverseTransformVector(vector) : vector), localScale);
}

void Transform::Translate(Vector3 movement, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(movement) : movement));
}

void Transform::Rotate(Vector3 degrees, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation * Quaternion::Euler(degrees));
    else
        SetRotation(Quaternion::Euler(degrees) * Rotation());
}

// Turns the offset from the point as well as the object itself. A half turn about y around (1, 0,
// 0) takes an object from (3, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    if (target != Position())
        SetRotation(Quaternion::LookRotation(target - Position(), up));
}

void Transform::Refresh() const {
    world.matrix = Matrix4::Trs(localPosition, localRotation, localScale);
    world.rotation = localRotation;
    // `Current` refreshes a stale parent first, so this climbs as far as the nearest fresh one.
    if (parent) {
        const WorldPose& above = parent->Current();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
    }
    world.position = world.matrix.Position();
    ++world.version;
    MarkStale(false);
}

// Stopping at a stale transform is sound because all below it is stale already. This makes
// repeated changes between two reads cheap, and also means that watchers hear only of the first.
void Transform::Invalidate() {
    if (stale)
        return;
    // Comes before the watchers, so that one that reads the pose at once gets the new one.
    MarkStale(true);
    for (Component* watcher : watchers)
        watcher->OnTransformChanged();
    for (std::size_t index = 0; index < children.size(); ++index)
        if (!staleChildren[index])
            children[index]->Invalidate();
}

// The only place that writes `stale` after construction, so that the parent's copy of the flag
// can't drift from it.
void Transform::MarkStale(bool value) const {
    stale = value;
    if (parent)
        parent->staleChildren[siblingIndex] = value;
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::Link(Transform* newParent) {
    Unlink();
    parent = newParent;
    if (!parent)
        return;
    // Taken before the push, when the count is still the index of the new last place.
    siblingIndex = parent->ChildCount();
    parent->children.push_back(this);
    parent->staleChildren.push_back(stale);
}

void Transform::Unlink() {
    if (!parent)
        return;
    // Both lists lose the same place, and the later siblings then move down by one.
    parent->children.erase(parent->children.begin() + siblingIndex);
    parent->staleChildren.erase(parent->staleChildren.begin() + siblingIndex);
    parent->Renumber();
    parent = nullptr;
}

void Transform::Renumber() {
    for (int index = 0; index < ChildCount(); ++index)
        children[index]->siblingIndex = index;
}

// The children still point to this transform as their parent; only the lists here are emptied.
std::vector<Transform*> Transform::TakeChildren() {
    staleChildren.clear();
    return std::exchange(children, {});
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent.Get() == parent || !IsAlive())
        return;
    if (newParent && newParent->LiesUnder(*this))
        throw std::invalid_argument("\"" + Name() + "\" can't be put under itself");
    if (newParent && newParent->Owner().IsTemplate() != Owner().IsTemplate())
        throw std::invalid_argument("\"" + Name() + "\" can't move between the scene and a template");

    // Read before `Link`, while the old parent still counts. Reading also leaves this transform
    // fresh, without which `Invalidate` below would return early and tell no watcher.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Link(newParent.Get());
    Invalidate();
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(position, rotation);
        // With a local scale of one, `WorldScale` yields just what is inherited. To keep a world
        // scale of 2 under a parent of scale 4, the second call sets 2 / 4 = 0.5.
        SetLocalScale(Vector3::one);
        SetLocalScale(Unscale(scale, WorldScale()));
    }

    // The handlers may destroy components further along the list, so each reference is tested just
    // before its use.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include))
        if (component)
            component->OnHierarchyChanged();
    Lifecycle::RefreshActivity(Owner());
}

bool Transform::LiesUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->LiesUnder(ancestor));
}

Transform& Transform::Child(int index) const {
    return *At(children, index);
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {children.begin(), children.end()};
}

Ref<Transform> Transform::Find(std::string_view name) const {
    const auto found = std::ranges::find(children, name, &Transform::Name);
    return found != children.end() ? *found : nullptr;
}

// `Unlink` leaves the old index behind, so a root must not report the field.
int Transform::SiblingIndex() const {
    return parent ? siblingIndex : 0;
}

// The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C, and 99 means the
// last place. Poses don't depend on the order, so nothing is invalidated.
void Transform::SetSiblingIndex(int index) {
    if (!parent)
        return;
    Transform& above = *parent;
    Unlink();
    const int place = std::clamp(index, 0, above.ChildCount());
    parent = &above;
    above.children.insert(above.children.begin() + place, this);
    above.staleChildren.insert(above.staleChildren.begin() + place, stale);
    above.Renumber();
}

// Overrides the usual destruction with a mere report, and the transform stays.
void Transform::Dispose() {
    Console::Error("A transform can be destroyed only with its object", Name());
}

} // namespace host
