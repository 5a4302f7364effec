/*
 * Declares the plain-value copy of a differential, which refers to nothing outside itself once
 * built.
 */
#pragma once

#include "vehicle/physics/drivetrain/VehicleDifferential.h"

namespace Trevant::Core {

/// A differential copied for jobs. All zero when there is no differential.
struct VehicleDifferentialAccess {
    VehicleDifferentialType type{};
    float biasAB = 0;
    float gearRatio = 0;
    float stiffness = 0;
    float powerRamp = 0;
    float coastRamp = 0;
    float slipTorque = 0;
    float outputAngularVelocity = 0;
    float outputAngularVelocityA = 0;
    float outputAngularVelocityB = 0;
    float outputInertia = 0;
    float outputInertiaA = 0;
    float outputInertiaB = 0;
    float outputTorque = 0;
    float outputTorqueA = 0;
    float outputTorqueB = 0;

    VehicleDifferentialAccess() = default;
    // Not explicit, so a VehicleDifferential pointer converts by itself where this struct is
    // expected; null gives the same values as the default constructor.
    VehicleDifferentialAccess(const VehicleDifferential* differential);
};

} // namespace Trevant::Core
