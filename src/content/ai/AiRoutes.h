#pragma once

#include "content/ai/RouteDriver.h"

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

#include <string>
#include <vector>

namespace Trevant::AI {
class VehicleAIPath;
}

namespace Trevant::Core {
class Vehicle;
}

namespace content {

/// Where two straights of a route would meet, and the bend that joins them instead.
struct RouteCorner {
    host::Vector3 position; // on the ground
    float radius = 0;       // m; less where the straights are too short for it
};

enum class Ribbon : bool { Hidden, Shown };

/// A looped path of that width round three or more corners, in their order. It starts where the first bend ends.
host::Ref<Trevant::AI::VehicleAIPath> MakeLoopedPath(std::string name, const std::vector<RouteCorner>& corners,
                                                     float width, Ribbon ribbon = Ribbon::Hidden);
/// The same, with one radius for all corners. Drivers round a corner off by a few metres of their own accord: between
/// kerbs, give it a radius of 2 m or so, and prefer turns away from the near kerb.
host::Ref<Trevant::AI::VehicleAIPath> MakeLoopedPath(std::string name, const std::vector<host::Vector3>& corners,
                                                     float cornerRadius, float width);

/// Gives a vehicle a driver that joins the path at its nearest point, and keeps to a speed limit in km/h. The limit
/// is loose below 36 km/h, where a driver never quite lifts off the throttle.
///
/// Where others must find the vehicle driven when they wake, spawn it and make this call inside one `host::Assemble`.
host::Ref<RouteDriver> FollowPath(Trevant::Core::Vehicle& vehicle, host::Ref<Trevant::AI::VehicleAIPath> path,
                                  float speedLimit = host::infinity);

} // namespace content
