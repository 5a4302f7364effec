// Building and reshaping the path's curves, for authoring tools.

#include "vehicle/ai/VehicleAIPath.h"

#include "vehicle/ai/curves/VehicleAIExtensions.h"
#include "vehicle/internal/ToolkitDebug.h"

#include "utilities/Geometry.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant::AI {

namespace Curves = Utilities::VehicleAIExtensions;
using host::Vector3;

namespace {

Vector3 Midpoint(const Vector3& a, const Vector3& b) {
    return (a + b) * 0.5f;
}

SpacedPathPoint LonePoint(Vector3 position, const host::Transform& axes) {
    SpacedPathPoint point;
    Utilities::CurvePoint& frame = point.spacedCurvePoint.curvePoint;
    frame.position = position;
    frame.forward = axes.Forward();
    frame.right = axes.Right();
    frame.up = axes.Up();
    // An infinite radius marks a point without a bend.
    frame.radius = host::infinity;
    return point;
}

} // namespace

CurveIndexError VehicleAIPath::GetArgumentOutOfRangeException(std::string_view name, int value, int count) {
    // Four curves give " [0, 3]"; with none there is no valid range to print, so it is left out.
    const std::string range = count > 0 ? fmt::format(" [0, {}]", count - 1) : "";
    return {fmt::format("`{}` our of range{}", name, range), name, value};
}

void VehicleAIPath::CheckCurveIndex(std::string_view name, int index) {
    // CurvesCount converts a path of the older format, so after this check callers may index
    // bezierCurves directly.
    if (index < 0 || index >= CurvesCount())
        throw GetArgumentOutOfRangeException(name, index, CurvesCount());
}

// Replaces removedCount curves from index on with the inserted ones, in both forms at once so that
// they stay in step. The range must lie within the path, which callers ensure; an index equal to
// the count appends.
void VehicleAIPath::SpliceCurves(int index, int removedCount, std::initializer_list<BezierCurve> inserted) {
    // A file may hold the Bézier form alone.
    if (hermiteCurves.size() != bezierCurves.size())
        SetBezierCurves(bezierCurves);

    const auto splice = [&](auto& curves, const auto& convert) {
        auto place = curves.erase(curves.begin() + index, curves.begin() + index + removedCount);
        // Insertion can move the vector's memory, so the place is taken anew from each result. The
        // step of one keeps the order: two curves inserted at 2 land at 2 and 3.
        for (const BezierCurve& curve : inserted)
            place = curves.insert(place, convert(curve)) + 1;
    };
    splice(bezierCurves, std::identity{});
    splice(hermiteCurves, Curves::ToHermite);
}

void VehicleAIPath::SetLoopedPath(bool value) {
    if (CurvesCount() == 0 || value == loopedPath)
        return;

    if (!value) {
        // The flag must fall before the removal, because RemoveCurve refuses to work on a looped
        // path.
        loopedPath = false;
        RemoveLastCurve();
    } else if (AddNextCurve(bezierCurves.front().P0())) {
        // AddNextCurve itself calls SetLoopedPath, but with the path still open and false
        // requested both calls return at once. The flag may therefore be set only after the
        // closing curve is in place.
        loopedPath = true;
        HermiteCurve& closing = hermiteCurves.back();
        // The closing curve takes the end tangent of the curve before it and the start tangent of
        // the first, so the loop has no kink at either joint. There are at least two curves here,
        // the one just added and one from before.
        closing.SetV0(hermiteCurves[hermiteCurves.size() - 2].V1());
        closing.SetV1(hermiteCurves.front().V0());
        closing.SetEndWidth(hermiteCurves.front().StartWidth());
        SyncBezierHermiteCurves(CurveType::Hermite);
        // The spline was already refreshed while the curve was added, but as an open path; this
        // pass shapes it as a loop.
        KeepCardinal();
    }
}

std::optional<SpacedPathPoint> VehicleAIPath::FirstPoint() {
    // Once there are curves, the first one defines the start, and the stored point is ignored.
    if (CurvesCount() > 0)
        return SpacedPathPoint{{bezierCurves.front().GetPoint(0), 0}, 0};
    return firstPointHasValue ? std::optional(firstPoint) : std::nullopt;
}

