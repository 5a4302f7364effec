#pragma once

#include "utilities/SimpleInterval.h"

#include "host/assets/Enum.h"

namespace Trevant::Base {

enum class FrictionComplexity { Simple, Complex };
HOST_ENUM(FrictionComplexity, Simple, Complex)

/// A compound's grip over slip in one direction: it rises to the extremum, falls to the asymptote and stays there.
struct WheelColliderFrictionCurve {
    float extremumSlip = 0;
    float extremumValue = 0; // force per unit of load
    float asymptoteSlip = 0;
    float asymptoteValue = 0;                                            // force per unit of load
    FrictionComplexity stiffnessComplexity = FrictionComplexity::Simple; // Complex: the stiffness goes by speed
    float stiffness = 0;                                                 // factor of the whole curve, when Simple
    Utility::SimpleInterval stiffnessInterval;                           // that factor at low and at high speed
    Utility::SimpleInterval stiffnessSpeedInterval;                      // km/h, those two speeds

    /// The stiffness at a rolling speed in km/h.
    float GetStiffness(float speed) const;

    void Describe(host::Fields& fields);
};

} // namespace Trevant::Base
