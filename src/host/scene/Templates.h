#pragma once

#include "host/scene/SceneObject.h"

namespace host {

// A copy is deep: it has the children, the components and their stored fields. References to things inside the
// original point at their copies; all others, such as meshes and materials, are shared. It keeps the original's name,
// and its components wake inside the call. The original may be a template or a live object.

/// A copy with the original's local pose.
Ref<SceneObject> Spawn(const SceneObject& original, Ref<Transform> parent = {});

/// A copy at a world pose.
Ref<SceneObject> Spawn(const SceneObject& original, Vector3 position, Quaternion rotation, Ref<Transform> parent = {});

/// A copy outside the scene.
Ref<SceneObject> CopyAsTemplate(const SceneObject& original);

} // namespace host
