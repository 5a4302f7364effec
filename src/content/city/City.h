#pragma once

#include "host/scene/Ref.h"

namespace Carvik {
class CityGenerator;
class DayNight;
} // namespace Carvik

namespace content {

/// Adds the sun, the skies and the haze, with a `DayNight` that the N key turns over. It is day.
host::Ref<Carvik::DayNight> AddDayNight();

/// Adds a generator with every template array filled. The scene's `DayNight`, if it has one by now, learns which of
/// the templates' materials change at night. See `CityPlan::opensNorth`.
host::Ref<Carvik::CityGenerator> AddCityGenerator(bool opensNorth = false);

struct CityPlan {
    int size = 1;               // 1 to 4
    bool withSatellite = false; // a small town at the end of a country road
    bool withBuildings = true;
    // In size 1, the northern ring road's crossings lead out onto the meadow beyond it, bare of trees, which runs on
    // past the north-eastern corner as level grass.
    bool opensNorth = false;
};

/// Adds all of the above and generates a city, which is there when the call returns. It needs no physics, so it
/// may be called while a scene is being built; a traffic system added to that scene finds the lanes when it starts.
///
/// Streets are 10 m wide, at y = 0. In size 1 they run along x = ±50, ±150, ±250 and z = 0, ±100, inside a ring road
/// along x = ±350 and z = ±200. The ring road's southern side, z = -200, is there in every size.
/// Most tiles leave out the stretch of x = -150 between z = 0 and 100.
host::Ref<Carvik::CityGenerator> AddCity(const CityPlan& plan = {});

} // namespace content
