/*
 * Creates zones as children of the container and counts the zones below it. The four public
 * functions differ only in the class, the name and the type that they pass to `AddZone`.
 */
#include "vehicle/zones/VehicleZonesContainer.h"

#include <fmt/format.h>

namespace Trevant::Base {

using host::Ref;
using host::Vector3;

namespace {

constexpr float newZoneSize = 10; // m

} // namespace

int VehicleZonesContainer::ZonesCount() {
    if (childCount != Transform().ChildCount()) {
        // Stored together with the new count, or the next call would search the children again.
        childCount = Transform().ChildCount();
        zonesCount = static_cast<int>(GetComponentsInChildren<VehicleZone>(host::Inactive::Include).size());
    }
    return zonesCount;
}

template <class Zone, class Type>
Ref<Zone> VehicleZonesContainer::AddZone(std::string_view kind, Vector3 position, Type type) {
    // The count is taken before the object exists and covers all kinds: with three zones present,
    // a new damage zone is `003_DamageZone`.
    const auto object = host::SceneObject::Create(fmt::format("{:03}_{}", ZonesCount(), kind), Transform());
    object->Transform().SetPosition(position);
    // A zone's collider has unit size, so the scale is its size, relative to the container's own
    // scale.
    object->Transform().SetLocalScale(Vector3::one * newZoneSize);

    const Ref<Zone> zone = object->template AddComponent<Zone>();
    zone->zoneType = type;
    return zone;
}

Ref<AI::VehicleAIZone> VehicleZonesContainer::AddAIZone(Vector3 position, AI::AIZoneType type) {
    return AddZone<AI::VehicleAIZone>("AIZone", position, type);
}

Ref<VehicleAudioZone> VehicleZonesContainer::AddAudioZone(Vector3 position, AudioZoneType type) {
    return AddZone<VehicleAudioZone>("AudioZone", position, type);
}

Ref<VehicleDamageZone> VehicleZonesContainer::AddDamageZone(Vector3 position, DamageZoneType type) {
    return AddZone<VehicleDamageZone>("DamageZone", position, type);
}

Ref<VehicleWeatherZone> VehicleZonesContainer::AddWeatherZone(Vector3 position, WeatherZoneType type) {
    return AddZone<VehicleWeatherZone>("WeatherZone", position, type);
}

} // namespace Trevant::Base
