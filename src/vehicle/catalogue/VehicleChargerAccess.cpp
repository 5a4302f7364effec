/*
 * Takes a flat copy of a charger and its compatible engines, so that readers of the copy need no
 * access to the charger itself. Building it can write to the source, since CompatibleEngines() may
 * rebuild the charger's own list.
 */
#include "vehicle/catalogue/VehicleChargerAccess.h"

namespace Trevant::Base {

VehicleChargerAccess::VehicleChargerAccess(VehicleCharger* charger) {
    if (!charger)
        return;
    name = charger->Name();
    isStock = charger->IsStock();
    massDifference = charger->MassDifference();
    weightDistributionDifference = charger->WeightDistributionDifference();
    type = charger->Type();
    turboCount = charger->TurboCount();
    superchargerType = charger->SuperchargerType();
    minimumBoost = charger->MinimumBoost();
    maximumBoost = charger->MaximumBoost();
    inertiaRPM = charger->InertiaRPM();
    chargerSize = charger->ChargerSize();
    // Each engine becomes a full VehicleEngineAccess, in the order of the index list copied next,
    // so the same position in both means the same engine.
    for (const auto& engine : charger->CompatibleEngines())
        compatibleEngines.emplace_back(engine);
    compatibleEngineIndexes = charger->CompatibleEngineIndexes();
    minimumEnginesMass = charger->MinimumEnginesMass();
    maximumEnginesMass = charger->MaximumEnginesMass();
    minimumEnginesRPM = charger->MinimumEnginesRPM();
    redlineEnginesRPM = charger->RedlineEnginesRPM();
    overRevEnginesRPM = charger->OverRevEnginesRPM();
    maximumEnginesRPM = charger->MaximumEnginesRPM();
}

// The numbers and flags keep their last values.
void VehicleChargerAccess::Dispose() {
    name.clear();
    compatibleEngines.clear();
    compatibleEngineIndexes.clear();
}

} // namespace Trevant::Base
