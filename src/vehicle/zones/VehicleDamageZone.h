#pragma once

#include "vehicle/zones/VehicleZone.h"

namespace Trevant::Base {

enum class DamageZoneType { RepairVehicle, Wheel };
HOST_ENUM(DamageZoneType, RepairVehicle, Wheel)

/// A zone that repairs or punctures each tire that touches the ground inside it. Part of the scene; it must be tall
/// enough to meet a vehicle's body.
class VehicleDamageZone : public VehicleZone {
public:
    using DamageZoneType = Base::DamageZoneType;

    void DrawGizmosSelected() override;
    void Describe(host::Fields& fields) override;

    DamageZoneType zoneType = DamageZoneType::RepairVehicle;
};

} // namespace Trevant::Base
