#pragma once

#include "host/scene/Component.h"

namespace host {

class Mesh;

/// Names the mesh that the `MeshRenderer` on the same object shows.
class MeshFilter final : public Component {
public:
    Ref<Mesh> SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value) { mesh = value; }

    void Describe(Fields& fields) override;

private:
    Ref<Mesh> mesh;
};

} // namespace host
