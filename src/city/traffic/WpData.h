#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

#include <vector>

namespace Carvik {

class CarvikWaypointsContainer;

/// Where every lane of the city starts. The traffic system fills it and the lane sets link themselves by it. The arrays
/// are parallel: entry 2i is side 0 of lane set i, and entry 2i + 1 its side 1.
struct WpData {
    std::vector<bool> tsActive;      // whether the entry takes part in linking
    std::vector<host::Vector3> tf01; // node 0 of the side, where cars enter it
    std::vector<host::Ref<CarvikWaypointsContainer>> tsParent;
    std::vector<bool> tsOneway;
    std::vector<bool> tsOnewayDoubleLine;
    std::vector<int> tsSide;
};

} // namespace Carvik
