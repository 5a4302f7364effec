/*
 * Wraps the host's ways of destroying objects, and gathers children, measures distances and checks
 * directories. The type and place of the arguments choose among the destroying overloads: a
 * leading bool picks the moment, a trailing float is a delay, and a trailing bool is leave to
 * destroy assets.
 */
#include "utilities/SceneHelpers.h"

#include "utilities/PathLength.h"

#include "host/assets/Resources.h"
#include "host/scene/SceneObject.h"
#include "host/system/Console.h"

#include <fmt/format.h>

#include <filesystem>

namespace Utilities::Utility {

using host::Ref;
using host::SceneObject;
using host::Transform;

namespace {

void CollectActiveChildren(const Transform& parent, std::vector<Ref<SceneObject>>& found) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Transform& child = parent.Child(index);
        // Nothing below an inactive object is active in the hierarchy, so its whole branch can be
        // skipped.
        if (!child.Owner().ActiveInHierarchy())
            continue;
        found.emplace_back(child.Owner());
        CollectActiveChildren(child, found);
    }
}

} // namespace

void Destroy(bool immediate, Ref<host::Object> obj) {
    if (immediate)
        host::DestroyNow(obj);
    else
        host::Destroy(obj);
}

void Destroy(Ref<host::Object> obj, float time) {
    host::Destroy(obj, time);
}

void Destroy(Ref<host::Object> obj, bool allowDestroyingAssets) {
    // The path stays empty for a missing object, when assets may be destroyed, or when the object
    // has no resource path. Only a path that is found holds the destruction back.
    const std::string path = obj && !allowDestroyingAssets ? host::Resources::PathOf(*obj) : "";
    if (path.empty())
        host::DestroyNow(obj);
    else
        host::Console::Error(
            fmt::format("The resource \"{}\" was not destroyed: destroying assets was not allowed", path));
}

std::vector<Ref<SceneObject>> GetChilds(Ref<SceneObject> sceneObject) {
    std::vector<Ref<SceneObject>> found;
    CollectActiveChildren(sceneObject->Transform(), found);
    return found;
}

float Distance(Ref<Transform> a, Ref<Transform> b) {
    return host::Distance(a->Position(), b->Position());
}

float Distance(std::span<const Ref<Transform>> transforms) {
    // Fewer than two transforms give zero.
    return PathLength(transforms, [](Ref<Transform> a, Ref<Transform> b) { return Distance(a, b); });
}

bool IsDirectoryEmpty(const std::string& path) {
    // A default-built iterator marks the end, so a fresh one equals it only when there is no
    // entry.
    return std::filesystem::directory_iterator{path} == std::filesystem::directory_iterator{};
}

} // namespace Utilities::Utility
