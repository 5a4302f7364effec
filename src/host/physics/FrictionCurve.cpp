#include "host/physics/FrictionCurve.h"

#include "host/assets/Fields.h"
#include "host/math/Scalar.h"

namespace host {

float FrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    float value = asymptoteValue;
    if (slip < extremumSlip) {
        // Steepest at zero and level at the top, like rubber: crisp turn-in, and a limit that announces itself.
        const float rise = slip / extremumSlip;
        value = extremumValue * rise * (2.0f - rise);
    } else if (slip < asymptoteSlip) {
        value = SmoothStep(extremumValue, asymptoteValue, (slip - extremumSlip) / (asymptoteSlip - extremumSlip));
    }
    return Max(value * stiffness, 0.0f);
}

void FrictionCurve::Describe(Fields& fields) {
    fields("extremumSlip", extremumSlip);
    fields("extremumValue", extremumValue);
    fields("asymptoteSlip", asymptoteSlip);
    fields("asymptoteValue", asymptoteValue);
    fields("stiffness", stiffness);
}

} // namespace host
