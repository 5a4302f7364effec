/*
 * Takes a snapshot of a transform's pose, axes, matrices and hierarchy figures as glm values.
 * Everything is read once in the constructor, so later moves of the transform don't show.
 */
#include "utilities/TransformAccess.h"

#include "host/scene/Transform.h"

namespace Utilities::Utility {
namespace {

int CountFrom(const host::Transform& transform) {
    // Counts the transform itself too: a root with two children, one of which has a child, gives
    // 4.
    int count = 1;
    for (int child = 0; child < transform.ChildCount(); ++child)
        count += CountFrom(transform.Child(child));
    return count;
}

} // namespace

TransformAccess::TransformAccess(host::Ref<host::Transform> transform) {
    if (!transform)
        return;
    childCount = transform->ChildCount();
    eulerAngles = ToGlm(transform->EulerAngles());
    forward = ToGlm(transform->Forward());
    hasChanged = transform->PoseVersion() != 0;
    // Walks the entire hierarchy from the root, so the cost grows with all of it and not just this
    // branch.
    hierarchyCapacity = hierarchyCount = CountFrom(transform->Root());
    localEulerAngles = ToGlm(transform->LocalEulerAngles());
    localPosition = ToGlm(transform->LocalPosition());
    localRotation = ToGlm(transform->LocalRotation());
    localScale = ToGlm(transform->LocalScale());
    localToWorldMatrix = ToGlm(transform->LocalToWorld());
    lossyScale = ToGlm(transform->WorldScale());
    position = ToGlm(transform->Position());
    right = ToGlm(transform->Right());
    rotation = ToGlm(transform->Rotation());
    up = ToGlm(transform->Up());
    worldToLocalMatrix = ToGlm(transform->WorldToLocal());
    // Set last, and never reached for a missing transform.
    isCreated = true;
}

} // namespace Utilities::Utility
