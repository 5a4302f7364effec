/*
 * Guards control-point indices for the road pieces: with a count of 2, 0 and 1 pass and anything
 * else throws.
 */
#include "vehicle/ai/curves/ISpline.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Trevant::Utilities {

void ISpline::CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range(fmt::format("index is out of range [0, {}]", count - 1));
}

} // namespace Trevant::Utilities