void VehicleAIPath::SetFirstPoint(const std::optional<SpacedPathPoint>& value) {
    if (CurvesCount() == 0) {
        firstPoint = value.value_or(SpacedPathPoint{});
        firstPointHasValue = value.has_value();
    } else if (value) {
        // Only the end point moves, not its handle P1, so the curve's starting direction changes
        // too. An empty value is ignored while there are curves.
        bezierCurves.front().SetP0(value->Frame().position);
        SyncBezierHermiteCurves(CurveType::Bezier);
    }
}

bool VehicleAIPath::AddNextCurve(Vector3 position) {
    BezierCurve bezierCurve;
    HermiteCurve hermiteCurve;
    return AddNextCurve(position, bezierCurve, hermiteCurve);
}

bool VehicleAIPath::AddNextCurve(Vector3 position, BezierCurve& bezierCurve, HermiteCurve& hermiteCurve) {
    // A loop is opened, extended and closed again: four curves become three, then four with the
    // new one, then five with a new closing curve. Counting first converts an older path, so that
    // its loop flag is known here.
    const bool wasLooped = CurvesCount() > 0 && loopedPath;
    SetLoopedPath(false);
    if (bezierCurves.empty() && !firstPointHasValue) {
        // A curve needs two ends, so the first position is only remembered; the next call draws
        // the first curve from it.
        SetFirstPoint(LonePoint(position, Transform()));
        bezierCurve = {};
        hermiteCurve = {};
        return false;
    }

    bezierCurve = CurveTo(position);
    // The caller gets the curve as first drawn; the cardinal refresh and the closing of a loop
    // below may reshape the stored one.
    hermiteCurve = Curves::ToHermite(bezierCurve);
    SpliceCurves(CurvesCount(), 0, {bezierCurve});
    KeepCardinal();
    SetLoopedPath(wasLooped);
    return true;
}

Utilities::BezierCurve VehicleAIPath::CurveTo(Vector3 position) const {
    if (bezierCurves.empty()) {
        const Vector3 start = firstPoint.Frame().position;
        const Vector3 middle = Midpoint(start, position);
        // The first curve is a straight line with its handles at the quarters: from 0 to 8 they
        // lie at 2 and 6.
        return {start, Midpoint(start, middle), Midpoint(middle, position), position, drawWidth};
    }
    const BezierCurve& last = bezierCurves.back();
    // Mirrors the last handle across the joint, so the new curve leaves in the direction in which
    // the last one arrived. With P2 at 6 and P3 at 8 the handle is at 10, and for a position of 14
    // the second handle is at 12. The start width is the last curve's end width, so the road has
    // no step.
    const Vector3 handle = 2 * last.P3() - last.P2();
    return {last.P3(), handle, Midpoint(handle, position), position, last.EndWidth(), drawWidth};
}

bool VehicleAIPath::RemoveCurve(bool firstCurve) {
    const int count = CurvesCount();
    if (loopedPath) {
        ToolkitDebug::Error(std::logic_error("Curves cannot be removed in a looped path. Use `MergeCurves` instead."));
        return false;
    }
    if (count == 1) {
        // Removing the only curve resets the whole path, including the remembered first point and
        // the draw width.
        ResetPath();
    } else if (count > 1) {
        SpliceCurves(firstCurve ? 0 : count - 1, 1, {});
        KeepCardinal();
    }
    return count > 0;
}

bool VehicleAIPath::SplitCurve(int curveIndex, Vector3 position) {
    // A position beyond an end can give a parameter outside 0 to 1; clamped, it counts as that end
    // and is refused, since a split there would leave a curve of no length.
    const float t = Utility::Clamp01(InverseCurvePosition(curveIndex, position));
    if (host::Approximately(t, 0) || host::Approximately(t, 1))
        return false;

    // De Casteljau's construction.
    const BezierCurve curve = bezierCurves[curveIndex];
    const auto between = [t](const Vector3& a, const Vector3& b) { return host::LerpUnclamped(a, b, t); };
    const Vector3 p01 = between(curve.P0(), curve.P1());
    const Vector3 p12 = between(curve.P1(), curve.P2());
    const Vector3 p23 = between(curve.P2(), curve.P3());
    const Vector3 p012 = between(p01, p12);
    const Vector3 p123 = between(p12, p23);
    const Vector3 split = between(p012, p123);
    // The halves meet at the split point, with p012 and p123 on one line through it, so together
    // they trace the old curve. Both take the width at t there. Later curves move up by one index.
    SpliceCurves(curveIndex, 1,
                 {{curve.P0(), p01, p012, split, curve.StartWidth(), curve.Width(t)},
                  {split, p123, p23, curve.P3(), curve.Width(t), curve.EndWidth()}});
    KeepCardinal();
    return true;
}

