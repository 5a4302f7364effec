/*
 * Draws a damage zone in the colour of its type and saves that type after the base's fields.
 */
#include "vehicle/zones/VehicleDamageZone.h"

#include "vehicle/core/ToolkitSettings.h"

#include "host/assets/Fields.h"

namespace Trevant::Base {

void VehicleDamageZone::DrawGizmosSelected() {
    // The colours come from the settings, so without them nothing is drawn.
    if (const auto& settings = Settings())
        DrawVolume(zoneType == DamageZoneType::Wheel ? settings->wheelsDamageZoneGizmoColor
                                                     : settings->damageRepairZoneGizmoColor);
}

void VehicleDamageZone::Describe(host::Fields& fields) {
    VehicleZone::Describe(fields);
    fields("zoneType", zoneType);
}

} // namespace Trevant::Base
