#pragma once

#include "host/scene/SceneObject.h"

namespace content {

struct StreetMaterials;

enum class CrossingShape {
    Cross,
    Tee,      // without the arm towards +z
    SideRoad, // whole, but its arm towards +z, where no lane comes in, has no signal and no lamps at its corners
};

/// A new template about the middle of a crossing, with signals and markings for both hands of traffic.
host::Ref<host::SceneObject> MakeCrossing(CrossingShape shape, const StreetMaterials& materials);

} // namespace content
