/*
 * Copies an exhaust outlet, filters the scale that is set on it, and passes its fields with their
 * names to a `host::Fields`.
 */
#include "vehicle/effects/VehicleExhaust.h"

#include "vehicle/physics/Vehicle.h"

#include "utilities/Vectors.h"

#include "host/assets/Fields.h"

namespace Trevant::Base {

// The duplicate keeps the source's vehicle, so it refers to the same one.
VehicleExhaust VehicleExhaust::CopyOf(const VehicleExhaust& source) {
    VehicleExhaust copy = source;
    copy.editorFoldout = false;
    return copy;
}

void VehicleExhaust::SetLocalScale(const host::Vector2& value) {
    localScale = Utility::ClampInfinity(value);
}

void VehicleExhaust::Describe(host::Fields& fields) {
    fields("localPosition", localPosition);
    fields("localEulerAngles", localEulerAngles);
    fields("editorFoldout", editorFoldout);
    fields("vehicle", vehicle);
    fields("localScale", localScale);
}

} // namespace Trevant::Base
