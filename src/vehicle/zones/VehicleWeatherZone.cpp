/*
 * Draws a weather zone in the colour of its type and saves that type after the base's fields.
 */
#include "vehicle/zones/VehicleWeatherZone.h"

#include "vehicle/core/ToolkitSettings.h"

#include "host/assets/Fields.h"

namespace Trevant::Base {

void VehicleWeatherZone::DrawGizmosSelected() {
    // Nothing is drawn without settings; any type but fog takes the darkness colour.
    if (const auto& settings = Settings())
        DrawVolume(zoneType == WeatherZoneType::Fog ? settings->fogWeatherZoneGizmoColor
                                                    : settings->darknessWeatherZoneGizmoColor);
}

void VehicleWeatherZone::Describe(host::Fields& fields) {
    VehicleZone::Describe(fields);
    fields("zoneType", zoneType);
}

} // namespace Trevant::Base
