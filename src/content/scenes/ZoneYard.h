#pragma once

namespace content {

/// A row of marked bays behind the proving ground's start and to its right, one for each kind of weather, audio and
/// damage zone. They take x from 50 to 80 m and z from -120 to -20 m.
void BuildZoneYard();

} // namespace content
