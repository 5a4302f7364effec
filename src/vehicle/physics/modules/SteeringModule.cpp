/*
 * Combines a vehicle's own steering values with the toolkit settings. Setters clamp what they
 * store, and Method and UseDynamicSteering consult the settings on each read, so a change there
 * shows at once. Every use of the settings is preceded by the internal error check.
 */
#include "vehicle/physics/modules/SteeringModule.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

SteerMethod SteeringModule::Method() const {
    // With internal errors the settings are not touched, and the module's own method stands in
    // even without the override.
    return overrideMethod || Toolkit::HasInternalErrors() ? method : Toolkit::Settings()->steerMethod;
}

void SteeringModule::SetMethod(SteerMethod value) {
    // Turn overrideMethod on first, or the value is dropped.
    if (overrideMethod)
        method = value;
}

void SteeringModule::SetMaximumSteerAngle(float degrees) {
    if (Toolkit::HasInternalErrors())
        return;
    const ToolkitSettings& settings = *Toolkit::Settings();
    // Simple ignores the module's own minimum here. Under Ackermann with a minimum of 10, a
    // request for 5 gives 10.
    const float least = Method() == SteerMethod::Simple ? settings.minimumSteerAngle : minimumSteerAngle;
    maximumSteerAngle = Utility::Clamp(degrees, least, settings.maximumSteerAngle);
}

void SteeringModule::SetMinimumSteerAngle(float degrees) {
    // The current maximum is the ceiling, so to raise both angles, raise the maximum first.
    if (!Toolkit::HasInternalErrors())
        minimumSteerAngle = Utility::Clamp(degrees, Toolkit::Settings()->minimumSteerAngle, maximumSteerAngle);
}

void SteeringModule::SetLowSteerAngleSpeed(float speed) {
    lowSteerAngleSpeed = Utility::Max(speed, 1.0f);
}

bool SteeringModule::UseDynamicSteering() const {
    return useDynamicSteering && !Toolkit::HasInternalErrors() && Toolkit::Settings()->useDynamicSteering;
}

void SteeringModule::SetDynamicSteeringIntensity(float share) {
    dynamicSteeringIntensity = Utility::Clamp01(share);
}

void SteeringModule::Describe(host::Fields& fields) {
    fields("overrideMethod", overrideMethod);
    fields("clampSteerAngle", clampSteerAngle);
    fields("invertRearSteer", invertRearSteer);
    fields("vehicle", vehicle);
    fields("method", method);
    fields("maximumSteerAngle", maximumSteerAngle);
    fields("minimumSteerAngle", minimumSteerAngle);
    fields("lowSteerAngleSpeed", lowSteerAngleSpeed);
    fields("useDynamicSteering", useDynamicSteering);
    fields("dynamicSteeringIntensity", dynamicSteeringIntensity);
}

} // namespace Trevant::Core
