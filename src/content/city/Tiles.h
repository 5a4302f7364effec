#pragma once

namespace Carvik {
class CityGenerator;
}

namespace content {

class StreetKit;

// Each fills its arrays of the generator with new templates.

/// Grids of streets from edge to edge. Every 300 m of edge has the same three street ends, so that tiles meet at any
/// quarter turn.
void AddBlockTiles(Carvik::CityGenerator& generator, StreetKit& kit);

/// A road round the blocks that takes up every street end, and the country beyond it. With `opensNorth`, the
/// crossings of the smallest hilly ring's northern side are whole crossings, whose fourth arm leads out onto the meadow
/// without lanes, for a scene that paves it, and the meadow bears no trees from corner to corner. Its north-eastern
/// corner lies level and clear far out beyond the turn, so that what runs along the meadow runs out onto open grass.
void AddRings(Carvik::CityGenerator& generator, StreetKit& kit, bool opensNorth = false);

/// Country roads that start at their origin towards -z.
void AddRoadTiles(Carvik::CityGenerator& generator, StreetKit& kit);

// The valley in which a road leaves the ring, which the road tiles continue. In metres from its centre line.
inline constexpr float valleyFloor = 26.0f;
inline constexpr float valleyEdge = 50.0f;
inline constexpr float hillHeight = 14.0f; // m, where two pieces of countryside meet

} // namespace content
