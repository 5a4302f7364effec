#pragma once

#include "vehicle/ai/curves/CurvePoint.h"

namespace Trevant::AI {

/// One of a path's evenly spaced points, with the curve that it lies on. A plain value.
struct SpacedPathPoint {
    const Utilities::CurvePoint& Frame() const { return spacedCurvePoint.curvePoint; }

    bool operator==(const SpacedPathPoint&) const = default;
    bool Equals(const SpacedPathPoint& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);

    Utilities::SpacedCurvePoint spacedCurvePoint;
    int curveIndex = 0;
};

} // namespace Trevant::AI