float VehicleAIPath::InverseCurvePosition(int curveIndex, Vector3 position) {
    const std::vector<SpacedCurvePoint> points = GetCurveSpacedPoints(curveIndex, true);
    const auto distance = [&](const SpacedCurvePoint& point) {
        return Utility::DistanceSqr(point.curvePoint.position, position);
    };

    const auto nearest = std::ranges::min_element(points, {}, distance);
    // The last point has no successor to interpolate towards, so a position nearest to it gets its
    // parameter unchanged.
    if (nearest + 1 == points.end())
        return nearest->t;
    // The position is taken to lie on the segment towards the closer neighbour. The first point
    // has no predecessor, so there the segment always runs forwards.
    const bool liesBefore = nearest != points.begin() && distance(nearest[-1]) < distance(nearest[1]);
    const SpacedCurvePoint& from = liesBefore ? nearest[-1] : nearest[0];
    const SpacedCurvePoint& to = liesBefore ? nearest[0] : nearest[1];
    // Two points in the same place give no direction along which to measure.
    if (from.curvePoint.position == to.curvePoint.position)
        return from.t;
    // A position a quarter of the way between points at 0.4 and 0.5 gives 0.425. The result is not
    // clamped, so one that lies before the curve's start can be negative.
    return host::LerpUnclamped(
        from.t, to.t, Utility::InverseLerpUnclamped(from.curvePoint.position, to.curvePoint.position, position));
}

void VehicleAIPath::MergeCurves(int curve1Index, int curve2Index) {
    if (curve1Index == curve2Index)
        throw std::invalid_argument("`curve1Index` and `curve2Index` must not match");
    // Both indices must be checked before the curves are read, and the checks also convert an
    // older path.
    CheckCurveIndex("curve1Index", curve1Index);
    CheckCurveIndex("curve2Index", curve2Index);
    const BezierCurve first = bezierCurves[curve1Index];
    const BezierCurve second = bezierCurves[curve2Index];
    // The order of the arguments matters: the first curve must end where the second begins. On a
    // loop they may thus be the last curve and the first.
    if (!Utilities::AreIdentical(first.P3(), second.P0()))
        throw std::invalid_argument("Curves must be neighbors: P3 of Curve 1 is not equal to P0 of Curve 2");

    // The merged curve keeps the outer ends, handles and widths and drops the joint, so its shape
    // can differ from that of the two. One curve replaces one, so curve2Index still holds for the
    // removal that follows.
    SpliceCurves(curve1Index, 1,
                 {{first.P0(), first.P1(), second.P2(), second.P3(), first.StartWidth(), second.EndWidth()}});
    SpliceCurves(curve2Index, 1, {});
    KeepCardinal();
}

void VehicleAIPath::SetCurvesWidth(float width) {
    TryLoadLegacyBezierPath();
    for (BezierCurve& curve : bezierCurves) {
        curve.SetStartWidth(width);
        curve.SetEndWidth(width);
    }
    SyncBezierHermiteCurves(CurveType::Bezier);
}

void VehicleAIPath::OffsetCurves(Vector3 offset) {
    TryLoadLegacyBezierPath();
    // Moving one form is enough, as the sync rebuilds the other from it; both are chosen by the
    // same curveType.
    const auto move = [&](auto& curves) {
        for (auto& curve : curves)
            curve.Offset(offset);
    };
    if (curveType == CurveType::Bezier)
        move(bezierCurves);
    else
        move(hermiteCurves);
    SyncBezierHermiteCurves();
}

void VehicleAIPath::NewPath() {
    SetBezierCurves({BezierCurve({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, drawWidth)});
    firstPoint = {};
    firstPointHasValue = true;
    loopedPath = useCardinal = isShowingVisualizer = false;
    DropVisualizer();
    // Comes last, because the points are generated from the curve set above. They are not aligned
    // to the ground here; Restart does that.
    GenerateSpacedPoints();
}

// Returns to a path without curves or first point. Unlike NewPath it leaves useCardinal as it was,
// so curves added later are still shaped as a spline if that was on.
void VehicleAIPath::ResetPath() {
    SetBezierCurves({});
    curvesLength.clear();
    spacedPoints.clear();
    firstPoint = {};
    firstPointHasValue = loopedPath = isShowingVisualizer = false;
    showVisualizerAtStart = true;
    drawWidth = defaultDrawWidth;
    DropVisualizer();
}

} // namespace Trevant::AI
