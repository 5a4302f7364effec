#pragma once

#include "content/city/buildings/BuildingSite.h"

namespace content {

// The small things on and around buildings. They stand on the site's current level.

/// A stair head, and by chance vents and a water tank.
void AddRoofClutter(BuildingSite& site, const host::Rect& roof);
void AddChimney(BuildingSite& site, host::Vector2 position, float height);
/// A row of small windows that stand out of a roof whose eaves are the plan's front edge.
void AddDormers(BuildingSite& site, const host::Rect& plan, const host::Color& tiles);
/// Canopies over some of the shops in the plan's front, which reach up to the current level.
void AddAwnings(BuildingSite& site, const host::Rect& plan, int shops);
void AddMast(BuildingSite& site, host::Vector2 position, float height);

// These lie on the ground, whatever the level.

void AddLawn(BuildingSite& site, const host::Rect& plan);
void AddPaving(BuildingSite& site, const host::Rect& plan);
void AddHedge(BuildingSite& site, const host::Rect& plan);
/// Its crown stays within half its height of the trunk.
void AddTree(BuildingSite& site, host::Vector2 position, float height);

} // namespace content
