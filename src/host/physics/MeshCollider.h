#pragma once

#include "host/physics/Collider.h"

namespace host {

class Mesh;

/// The triangles of a mesh, which rays hit from the front only. Set the mesh again after rewriting it.
class MeshCollider final : public Collider {
public:
    Ref<host::Mesh> Mesh() const { return mesh; }
    void SetMesh(Ref<host::Mesh> value);

    /// A convex collider is the solid hull round the mesh. On a rigid body it is convex whatever this says.
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<simulation::Shape> MakeShape(Vector3 scale) const override;
    Bounds ShapeBounds(Vector3 scale) const override;

    Ref<host::Mesh> mesh;
    bool convex = false;
};

} // namespace host
