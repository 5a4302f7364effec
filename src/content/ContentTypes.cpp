#include "content/ContentTypes.h"

#include "content/RouteDriver.h"

#include "vehicle/internal/ToolkitReflection.h"

namespace content {

void RegisterContentTypes() {
    using Trevant::Utilities::Internal::ToolkitReflection;

    ToolkitReflection::Register<RouteDriver, Trevant::AI::VehicleAIPathFollower>();
}

} // namespace content
