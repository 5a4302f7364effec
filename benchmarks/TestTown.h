#pragma once

enum class Hour { Day, Night };

/// Builds a load for the renderer that stays the same when the game's content changes: a grid of streets with 1,728
/// textured buildings, 3,456 lamps and 56 cars, seen from behind the first car. Some 100,000 triangles are not hidden.
void BuildTestTown(Hour hour);
