/*
 * Passes the general options to the host's field visitor under the string names by which
 * SettingsChecks.cpp finds them; several of these fields are bound by its checks when settings are
 * loaded.
 */
#include "vehicle/core/settings/GeneralOptions.h"

#include "host/assets/Fields.h"

namespace Trevant {

void GeneralOptions::Describe(host::Fields& fields) {
    // An interval whose ends must each lie from 1 to 100, with min no greater than max; the
    // default of 15 to 50 passes.
    fields("physicsSubSteps", physicsSubSteps);
    fields("steerMethod", steerMethod);
    fields("transmissionType", transmissionType);
    fields("wheelRendererRefreshType", wheelRendererRefreshType);
    fields("valuesUnit", valuesUnit);
    fields("powerUnit", powerUnit);
    fields("torqueUnit", torqueUnit);
    fields("startEnginesAtAwake", startEnginesAtAwake);
    fields("engineStartMode", engineStartMode);
    fields("autoEngineShutDown", autoEngineShutDown);
    fields("engineShutDownTimeout", engineShutDownTimeout);
    fields("useEngineStalling", useEngineStalling);
    fields("useGearLimiterOnReverseAndFirstGear", useGearLimiterOnReverseAndFirstGear);
    fields("burnoutsForAutomaticTransmissions", burnoutsForAutomaticTransmissions);
    fields("useFuelSystem", useFuelSystem);
    fields("useInterior", useInterior);
    fields("useReset", useReset);
    fields("resetPreviewTime", resetPreviewTime);
    fields("resetTimeout", resetTimeout);
    // Both layers default to 0 while the range table starts at 1, so loaded settings with either
    // still at its default are refused.
    fields("vehiclesLayer", vehiclesLayer);
    fields("vehicleWheelsLayer", vehicleWheelsLayer);
    fields("gameControllerTag", gameControllerTag);
    fields("playerVehicleTag", playerVehicleTag);
}

} // namespace Trevant
