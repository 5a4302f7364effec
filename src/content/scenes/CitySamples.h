#pragma once

namespace content {

/// A free camera over a city on an island, with buttons that build other streets, buildings and traffic.
void BuildCitySample();

/// A walk through the city by keyboard and mouse.
void BuildWalker();

/// The same walk with two thumb pads.
void BuildTouchWalker();

} // namespace content
