#pragma once

namespace Trevant::Core {
class Vehicle;
}

namespace content {

struct BodyModel;

/// Wires up a body's steering wheel, needles and dashboard lamps, and seats a driver behind them.
void AddCockpit(const BodyModel& body, Trevant::Core::Vehicle& vehicle);

} // namespace content
