/*
 * Registers the demo's two components with `ToolkitReflection`, each with its direct base class;
 * another component would need its own line here.
 */
#include "game/GameTypes.h"

#include "game/PoliceAISiren.h"
#include "game/TrevantDemo.h"

#include "vehicle/internal/ToolkitReflection.h"

namespace Trevant::Demo {

void RegisterGameTypes() {
    using Utilities::Internal::ToolkitReflection;

    ToolkitReflection::Register<TrevantDemo, ToolkitBehaviour>();
    ToolkitReflection::Register<PoliceAISiren, ToolkitBehaviourExtension<Core::Vehicle>>();
}

} // namespace Trevant::Demo
