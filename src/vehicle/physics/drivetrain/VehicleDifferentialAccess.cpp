/*
 * Copies a differential's settings and output figures into plain values, once, in the constructor.
 * The copy keeps no pointer back, so later changes to the differential don't reach it and a new
 * copy has to be made to see them.
 */
#include "vehicle/physics/drivetrain/VehicleDifferentialAccess.h"

namespace Trevant::Core {

VehicleDifferentialAccess::VehicleDifferentialAccess(const VehicleDifferential* differential) {
    // Leaves the default member initialisers standing for a null pointer, so each float stays 0.
    if (!differential)
        return;
    type = differential->Type();
    biasAB = differential->BiasAB();
    gearRatio = differential->GearRatio();
    stiffness = differential->Stiffness();
    powerRamp = differential->PowerRamp();
    coastRamp = differential->CoastRamp();
    slipTorque = differential->SlipTorque();
    outputAngularVelocity = differential->OutputAngularVelocity();
    outputAngularVelocityA = differential->outputAngularVelocityA;
    outputAngularVelocityB = differential->outputAngularVelocityB;
    outputInertia = differential->OutputInertia();
    outputInertiaA = differential->OutputInertiaA();
    outputInertiaB = differential->OutputInertiaB();
    outputTorque = differential->OutputTorque();
    outputTorqueA = differential->outputTorqueA;
    outputTorqueB = differential->outputTorqueB;
}

} // namespace Trevant::Core
