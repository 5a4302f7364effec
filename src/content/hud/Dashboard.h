#pragma once

#include <memory>

namespace host {
class Canvas;
}

namespace Trevant::UI {
class SpeedMeter;
}

namespace content {

/// Two dials, for the engine with the gear and for the speed, over a strip of gauges for boost, nitrous and fuel.
/// Its group has a fixed size, and is the caller's to place.
std::shared_ptr<Trevant::UI::SpeedMeter> NewDashboard(const host::Canvas& canvas);

} // namespace content
