// Finding the path's points and curves: by index, by position and by neighbour.

#include "vehicle/ai/VehicleAIPath.h"

#include "utilities/Geometry.h"

#include "host/system/Errors.h"

namespace Trevant::AI {

using host::Vector3;
using Utility::DistanceSqr;

namespace {

/// Hands out the element that a search has found, or else an empty one.
template <class T>
bool Fetch(bool found, const std::vector<T>& list, const int& index, T& element) {
    // `index` comes by reference because callers name the very variable that the call giving
    // `found` fills in. A copy could be taken before that call has run, since C++ leaves the order
    // of arguments open.
    element = found ? host::At(list, index) : T{};
    return found;
}

} // namespace

// Wraps any index into 0 to count - 1. C++ gives a remainder the sign of the dividend, hence the
// correction: with a count of 5, -7 leaves -2 and becomes 3, while 5 becomes 0. A count of 0 gives
// 0, which is no valid index into an empty list.
int VehicleAIPath::LoopIndex(int index, int count) {
    if (count <= 0)
        return 0;
    const int rest = index % count;
    return rest < 0 ? rest + count : rest;
}

// Wraps the index on an open path too; TryGetSpacedPoint is the one that refuses an index outside
// the list.
const SpacedPathPoint& VehicleAIPath::GetSpacedPoint(int index) const {
    return host::At(spacedPoints, LoopIndex(index, SpacedPointsCount()));
}

bool VehicleAIPath::TryGetSpacedPoint(int index, SpacedPathPoint& point) const {
    return Fetch(index >= 0 && index < SpacedPointsCount(), spacedPoints, index, point);
}

std::vector<Utilities::SpacedCurvePoint> VehicleAIPath::GetCurveSpacedPoints(int curveIndex, bool addStartEndPoints) {
    std::vector<SpacedCurvePoint> points;
    GetCurveSpacedPoints(curveIndex, addStartEndPoints, points);
    return points;
}

// Appends to `points` without clearing it, so a caller can gather several curves in one list.
void VehicleAIPath::GetCurveSpacedPoints(int curveIndex, bool addStartEndPoints,
                                         std::vector<SpacedCurvePoint>& points) {
    CheckCurveIndex("curveIndex", curveIndex);
    const BezierCurve& curve = bezierCurves[curveIndex];
    if (addStartEndPoints)
        points.push_back({curve.GetPoint(0), 0});
    for (const SpacedPathPoint& point : spacedPoints) {
        // Stopping here relies on the spaced points lying in rising order of curveIndex.
        if (point.curveIndex > curveIndex)
            break;
        if (point.curveIndex == curveIndex)
            points.push_back(point.spacedCurvePoint);
    }
    // The last curve of a loop gets its end point even when no ends are asked for.
    if (addStartEndPoints || (loopedPath && curveIndex == CurvesCount() - 1))
        points.push_back({curve.GetPoint(1), 1});
}

// The angle is in radians and takes the sign of the curvature. A curvature of 0.1 and a wheel base
// of 2.5 give atan(0.25), about 0.245 or 14 degrees.
float VehicleAIPath::EvaluateSpacedPointSteerAngle(int index, float wheelBase) const {
    return std::atan(GetSpacedPoint(index).Frame().curvature * wheelBase);
}

int VehicleAIPath::ClosestSpacedPointIndex(Vector3 position, float distanceRange) const {
    const int nearest = ClosestSpacedPointIndex(position, 0, SpacedPointsCount());
    if (nearest < 0 || host::Distance(spacedPoints[nearest].Frame().position, position) > distanceRange)
        return -1;
    return nearest;
}

// `count` is the index to stop before, not how many points to look at: 10 and 15 search points 10
// to 14. Of equally near points the first wins.
int VehicleAIPath::ClosestSpacedPointIndex(Vector3 position, int startIndex, int count) const {
    if (startIndex < 0 || startIndex >= count || spacedPoints.empty())
        return -1;

    int nearest = startIndex;
    float least = host::infinity;
    for (int index = startIndex; index < count; ++index) {
        const float distance = DistanceSqr(host::At(spacedPoints, index).Frame().position, position);
        if (distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

int VehicleAIPath::ClosestCurveIndex(Vector3 position, float distanceRange) const {
    const int nearest = ClosestSpacedPointIndex(position, distanceRange);
    return nearest < 0 ? -1 : spacedPoints[nearest].curveIndex;
}

// Compares the ends of the curves and needs no spaced points. Gives -1 if there are no curves.
int VehicleAIPath::ClosestCurveIndexFast(Vector3 position) {
    const int count = CurvesCount();
    int nearest = count > 0 ? 0 : -1;
    for (int index = 1; index < count; ++index) {
        const BezierCurve& curve = bezierCurves[index];
        const BezierCurve& best = bezierCurves[nearest];
        if (DistanceSqr(curve.P3(), position) < DistanceSqr(best.P3(), position) ||
            DistanceSqr(curve.P0(), position) < DistanceSqr(best.P0(), position))
            nearest = index;
    }
    return nearest;
}

// Finds the index one step away, for points and curves alike. With a count of 5, going on from 4
// gives 0 on a loop, but false and -1 on an open path. Fewer than two elements have no neighbours
// even on a loop, where a lone one would meet itself.
bool VehicleAIPath::FindNeighbour(int index, int step, int count, int& neighbour) const {
    const bool isAtEnd = step > 0 ? index >= count - 1 : index <= 0;
    const bool exists = count >= 2 && (loopedPath || !isAtEnd);
    neighbour = exists ? LoopIndex(LoopIndex(index, count) + step, count) : -1;
    return exists;
}

bool VehicleAIPath::GetNextSpacedPointIndex(int pointIndex, int& next) const {
    return FindNeighbour(pointIndex, 1, SpacedPointsCount(), next);
}

bool VehicleAIPath::GetNextSpacedPointIndex(int pointIndex, int& next, SpacedPathPoint& point) const {
    return Fetch(GetNextSpacedPointIndex(pointIndex, next), spacedPoints, next, point);
}

bool VehicleAIPath::GetPreviousSpacedPointIndex(int pointIndex, int& previous) const {
    return FindNeighbour(pointIndex, -1, SpacedPointsCount(), previous);
}

bool VehicleAIPath::GetPreviousSpacedPointIndex(int pointIndex, int& previous, SpacedPathPoint& point) const {
    return Fetch(GetPreviousSpacedPointIndex(pointIndex, previous), spacedPoints, previous, point);
}

bool VehicleAIPath::GetNextCurveIndex(int curveIndex, int& next) {
    return FindNeighbour(curveIndex, 1, CurvesCount(), next);
}

bool VehicleAIPath::GetNextCurveIndex(int curveIndex, int& next, BezierCurve& curve) {
    return Fetch(GetNextCurveIndex(curveIndex, next), bezierCurves, next, curve);
}

// The index is worked out from CurvesCount() for both kinds of curve, so hermiteCurves and
// bezierCurves have to match entry by entry.
bool VehicleAIPath::GetNextCurveIndex(int curveIndex, int& next, HermiteCurve& curve) {
    return Fetch(GetNextCurveIndex(curveIndex, next), hermiteCurves, next, curve);
}

bool VehicleAIPath::GetPreviousCurveIndex(int curveIndex, int& previous) {
    return FindNeighbour(curveIndex, -1, CurvesCount(), previous);
}

bool VehicleAIPath::GetPreviousCurveIndex(int curveIndex, int& previous, BezierCurve& curve) {
    return Fetch(GetPreviousCurveIndex(curveIndex, previous), bezierCurves, previous, curve);
}

bool VehicleAIPath::GetPreviousCurveIndex(int curveIndex, int& previous, HermiteCurve& curve) {
    return Fetch(GetPreviousCurveIndex(curveIndex, previous), hermiteCurves, previous, curve);
}

} // namespace Trevant::AI
