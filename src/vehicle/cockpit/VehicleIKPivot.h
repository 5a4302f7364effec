#pragma once

#include "vehicle/core/ToolkitBehaviourExtension.h"
#include "vehicle/physics/Vehicle.h"

namespace Trevant::IK {

/// Marks its object as a place for the driver's hand or foot. Lives on the steering wheel or by a pedal.
class VehicleIKPivot final : public ToolkitBehaviourExtension<Core::Vehicle> {};

} // namespace Trevant::IK
