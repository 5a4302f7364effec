#pragma once

#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngineAccess.h"

namespace Trevant::Base {

/// A charger and the engines that it fits, copied for jobs. All zero and empty when there is no charger.
struct VehicleChargerAccess {
    std::string name;
    bool isStock = false;
    float massDifference = 0;
    float weightDistributionDifference = 0;
    ChargerType type{};
    TurbochargerCount turboCount{};
    SuperchargerKind superchargerType{};
    float minimumBoost = 0;
    float maximumBoost = 0;
    float inertiaRPM = 0;
    float chargerSize = 0;
    std::vector<VehicleEngineAccess> compatibleEngines;
    std::vector<int> compatibleEngineIndexes;
    float minimumEnginesMass = 0;
    float maximumEnginesMass = 0;
    float minimumEnginesRPM = 0;
    float redlineEnginesRPM = 0;
    float overRevEnginesRPM = 0;
    float maximumEnginesRPM = 0;

    VehicleChargerAccess() = default;
    VehicleChargerAccess(VehicleCharger* charger);
    VehicleChargerAccess(const std::shared_ptr<VehicleCharger>& charger) : VehicleChargerAccess(charger.get()) {}

    /// Empties the three lists ahead of destruction.
    void Dispose();
};

} // namespace Trevant::Base
