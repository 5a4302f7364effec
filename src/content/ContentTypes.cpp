/*
 * Registers RouteDriver with the toolkit's reflection, paired with VehicleAIPathFollower, the
 * class it builds on.
 */
#include "content/ContentTypes.h"

#include "content/ai/RouteDriver.h"

#include "vehicle/internal/ToolkitReflection.h"

namespace content {

void RegisterContentTypes() {
    using Trevant::Utilities::Internal::ToolkitReflection;

    ToolkitReflection::Register<RouteDriver, Trevant::AI::VehicleAIPathFollower>();
}

} // namespace content
