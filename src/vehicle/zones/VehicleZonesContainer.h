#pragma once

#include "vehicle/zones/VehicleAIZone.h"
#include "vehicle/zones/VehicleAudioZone.h"
#include "vehicle/zones/VehicleDamageZone.h"
#include "vehicle/zones/VehicleWeatherZone.h"

namespace Trevant::Base {

/// Groups zones as its children, and makes new ones under numbered names. Part of the scene.
class VehicleZonesContainer : public ToolkitBehaviour {
public:
    /// Inactive zones too. They are counted anew only when the number of children has changed.
    int ZonesCount();

    // A new zone is a box of 10 m at a world position.
    virtual host::Ref<AI::VehicleAIZone> AddAIZone(host::Vector3 position, AI::AIZoneType type);
    virtual host::Ref<VehicleAudioZone> AddAudioZone(host::Vector3 position, AudioZoneType type);
    virtual host::Ref<VehicleDamageZone> AddDamageZone(host::Vector3 position, DamageZoneType type);
    virtual host::Ref<VehicleWeatherZone> AddWeatherZone(host::Vector3 position, WeatherZoneType type);

private:
    template <class Zone, class Type>
    host::Ref<Zone> AddZone(std::string_view kind, host::Vector3 position, Type type);

    int zonesCount = 0;
    int childCount = 0; // when the zones were counted
};

} // namespace Trevant::Base
