#pragma once

// The parts of the proving ground. The start is at the origin, and the straight runs along +z.

#include "content/Grounds.h"
#include "host/math/Rect.h"

namespace content::provingGround {

constexpr host::Rect apron{-105, -320, 210, 2720}; // the asphalt; its y is z

/// Adds a level, solid rectangle of one ground with its surface at a height.
void AddPatch(Ground ground, const host::Rect& area, float level = 0);

/// The asphalt, the grass and the trees round it, and the hills with their gravel track.
void AddLandscape();
/// The lines, posts and distance boards of the straight. None of them is solid.
void AddStraight();
/// Behind the start: the ramp, a strip of each ground, the slope and the wall.
void AddTrials();

} // namespace content::provingGround
