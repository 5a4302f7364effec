/*
 * Copies a steering module's settings into plain fields when constructed, so that readers of the
 * record need no module; a null module leaves the defaults from the member initialisers.
 */
#include "vehicle/physics/records/SteeringAccess.h"

#include "vehicle/physics/modules/SteeringModule.h"

namespace Trevant::Core {

SteeringAccess::SteeringAccess(SteeringModule* module) {
    if (!module)
        return;
    method = module->Method();
    overrideMethod = module->overrideMethod;
    maximumSteerAngle = module->MaximumSteerAngle();
    minimumSteerAngle = module->MinimumSteerAngle();
    lowSteerAngleSpeed = module->LowSteerAngleSpeed();
    useDynamicSteering = module->UseDynamicSteering();
    dynamicSteeringIntensity = module->DynamicSteeringIntensity();
}

} // namespace Trevant::Core
