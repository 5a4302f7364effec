/*
 * Holds what an AI zone asks of the vehicles in it and keeps each target in range. The setters
 * clamp a value that is out of range instead of refusing it.
 */
#include "vehicle/zones/VehicleAIZone.h"

#include "vehicle/ai/VehicleAIPath.h"
#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"

namespace Trevant::AI {

// Null as well when the container that the base class found is not a path.
host::Ref<VehicleAIPath> VehicleAIZone::PathInstance() {
    return ContainerInstance().As<VehicleAIPath>();
}

void VehicleAIZone::SetBrakeSpeedTarget(float value) {
    // There is no upper limit; 0 and -20 both become 1.
    brakeSpeedTarget = Utility::Max(value, 1.0f);
}

void VehicleAIZone::SetBrakingIntensity(float value) {
    brakingIntensity = Utility::Clamp01(value);
}

void VehicleAIZone::SetHandbrakeSlipTarget(float value) {
    // 2 is stored as 1.5, and -1 as 0.
    handbrakeSlipTarget = Utility::Clamp(value, 0.0f, 1.5f);
}

void VehicleAIZone::SetMinimumNOSTarget(float value) {
    minimumNOSTarget = Utility::Clamp01(value);
}

void VehicleAIZone::DrawGizmosSelected() {
    // Without settings nothing is drawn, not even in white.
    if (const auto& settings = Settings())
        DrawVolume(zoneType == AIZoneType::Brake       ? settings->AIBrakeZoneGizmoColor
                   : zoneType == AIZoneType::Handbrake ? settings->AIHandbrakeZoneGizmoColor
                   : zoneType == AIZoneType::NOS       ? settings->AINOSZoneGizmoColor
                                                       : host::Color::white);
}

void VehicleAIZone::Describe(host::Fields& fields) {
    // The collider and the shape come first, then what this class adds.
    VehicleZone::Describe(fields);
    fields("zoneType", zoneType);
    fields("snapBrakeSpeedTarget", snapBrakeSpeedTarget);
    fields("brakeSpeedTarget", brakeSpeedTarget);
    fields("brakingIntensity", brakingIntensity);
    fields("handbrakeSlipTarget", handbrakeSlipTarget);
    fields("minimumNOSTarget", minimumNOSTarget);
}

} // namespace Trevant::AI
