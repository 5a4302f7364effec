/*
 * Copies a wheel's definition, sizes and friction curves into a plain struct that is read without
 * going back to the wheel.
 */
#include "vehicle/physics/wheel/WheelAccess.h"

#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

namespace Trevant::Core {

WheelAccess::WheelAccess(WheelModule& module)
    : position(module.side), driveTrain(module.DriveTrain()), isSteerWheel(module.IsSteerWheel()),
      isMotorWheel(module.IsMotorWheel()), hideRimEdgePerDefault(module.HideRimEdgePerDefault()),
      rimEdgeMaterialIndex(module.RimEdgeMaterialIndex()), brakeDiscMaterialIndex(module.BrakeDiscMaterialIndex()) {
    // The module must already have its wheel instance, which is dereferenced unchecked.
    VehicleWheel& wheel = *module.Instance;
    radius = wheel.Radius();
    rimRadius = wheel.RimRadius();
    width = wheel.Width();
    // RimRadius() above has filled the diameter if it was unset. Aspect and height are copied as
    // stored, without being measured.
    diameter = wheel.diameter;
    aspect = wheel.aspect;
    height = wheel.height;

    // Without a compound the curves keep their defaults.
    if (const Base::VehicleTireCompound* compound = wheel.TireCompound()) {
        wheelColliderAccelerationFriction = compound->wheelColliderAccelerationFriction;
        wheelColliderBrakeFriction = compound->wheelColliderBrakeFriction;
        wheelColliderSidewaysFriction = compound->wheelColliderSidewaysFriction;
    }
}

} // namespace Trevant::Core
