#pragma once

#include "host/math/Bounds.h"
#include "host/physics/simulation/Shape.h"
#include "host/scene/Ref.h"

namespace host {

class Mesh;

/// A shape for a mesh as it is now; none without a mesh or a triangle. A city places the same few meshes thousands of
/// times, so shapes of one mesh share their triangles for as long as any of them lives.
std::unique_ptr<simulation::Shape> MakeMeshShape(Ref<Mesh> mesh, bool convex, Vector3 scale);

Bounds MeshShapeBounds(Ref<Mesh> mesh, Vector3 scale);

} // namespace host
