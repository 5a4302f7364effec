#pragma once

#include "host/scene/Script.h"

namespace Carvik {

class CarvikWaypointsContainer;

/// Marks its object with a lane and a side, for whoever lays out a scene. The traffic does not read it.
class DataSpawn final : public host::Script {
public:
    int sideAtual = 0;
    host::Ref<host::Transform> atualWay;
    host::Ref<CarvikWaypointsContainer> atualWayScript;

    void Describe(host::Fields& fields) override;
};

} // namespace Carvik
