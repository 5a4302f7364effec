#pragma once

namespace content {

/// In the order of the settings' grounds.
enum class Ground { Asphalt, Grass, Gravel, Ice };

} // namespace content
