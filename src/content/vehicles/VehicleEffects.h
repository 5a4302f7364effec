#pragma once

namespace Trevant::Core {
class Vehicle;
}

namespace content {

struct BodyModel;

/// Gives a vehicle that has its chassis and wheels an exhaust at each of the body's outlets, and blurs its spokes.
void AddVehicleEffects(const BodyModel& body, Trevant::Core::Vehicle& vehicle);

} // namespace content
