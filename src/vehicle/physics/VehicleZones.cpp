// The weather and damage zones that the vehicle drives through.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/zones/VehicleDamageZone.h"
#include "vehicle/zones/VehicleWeatherZone.h"

#include "host/physics/Collider.h"

namespace Trevant::Core {

using Base::VehicleDamageZone;
using Base::VehicleWeatherZone;
using Base::WeatherZoneType;

// Notes the zones that the vehicle enters. A trailer keeps no weather zones, so for it the search
// goes straight on to damage zones, which are handed to each wheel. Nothing is noted while the
// vehicle is asleep.
void Vehicle::OnTriggerEnter(host::Collider& other) {
    if (!Awaken())
        return;

    if (const auto weather = other.GetComponent<VehicleWeatherZone>(); weather && !isTrailer) {
        if (weather->zoneType == WeatherZoneType::Darkness)
            darknessWeatherZones.Add(weather);
        else if (weather->zoneType == WeatherZoneType::Fog)
            fogWeatherZones.Add(weather);
    } else if (const auto damage = other.GetComponent<VehicleDamageZone>()) {
        for (const auto& wheel : wheels) {
            if (wheel && wheel->Instance)
                wheel->Instance->AddDamageZone(damage);
        }
    }
}

void Vehicle::OnTriggerExit(host::Collider& other) {
    if (!Awaken())
        return;

    // The type is not asked: the zone leaves both lists, even if its type changed while the
    // vehicle was inside.
    if (const auto weather = other.GetComponent<VehicleWeatherZone>()) {
        darknessWeatherZones.Remove(weather);
        fogWeatherZones.Remove(weather);
    } else if (const auto damage = other.GetComponent<VehicleDamageZone>()) {
        for (const auto& wheel : wheels) {
            if (wheel && wheel->Instance)
                wheel->Instance->RemoveDamageZone(damage);
        }
    }
}

// Being listed is not enough: a flag is set only while a listed zone overlaps the bounds of the
// body, and both flags are worked out anew at each call.
void Vehicle::RefreshWeatherZones() {
    const host::Bounds& body = WorldBounds();
    stats.inDarknessWeatherZone = static_cast<bool>(darknessWeatherZones.FirstOverlapping(body));
    stats.inFogWeatherZone = static_cast<bool>(fogWeatherZones.FirstOverlapping(body));
}

} // namespace Trevant::Core
