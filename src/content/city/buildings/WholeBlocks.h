#pragma once

#include "content/city/buildings/StreetBuildings.h"

namespace content {

inline constexpr float blockSide = 72.0f; // m between the building lines of two streets

// Buildings that reach from one street to the next, around the origin: `length` along x and a block's side along z.

/// Two buildings back to back, with a garden between them.
void BuildBackToBack(BuildingSite& site, float length, Architect architect);
/// A closed ring of old houses round a green yard.
void BuildCourtyardBlock(BuildingSite& site, float length);
/// Towers and offices round a paved square.
void BuildBusinessBlock(BuildingSite& site, float length);
/// One tall tower for each block's length, among trees.
void BuildTowerPlaza(BuildingSite& site, float length);
/// Slabs of flats on a lawn.
void BuildEstate(BuildingSite& site, float length);
/// Two rows of houses in their gardens.
void BuildSuburb(BuildingSite& site, float length);
/// A hall with a portico and a dome, in a park.
void BuildTownHall(BuildingSite& site, float length);

} // namespace content
