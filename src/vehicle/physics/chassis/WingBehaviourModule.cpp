/*
 * Gives the pose that a wing should take under one condition, and how fast. The speed picks
 * between the normal and the `Alt` values, except in a steering module, whose two poses are
 * blended by the steering. A module can only tell that it steers through `chassis` and
 * `wingIndex`, so its wing fills these in before it asks for a pose.
 */
#include "vehicle/physics/chassis/WingBehaviourModule.h"

#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

host::Vector3 WingBehaviourModule::LocalPosition(float speed) const {
    if (IsSteerModule())
        return Steered(localPositionAlt, localPosition, chassis->VehicleInstance()->Inputs().SteeringWheel);
    return IsAboveRange(speed) ? localPositionAlt : localPosition;
}

host::Vector3 WingBehaviourModule::LocalRotation(float speed) const {
    if (IsSteerModule())
        return Steered(localRotationAlt, localRotation, chassis->VehicleInstance()->Stats().steerAngle);
    return IsAboveRange(speed) ? localRotationAlt : localRotation;
}

float WingBehaviourModule::InterpolationTime(float speed) const {
    return IsAboveRange(speed) && !IsSteerModule() ? interpolationTimeAlt : interpolationTime;
}

void WingBehaviourModule::Describe(host::Fields& fields) {
    fields("interpolation", interpolation);
    fields("interpolationTime", interpolationTime);
    fields("interpolationTimeAlt", interpolationTimeAlt);
    fields("activationThreshold", activationThreshold);
    fields("downforce", downforce);
    fields("downforceAlt", downforceAlt);
    fields("drag", drag);
    fields("dragAlt", dragAlt);
    fields("localPosition", localPosition);
    fields("localRotation", localRotation);
    fields("localPositionAlt", localPositionAlt);
    fields("localRotationAlt", localRotationAlt);
    fields("speedRange", speedRange);
    fields("chassis", chassis);
    fields("wingIndex", wingIndex);
}

bool WingBehaviourModule::IsAboveRange(float speed) const {
    // An infinite maximum, the default, switches the `Alt` values off. At the maximum itself the
    // normal ones still hold.
    return host::IsFinite(speedRange.max) && speed > speedRange.max;
}

bool WingBehaviourModule::IsSteerModule() const {
    // Goes by address, so a copy of a steering module does not match. An unfilled index counts as
    // not steering.
    return chassis && wingIndex >= 0 && wingIndex < std::ssize(chassis->wings) &&
           &chassis->wings[wingIndex].steer == this;
}

host::Vector3 WingBehaviourModule::Steered(const host::Vector3& left, const host::Vector3& right,
                                           float steering) const {
    // With a threshold of 0.2, steering of 0.6 gives a lock of 0.5 and a blend of 0.75, while -0.6
    // gives 0.25. A lock of 0 lies midway between the poses.
    const float lock =
        activationThreshold != 1 ? Utility::InverseLerp(activationThreshold, 1.0f, std::abs(steering)) : 0;
    return Utility::Lerp(left, right, (lock * host::Sign(steering) + 1) * 0.5f);
}

} // namespace Trevant::Core
