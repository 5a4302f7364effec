#pragma once

namespace content {

/// The scene "city", which is the game: the player's vehicles in a generated city, among traffic and a police patrol.
void BuildCityScene();

} // namespace content
