#pragma once

#include "vehicle/zones/VehicleZone.h"

namespace Trevant::Base {

enum class WeatherZoneType { Darkness, Fog };
HOST_ENUM(WeatherZoneType, Darkness, Fog)

/// A zone that puts the vehicles in it into darkness or fog, which their lamps answer to. Part of the scene.
class VehicleWeatherZone : public VehicleZone {
public:
    using WeatherZoneType = Base::WeatherZoneType;

    void DrawGizmosSelected() override;
    void Describe(host::Fields& fields) override;

    WeatherZoneType zoneType = WeatherZoneType::Darkness;
};

} // namespace Trevant::Base
