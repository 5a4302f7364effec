#pragma once

#include "host/physics/Collider.h"

namespace host {

class TerrainData;

/// The surface of a landscape, solid from above.
class TerrainCollider final : public Collider {
public:
    Ref<TerrainData> Data() const { return data; }
    void SetData(Ref<TerrainData> value);

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<simulation::Shape> MakeShape(Vector3 scale) const override;
    Bounds ShapeBounds(Vector3 scale) const override;

    Ref<TerrainData> data;
};

} // namespace host
