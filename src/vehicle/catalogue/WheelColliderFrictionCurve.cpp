/*
 * Gives the stiffness of a friction curve, either fixed or varying with speed, and lists the
 * curve's fields for the host.
 */
#include "vehicle/catalogue/WheelColliderFrictionCurve.h"

#include "host/assets/Fields.h"

namespace Trevant::Base {

float WheelColliderFrictionCurve::GetStiffness(float speed) const {
    // With a stiffness from 1 to 0.9 over speeds from 18 to 54 km/h, 36 km/h gives 0.95.
    if (stiffnessComplexity == FrictionComplexity::Complex)
        return stiffnessInterval.LerpUnclamped(stiffnessSpeedInterval.InverseLerp(speed));
    return stiffness;
}

void WheelColliderFrictionCurve::Describe(host::Fields& fields) {
    fields("extremumSlip", extremumSlip);
    fields("extremumValue", extremumValue);
    fields("asymptoteSlip", asymptoteSlip);
    fields("asymptoteValue", asymptoteValue);
    fields("stiffnessComplexity", stiffnessComplexity);
    fields("stiffness", stiffness);
    fields("stiffnessInterval", stiffnessInterval);
    fields("stiffnessSpeedInterval", stiffnessSpeedInterval);
}

} // namespace Trevant::Base
