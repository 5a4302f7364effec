/*
 * Hands the marker's side, lane transform and lane script to the host, each under its own name.
 */
#include "city/traffic/DataSpawn.h"

#include "city/traffic/CarvikWaypointsContainer.h"

#include "host/assets/Fields.h"

namespace Carvik {

void DataSpawn::Describe(host::Fields& fields) {
    fields("sideAtual", sideAtual);
    fields("atualWay", atualWay);
    fields("atualWayScript", atualWayScript);
}

} // namespace Carvik
