#pragma once

#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/physics/wheel/GroundModule.h"

#include "host/assets/Enum.h"

#include <optional>
#include <span>
#include <vector>

namespace host {
class Terrain;
}

namespace Trevant::Core {

/// Says which kind of ground a collider is, or each texture layer of a terrain. Lives on the collider's object; a
/// wheel adds one to whatever it touches that has none, which makes that the catalogue's first ground.
class VehicleGroundMapper final : public ToolkitBehaviour {
public:
    using GroundModule = Core::GroundModule;
    using GroundAccess = Core::GroundAccess;

    enum class GroundType { Invalid, Collider, Terrain };

    /// What one collider or one texture layer is made of.
    class GroundMap {
    public:
        GroundMap() = default;
        explicit GroundMap(int index) : index(index) {}

        float Wetness() const { return wetness; }
        void SetWetness(float value);

        void Describe(host::Fields& fields);

        int index = 0; // in the settings' grounds

    private:
        float wetness = 0; // 0 dry to 1 soaked
    };

    static constexpr int executionOrder = -90;

    /// The weight of each texture layer at a point, valid until the terrain is next edited; empty without terrain data.
    static std::span<const float> GetTerrainSplatMapMix(const host::Terrain& terrain, const host::Vector3& position);

    void Restart();

    GroundType Type() const { return type; }
    const host::Ref<host::Terrain>& TerrainInstance() const { return terrainInstance; }
    const host::Ref<host::Collider>& ColliderInstance() const { return colliderInstance; }
    /// The mapping in use: one slot for a collider, one for each layer of a terrain. Built from `map` on first use.
    std::vector<GroundMap>& Map();

    void Describe(host::Fields& fields) override;

    std::vector<int> map{0}; // the ground of each slot, as first authored

private:
    void OnCreate() override;

    void FitMap();

    GroundType type = GroundType::Invalid;
    host::Ref<host::Terrain> terrainInstance;
    host::Ref<host::Collider> colliderInstance;
    std::optional<std::vector<GroundMap>> m_map;
};

HOST_ENUM(VehicleGroundMapper::GroundType, Invalid, Collider, Terrain)

} // namespace Trevant::Core
