#pragma once

// Boxes around objects, and points in colliders.

#include "utilities/Namespaces.h"

#include "host/math/Bounds.h"
#include "host/scene/Ref.h"

namespace host {
class Collider;
class RectTransform;
class SceneObject;
} // namespace host

namespace Utilities::Utility {

/// The box around the renderers on and below an object, trails and particles aside; all zero without any. By default
/// it is measured where the object stands but with its rotation undone, so it is tight in the object's own axes.
host::Bounds GetObjectBounds(host::Ref<host::SceneObject> sceneObject, bool keepRotation = false,
                             bool keepScale = true);

/// The same around the colliders.
host::Bounds GetObjectPhysicsBounds(host::Ref<host::SceneObject> sceneObject, bool includeTriggers,
                                    bool keepRotation = false, bool keepScale = true);

/// The flat box around an interface element and the active ones below it, each centred on its pivot. All zero for a
/// missing element.
host::Bounds GetUIBounds(host::Ref<host::RectTransform> rectTransform, float scaleFactor);

/// The surface counts as inside.
bool CheckPointInCollider(host::Ref<host::Collider> collider, host::Vector3 point, host::Vector3& closestPoint);
bool CheckPointInCollider(host::Ref<host::Collider> collider, host::Vector3 point);

} // namespace Utilities::Utility
