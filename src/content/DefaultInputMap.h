#pragma once

namespace content {

/// Replaces the input manager's map with the game's own bindings, and saves it among the resources. It takes the world
/// out of play meanwhile, as editing requires.
void WriteDefaultInputMap();

} // namespace content
