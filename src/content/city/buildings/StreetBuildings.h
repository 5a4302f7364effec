#pragma once

#include "content/city/buildings/BuildingSite.h"

namespace content {

/// The ground of one building on a street, with the origin in the middle of its front edge. A plain value.
///
/// The generator measures meshes, so a building fills its plot exactly: the cornice reaches the edges and the walls
/// stand back from them.
struct Plot {
    host::Rect Area() const { return {-width / 2, -depth, width, depth}; }
    /// They touch the neighbours to either side.
    host::Rect Walls() const;

    float width;            // m
    float depth;            // m
    bool isCorner = false;  // a second street runs along +x
    bool hasAwnings = true; // if it has shops; they alone hang out over the pavement
};

/// Raises a building of one kind, of a height and in colours of its own.
using Architect = void (*)(BuildingSite&, const Plot&);

/// Detached, in a garden; needs 12 by 16 m.
void BuildHouse(BuildingSite& site, const Plot& plot);
void BuildTownhouse(BuildingSite& site, const Plot& plot);
void BuildShop(BuildingSite& site, const Plot& plot);
/// Old flats over shops.
void BuildTenement(BuildingSite& site, const Plot& plot);
void BuildFlats(BuildingSite& site, const Plot& plot);
void BuildOffices(BuildingSite& site, const Plot& plot);
/// The wider its plot, the taller it grows; needs 16 m each way.
void BuildTower(BuildingSite& site, const Plot& plot);

} // namespace content
