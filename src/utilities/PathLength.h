#pragma once

#include <span>

namespace Utilities::Utility {

/// The sum of the distances between neighbouring points, as `measure` gives them.
template <class Point, class Measure>
float PathLength(std::span<const Point> points, Measure measure) {
    float length = 0.0f;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += measure(points[index - 1], points[index]);
    return length;
}

} // namespace Utilities::Utility
