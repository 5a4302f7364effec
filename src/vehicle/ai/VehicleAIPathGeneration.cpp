// From curves to evenly spaced points on the ground.

#include "vehicle/ai/VehicleAIPath.h"

#include "vehicle/ai/curves/VehicleAIExtensions.h"
#include "vehicle/core/ToolkitSettings.h"

#include "host/physics/Collider.h"
#include "host/physics/Physics.h"

namespace Trevant::AI {

namespace Curves = Utilities::VehicleAIExtensions;
using host::Vector3;
using Utilities::CurvePoint;

namespace {

// Measures the path's curves, places spaced points along them and then drops those points onto the
// ground. Generation must come before alignment, which changes the stored points in place, and
// generating again discards the alignment. Curve lengths are kept for later queries and measured
// afresh with each generation. The jobs hold spans and references to the path's data, so that data
// must outlive them and keep its size while they run.
constexpr float stepInwards = 0.001f; // of t, away from where a curve stands still

bool HasDirection(const CurvePoint& point) {
    return IsFinite(point.forward) && host::IsFinite(point.curvature);
}

} // namespace

// Adds to a total held by reference, so the caller must zero it first and run each index once, one
// after another.
struct VehicleAIPath::CurvesDistanceTablesJob {
    std::span<const BezierCurve> bezierCurves;
    int lengthSamples;
    std::span<float> curvesLength;
    float& totalLength;

    void Execute(std::size_t index) const {
        curvesLength[index] = Curves::Length(bezierCurves[index], lengthSamples);
        totalLength += curvesLength[index];
    }
};

struct VehicleAIPath::GeneratePointsJob {
    std::span<const BezierCurve> bezierCurves;
    int lengthSamples;
    float spacing; // m
    bool loopedPath;
    std::vector<SpacedPathPoint>& spacedPoints;

    void Execute() const {
        const int last = static_cast<int>(bezierCurves.size()) - 1;
        std::vector<SpacedCurvePoint> points;
        // Kept outside the loop and handed to each curve in turn, so that the spacing carries on
        // over the joints.
        float distance = 0;
        for (int index = 0; index <= last; ++index) {
            const BezierCurve& curve = bezierCurves[index];
            points.clear();
            Curves::GetSpacedPoints(curve, spacing, Curves::DistanceTable(curve, lengthSamples), points, distance);
            for (const SpacedCurvePoint& point : points)
                Append(point, index);
        }
        // An open path gets its exact end, however near the previous point is. A looped one leaves
        // it out, as its first curve begins there.
        if (!loopedPath)
            Append({bezierCurves[last].GetPoint(1), 1}, last);
    }

    /// A handle that lies on its anchor leaves the curve without a direction there, so that is taken from close by.
    void Append(SpacedCurvePoint point, int curveIndex) const {
        CurvePoint& frame = point.curvePoint;
        if (!HasDirection(frame)) {
            const CurvePoint exact = frame;
            // Steps towards the middle of the curve: t = 0 becomes 0.001 and t = 1 becomes 0.999.
            // Only the direction data is borrowed; position and width stay those of the exact
            // point.
            frame = bezierCurves[curveIndex].GetPoint(host::MoveTowards(point.t, point.t < 0.5f ? 1 : 0, stepInwards));
            frame.position = exact.position;
            frame.width = exact.width;
        }
        // A point that still has no direction is dropped, so a path with curves can end up with
        // fewer points than expected, or none.
        if (HasDirection(frame) && IsFinite(frame.position))
            spacedPoints.push_back({point, curveIndex});
    }
};

struct VehicleAIPath::AlignPointsToGroundJob {
    std::span<const host::RaycastHit> raycastResults;
    std::span<const int> raycastResultLayers; // -1 where there is no ground
    host::LayerMask groundLayerMask;
    std::span<SpacedPathPoint> spacedPoints;

    void Execute(std::size_t index) const {
        const int layer = raycastResultLayers[index];
        // Without suitable ground the point keeps the position and up direction that it got from
        // its curve.
        if (layer < 0 || !groundLayerMask.Has(layer))
            return;
        CurvePoint& frame = spacedPoints[index].spacedCurvePoint.curvePoint;
        frame.position = raycastResults[index].point;
        frame.SetUp(raycastResults[index].normal);
    }
};

void VehicleAIPath::CalculateCurvesLength() {
    curvesLength.assign(BezierCurves().size(), 0);
    totalLength = 0;
    if (bezierCurves.empty())
        return;

    const CurvesDistanceTablesJob job{bezierCurves, Settings()->aiPathLengthSamples, curvesLength, totalLength};
    for (std::size_t index = 0; index < bezierCurves.size(); ++index)
        job.Execute(index);
}

// Measures again only when the number of curves differs from the number of stored lengths; this
// check does not notice a change of shape.
float VehicleAIPath::GetCurveLength(int index) {
    if (curvesLength.size() != BezierCurves().size())
        CalculateCurvesLength();
    return host::At(curvesLength, index);
}

void VehicleAIPath::GenerateSpacedPoints() {
    CalculateCurvesLength();
    std::vector<SpacedPathPoint> points;
    if (!bezierCurves.empty()) {
        // The settings used are stored with the path, so they still describe these points if the
        // toolkit settings change later.
        generatedPathLengthSamples = Settings()->aiPathLengthSamples;
        spacedPointsSpacing = Settings()->aiPathSpacedPointsSpacing;
        GeneratePointsJob{bezierCurves, generatedPathLengthSamples, spacedPointsSpacing, loopedPath, points}.Execute();
    }
    // Assigned even when there are no curves, so that old points do not linger.
    spacedPoints = std::move(points);
}

void VehicleAIPath::AlignSpacedPointsToGround() {
    std::vector<host::RaycastCommand> rays;
    // Each ray starts above its point so that ground higher than the curve is found too: with a
    // ray height of 2, a point at 10 finds ground up to 12.
    for (const SpacedPathPoint& point : spacedPoints)
        rays.push_back({point.Frame().position + Vector3::up * groundDetectionRayHeight, Vector3::down,
                        std::numeric_limits<float>::max(), groundLayerMask, host::Triggers::Ignore});
    std::vector<host::RaycastHit> hits(rays.size());
    host::Physics::RaycastBatch(rays, hits);

    std::vector<int> layers;
    // A miss has no collider to ask for a layer, so it is marked -1. Hits, layers and points share
    // one index, so every ray needs an entry.
    for (const host::RaycastHit& hit : hits)
        layers.push_back(hit ? hit.collider->Owner().Layer() : -1);

    const AlignPointsToGroundJob job{hits, layers, groundLayerMask, spacedPoints};
    for (std::size_t index = 0; index < spacedPoints.size(); ++index)
        job.Execute(index);
}

} // namespace Trevant::AI
