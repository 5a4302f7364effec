#pragma once

namespace content {

/// Lets the player step through the scene's vehicles, and lists the keys in the top left corner of the screen, unless
/// the game is played by touch.
void AddVehicleSwitcher();

} // namespace content
