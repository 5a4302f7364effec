#pragma once

#include "host/scene/Ref.h"

#include <vector>

namespace host {
class Material;
}

namespace Carvik {
class CityGenerator;
}

namespace content {

/// The materials of the buildings that change after dark, paired by index as `DayNight` wants them.
struct BuildingMaterials {
    std::vector<host::Ref<host::Material>> day;
    std::vector<host::Ref<host::Material>> night;
};

/// Fills every array of building templates. The templates wear the day materials.
BuildingMaterials AddBuildingTemplates(Carvik::CityGenerator& generator);

} // namespace content
