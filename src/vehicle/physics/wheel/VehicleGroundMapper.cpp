/*
 * Works out whether its object is a terrain or a plain collider and keeps a list that assigns a
 * catalogue ground to each slot. Restart finds the components, settles the type and then fits the
 * list, in that order, since the number of slots depends on the type. The list in use is seeded
 * from the authored indices and kept apart from them, so fitting does not alter what was authored.
 * A separate static lookup turns a world position into the layer weights of a terrain.
 */
#include "vehicle/physics/wheel/VehicleGroundMapper.h"

#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/physics/PhysicMaterial.h"
#include "host/physics/Terrain.h"
#include "host/physics/TerrainCollider.h"

namespace Trevant::Core {

namespace {

host::Ref<host::PhysicMaterial> MakeGrippyMaterial(const std::string& name) {
    const host::Ref<host::PhysicMaterial> material = host::Create<host::PhysicMaterial>();
    material->SetName(name);
    material->staticFriction = material->dynamicFriction = 1;
    return material;
}

/// The far edge of the terrain rounds to one past the last cell.
int CellAt(float distance, float size, int cells) {
    // Rounds to the nearest cell: at 26 m of 100 m with 10 cells, 2.6 becomes cell 3. Points
    // beyond the terrain get the cell at its edge.
    return Utility::Clamp(host::RoundToInt(distance / size * static_cast<float>(cells)), 0, cells - 1);
}

} // namespace

void VehicleGroundMapper::GroundMap::SetWetness(float value) {
    wetness = Utility::Clamp01(value);
}

void VehicleGroundMapper::GroundMap::Describe(host::Fields& fields) {
    fields("index", index);
    fields("wetness", wetness);
}

std::span<const float> VehicleGroundMapper::GetTerrainSplatMapMix(const host::Terrain& terrain,
                                                                  const host::Vector3& position) {
    const host::Ref<host::TerrainData> data = terrain.Data();
    if (!data)
        return {};
    // Measured from the terrain's position; x runs along the map's width and z along its height.
    const host::Vector3 offset = position - terrain.Position();
    return data->LayerWeights(CellAt(offset.x, data->Size().x, data->AlphamapWidth()),
                              CellAt(offset.z, data->Size().z, data->AlphamapHeight()));
}

void VehicleGroundMapper::Restart() {
    // Stays false if the setup is not ready, so that OnCreate or a later call can try again.
    SetAwaken(false);
    if (HasInternalErrors() || !IsSetupDone())
        return;

    terrainInstance = GetComponent<host::Terrain>();
    colliderInstance = GetComponent<host::Collider>();
    if (terrainInstance)
        type = colliderInstance.As<host::TerrainCollider>() ? GroundType::Terrain : GroundType::Invalid;
    else
        type = colliderInstance ? GroundType::Collider : GroundType::Invalid;

    if (type != GroundType::Invalid) {
        FitMap();
        // A material that is already there is kept.
        if (!colliderInstance->Material())
            colliderInstance->SetMaterial(MakeGrippyMaterial(Name()));
    }
    SetAwaken(true);
}

std::vector<VehicleGroundMapper::GroundMap>& VehicleGroundMapper::Map() {
    // An empty list is seeded again once the type is valid. Each index becomes a slot with a
    // wetness of 0.
    if (!m_map || (m_map->empty() && type != GroundType::Invalid))
        m_map.emplace(map.begin(), map.end());
    return *m_map;
}

void VehicleGroundMapper::Describe(host::Fields& fields) {
    fields("map", map);
    fields("type", type);
    fields("terrainInstance", terrainInstance);
    fields("colliderInstance", colliderInstance);
    fields("m_map", m_map);
}

void VehicleGroundMapper::OnCreate() {
    if (!Awaken())
        Restart();
}

// Needs a valid type, as a terrain is dereferenced for anything but a collider. Extra slots are
// dropped and new ones get ground 0; without terrain data the number stays.
void VehicleGroundMapper::FitMap() {
    std::vector<GroundMap>& slots = Map();
    if (type == GroundType::Collider)
        slots.resize(1);
    else if (const host::Ref<host::TerrainData> data = terrainInstance->Data())
        slots.resize(data->Layers().size());

    const int lastGround = static_cast<int>(Settings()->Grounds().size()) - 1;
    // The catalogue may have shrunk since the indices were stored: with 3 grounds, an index of 5
    // becomes 2.
    for (GroundMap& slot : slots)
        slot.index = Utility::Clamp(slot.index, 0, lastGround);
}

} // namespace Trevant::Core
