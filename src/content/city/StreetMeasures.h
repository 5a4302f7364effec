#pragma once

/// The measures that every street piece keeps to, so that they fit together. Offsets are in metres from the centre
/// line of a street, or from the middle of a crossing.
namespace content::street {

inline constexpr float pitch = 100.0f;       // m between parallel streets
inline constexpr float laneOffset = 2.5f;    // of the middle of a lane
inline constexpr float kerbOffset = 5.0f;    // of the edge of the carriageway
inline constexpr float buildingLine = 14.0f; // where the pavement ends, and a crossing too
inline constexpr float kerbHeight = 0.1f;    // m; everything but the carriageway lies at this height

inline constexpr float lotSize = pitch - 2 * buildingLine; // m along each side of a block
inline constexpr float halfLot = lotSize / 2;              // m; the depth of the strip along a tile's edge

inline constexpr float laneEnd = 10.0f;        // where the lanes of a street end at a crossing
inline constexpr float stopLine = laneEnd + 5; // traffic turns into the crossing from 5 m before a lane's end
inline constexpr float countryDepth = 116.0f;  // of the end of the world, from the ring road

} // namespace content::street
