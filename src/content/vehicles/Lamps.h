#pragma once

namespace Trevant::Core {
class Vehicle;
}

namespace content {

struct BodyModel;

/// Wires up a body's lenses and pop-ups as the vehicle's lamps, with scene lights for those that light the way.
void AddLamps(const BodyModel& body, Trevant::Core::Vehicle& vehicle);

/// Gives a vehicle a siren, which also flashes its light bar if it has one. It must have its AI behaviour already.
void AddSiren(Trevant::Core::Vehicle& vehicle);

} // namespace content
