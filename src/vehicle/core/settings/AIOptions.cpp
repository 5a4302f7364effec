/*
 * Limits the AI settings as they are set and lists them by name for the host's field visitor. The
 * limits are applied in the setters alone; Describe hands the fields over as they are.
 */
#include "vehicle/core/settings/AIOptions.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"

#include <algorithm>

namespace Trevant {

namespace {

constexpr float shortestDistance = 0.1f; // m

} // namespace

// Edits its own copy and stores it once it is finished. Both flags are fixed here, whatever the
// caller's interval carried, to the same values as in the field's default.
void AIOptions::SetAIPathPointDistanceInterval(Utility::Interval value) {
    value.SetMin(Utility::Max(value.Min(), shortestDistance));
    value.SetOverrideBorders(false);
    value.SetClampToZero(true);
    aiPathPointDistanceInterval = value;
}

void AIOptions::SetAIPathPointDistance(float value) {
    aiPathPointDistance = Utility::Max(value, shortestDistance);
}

void AIOptions::SetAIPathSpacedPointsSpacing(float value) {
    aiPathSpacedPointsSpacing = Utility::Max(value, shortestDistance);
}

void AIOptions::SetAIPathSpacedPointsPerMeter(float value) {
    // Clamping before the division rules out dividing by 0 and keeps the spacing between 0.05 and
    // 10 m; 4 points per metre become 0.25 m.
    aiPathSpacedPointsSpacing = 1 / Utility::Clamp(value, 0.1f, 20.0f);
}

void AIOptions::SetAIPathLengthSamples(int value) {
    aiPathLengthSamples = std::max(value, 1);
}

void AIOptions::SetAIReverseTimeout(float value) {
    aiReverseTimeout = Utility::Max(value, 0.0f);
}

void AIOptions::SetAIReverseTimeSpan(float value) {
    aiReverseTimeSpan = Utility::Max(value, 0.0f);
}

void AIOptions::Describe(host::Fields& fields) {
    fields("useDynamicAIPathPointDistance", useDynamicAIPathPointDistance);
    fields("aiPathPointDistanceInterval", aiPathPointDistanceInterval);
    fields("aiPathPointDistance", aiPathPointDistance);
    fields("aiPathSpacedPointsSpacing", aiPathSpacedPointsSpacing);
    fields("aiPathLengthSamples", aiPathLengthSamples);
    fields("aiReverseTimeout", aiReverseTimeout);
    fields("aiReverseTimeSpan", aiReverseTimeSpan);
}

} // namespace Trevant
