/*
 * Lists the values of a suspension spring by name, for the fields of a WheelCollider.
 */
#include "host/physics/WheelSettings.h"

#include "host/assets/Fields.h"

namespace host {

void SuspensionSpring::Describe(Fields& fields) {
    fields("spring", spring);
    fields("damper", damper);
    fields("targetPosition", targetPosition);
}

} // namespace host
