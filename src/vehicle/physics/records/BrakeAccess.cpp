/*
 * Copies the brake settings out of a module once, and on a null pointer returns early with the
 * defaults that the member initialisers have set.
 */
#include "vehicle/physics/records/BrakeAccess.h"

#include "vehicle/physics/modules/BrakeModule.h"

namespace Trevant::Core {

BrakeAccess::BrakeAccess(BrakeModule* module) {
    if (!module)
        return;
    type = module->Type();
    density = module->Density();
    diameter = module->Diameter();
    pistons = module->Pistons();
    pads = module->Pads();
    pressure = module->Pressure();
    friction = module->Friction();
    brakeTorque = module->BrakeTorque();
    brakeHeatThreshold = module->BrakeHeatThreshold();
}

} // namespace Trevant::Core
