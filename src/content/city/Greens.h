#pragma once

#include "content/city/Course.h"
#include "host/math/Vector2.h"
#include "host/scene/SceneObject.h"

namespace content {

struct StreetMaterials;

// Each returns a new template.

/// The paved floor of a block that buildings will fill, about its middle.
host::Ref<host::SceneObject> MakeYard(host::Vector2 size, const StreetMaterials& materials);

/// The strip along a tile's edge, about its middle: paved under the row of buildings at -z, with gardens behind.
host::Ref<host::SceneObject> MakeGardens(const StreetMaterials& materials);

/// A whole block of lawns and trees round a fountain, about its middle.
host::Ref<host::SceneObject> MakePark(const StreetMaterials& materials);

/// The lawn that fills the inside of a street that turns right, as far as the origin.
host::Ref<host::SceneObject> MakeCornerGreen(const Course& street, const StreetMaterials& materials);

/// The shape of the land on the left of a road.
struct Countryside {
    std::vector<host::Vector2> section; // (distance from the centre line, height) outwards
    std::vector<float> rise;            // for each station, a factor on the heights
    std::vector<float> spread;          // for each station, a factor on the width; 1 throughout when empty
    std::vector<float> treeLine; // for each station, the distance in `section` at which trees begin; 0 when empty
};

/// Wooded land, whose far edge is closed by a hedge that nothing gets over.
host::Ref<host::SceneObject> MakeCountryside(const Course& road, const Countryside& land,
                                             const StreetMaterials& materials);

} // namespace content
