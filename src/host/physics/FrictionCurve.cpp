/*
 * Passes the curve's slips, grip values and stiffness to Fields, each under its own name.
 */
#include "host/physics/FrictionCurve.h"

#include "host/assets/Fields.h"

namespace host {

void FrictionCurve::Describe(Fields& fields) {
    fields("extremumSlip", extremumSlip);
    fields("extremumValue", extremumValue);
    fields("asymptoteSlip", asymptoteSlip);
    fields("asymptoteValue", asymptoteValue);
    fields("stiffness", stiffness);
}

} // namespace host
