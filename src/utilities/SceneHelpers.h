#pragma once

// Making, finding and destroying things in the scene.

#include "utilities/Namespaces.h"

#include "host/scene/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace host {
class SceneObject;
class Transform;
template <typename... Arguments>
class CallbackList;
} // namespace host

namespace Utilities::Utility {

/// At once, or else at the end of the frame.
void Destroy(bool immediate, host::Ref<host::Object> obj);
/// After that many seconds.
void Destroy(host::Ref<host::Object> obj, float time);
/// At once. A resource is spared, with an error, unless destroying assets is allowed.
void Destroy(host::Ref<host::Object> obj, bool allowDestroyingAssets);

/// The active objects at any depth below, depth first.
std::vector<host::Ref<host::SceneObject>> GetChilds(host::Ref<host::SceneObject> sceneObject);

/// Between the world positions.
float Distance(host::Ref<host::Transform> a, host::Ref<host::Transform> b);
/// The length of the path through the world positions.
float Distance(std::span<const host::Ref<host::Transform>> transforms);

/// The names of the listeners that were set up with the scene, in order.
template <class... Arguments>
std::vector<std::string> GetEventListeners(const host::CallbackList<Arguments...>& event) {
    return event.Names();
}

/// Throws for a directory that is missing or can't be read.
bool IsDirectoryEmpty(const std::string& path);

} // namespace Utilities::Utility
