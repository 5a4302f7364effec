#pragma once

#include "host/math/Scalar.h"

namespace host {

class Fields;

/// How much of its load a tire turns into grip as it slips. The curve rises from zero to its extremum, falls to its
/// asymptote and stays there. A plain value.
struct FrictionCurve {
    float extremumSlip = 0.4f;    // the slip of the greatest grip
    float extremumValue = 1.0f;   // that grip, as force over load
    float asymptoteSlip = 0.8f;   // the slip from which the tire just slides
    float asymptoteValue = 0.75f; // the grip of a sliding tire
    float stiffness = 1.0f;       // scales the whole curve; 0 is no grip at all

    /// Force over load at a slip of either sign, stiffness included. Never negative.
    float Evaluate(float slip) const;

    void Describe(Fields& fields);

    friend bool operator==(const FrictionCurve&, const FrictionCurve&) = default;
};

inline float FrictionCurve::Evaluate(float slip) const {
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

} // namespace host
