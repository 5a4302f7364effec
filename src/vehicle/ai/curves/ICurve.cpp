/*
 * Turns distances into curve parameters and prepares the derivatives of a cubic.
 */
#include "vehicle/ai/curves/ICurve.h"

#include "host/system/Errors.h"

namespace Trevant::Utilities {

// In the table 0, 1, 3, 4 a distance of 2 lies halfway from entry 1 to entry 2, which gives 0.5.
// Outside the table the plain ratio is used unclamped, so 5 gives 1.25.
float ICurve::InverseDistance(float distance, std::span<const float> distanceTable) {
    const int last = static_cast<int>(distanceTable.size()) - 1;
    const float length = host::At(distanceTable, last);
    if (distance <= 0 || distance >= length)
        return distance / length;

    const auto parameter = [last](int entry) { return static_cast<float>(entry) / static_cast<float>(last); };
    for (int entry = 0; entry < last; ++entry) {
        const float from = distanceTable[entry];
        const float to = distanceTable[entry + 1];
        if (from <= distance && distance <= to)
            return host::LerpUnclamped(parameter(entry), parameter(entry + 1), (distance - from) / (to - from));
    }
    return distance / length;
}

// A cube coefficient of 1 gives 3 in the velocity, then 6 in the acceleration and the jolt.
void ICurve::Differentiate(const host::Vector3& linear, const host::Vector3& square, const host::Vector3& cube) {
    vt0 = linear;
    vt1 = 2 * square;
    vt2 = 3 * cube;
    at0 = vt1;
    at1 = 2 * vt2;
    jt0 = at1;
}

} // namespace Trevant::Utilities
