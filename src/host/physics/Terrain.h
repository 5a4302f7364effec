#pragma once

#include "host/math/Vector3.h"
#include "host/physics/TerrainData.h"
#include "host/scene/Component.h"

namespace host {

class Material;

/// Places a landscape with its corner at the object's position. A `TerrainCollider` beside it makes it solid.
class Terrain final : public Component {
public:
    /// Adds a terrain, its collider and a renderer to an object. The material should use vertex colours.
    static Ref<Terrain> AddTo(SceneObject& object, Ref<TerrainData> data, Ref<Material> material);

    Ref<TerrainData> Data() const { return data; }
    void SetData(Ref<TerrainData> value) { data = value; }

    /// The world's corner of the terrain.
    Vector3 Position() const;

    void Describe(Fields& fields) override;

private:
    Ref<TerrainData> data;
};

} // namespace host
