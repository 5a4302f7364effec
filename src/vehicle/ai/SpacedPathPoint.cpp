/*
 * Hashes a spaced path point from the same two fields that equality compares, and lists those
 * fields by name.
 */
#include "vehicle/ai/SpacedPathPoint.h"

#include "utilities/Hash.h"

#include "host/assets/Fields.h"

namespace Trevant::AI {

int SpacedPathPoint::GetHashCode() const {
    return Utility::CombineHashes(spacedCurvePoint.GetHashCode(), curveIndex);
}

void SpacedPathPoint::Describe(host::Fields& fields) {
    fields("spacedCurvePoint", spacedCurvePoint);
    fields("curveIndex", curveIndex);
}

} // namespace Trevant::AI
