/*
 * Converts curves between their Hermite, Bézier and straight-line forms, and smooths chains of
 * Hermite curves. The two `ToCardinal` overloads both end in `ToCardinalInPlace`, which settles
 * the points beyond the chain's ends before `Cardinal` writes the velocities. Nothing here keeps
 * state between calls.
 */
#include "vehicle/ai/curves/VehicleAIExtensions.h"

#include "utilities/BezierPath.h"
#include "utilities/Numeric.h"

namespace Trevant::Utilities::VehicleAIExtensions {

using host::Vector3;

BezierCurve ToBezier(const HermiteCurve& hermite) {
    const Vector3 start = hermite.P0(), end = hermite.P1();
    // A cubic Bézier leaves its start at three times its first leg, so a third of each end
    // velocity places the inner points. A V0 of (6, 0, 0) puts the second point 2 m from the
    // start. `ToHermite` multiplies by the same 3 to go back.
    return {start, start + hermite.V0() / 3, end - hermite.V1() / 3, end, hermite.StartWidth(), hermite.EndWidth()};
}

HermiteCurve ToHermite(const BezierCurve& bezier) {
    const Vector3 start = bezier.P0(), end = bezier.P3();
    return {start, 3 * (bezier.P1() - start), end, 3 * (end - bezier.P2()), bezier.StartWidth(), bezier.EndWidth()};
}

void ToLinear(const BezierCurve& bezier, LinearLine& a, LinearLine& b, LinearLine& c) {
    const float firstWidth = bezier.Width(1.0f / 3);
    const float secondWidth = bezier.Width(2.0f / 3);
    a = {bezier.P0(), bezier.P1(), bezier.StartWidth(), firstWidth};
    b = {bezier.P1(), bezier.P2(), firstWidth, secondWidth};
    c = {bezier.P2(), bezier.P3(), secondWidth, bezier.EndWidth()};
}

void ToLinear(const HermiteCurve& hermite, LinearLine& a, LinearLine& b, LinearLine& c) {
    ToLinear(ToBezier(hermite), a, b, c);
}

std::vector<BezierCurve> ToBezierCurves(const Bezier::Path& path, float width) {
    std::vector<BezierCurve> curves;
    for (int segment = 0; segment < path.SegmentsCount(); ++segment) {
        const auto points = path.GetSegmentPoints(segment);
        curves.emplace_back(points[0], points[1], points[2], points[3], width);
    }
    return curves;
}

void Cardinal(std::span<HermiteCurve> curves, float scale, Vector3 startCardinalPoint, Vector3 endCardinalPoint) {
    // At scale 0 the curves start and end at rest; values above 1 act as 1.
    scale = Utility::Clamp01(scale);
    for (std::size_t index = 0; index < curves.size(); ++index) {
        // Only end points are read and only velocities written, so neighbours can be used in place
        // whatever the order. Where curves meet, both sides of a joint get the same velocity: with
        // points at 0, 10 and 30 and a scale of 0.5, the joint at 10 gets 0.5 * (30 - 0) = 15 from
        // each.
        const Vector3 previous = index == 0 ? startCardinalPoint : curves[index - 1].P0();
        const Vector3 next = index + 1 == curves.size() ? endCardinalPoint : curves[index + 1].P1();
        HermiteCurve& curve = curves[index];
        curve.SetV0(scale * (curve.P1() - previous));
        curve.SetV1(scale * (next - curve.P0()));
    }
}

void ToCardinalInPlace(std::span<HermiteCurve> curves, bool loopCurves, float scale, Vector3 startCardinalPoint,
                       Vector3 endCardinalPoint) {
    // `front` and `back` below need at least one curve.
    if (curves.empty())
        return;
    // In a loop the last curve ends where the first begins, so the point before the chain is the
    // last curve's start, not its end.
    if (AreIdentical(startCardinalPoint, Vector3::zero))
        startCardinalPoint = loopCurves ? curves.back().P0() : curves.front().P1Mirror();
    if (AreIdentical(endCardinalPoint, Vector3::zero))
        endCardinalPoint = loopCurves ? curves.front().P1() : curves.back().P0Mirror();
    Cardinal(curves, scale, startCardinalPoint, endCardinalPoint);
}

std::vector<HermiteCurve> ToCardinal(std::vector<HermiteCurve> curves, bool loopCurves, float scale,
                                     Vector3 startCardinalPoint, Vector3 endCardinalPoint) {
    // The vector was taken by value, so a caller that passes a copy keeps its own curves
    // unchanged.
    ToCardinalInPlace(curves, loopCurves, scale, startCardinalPoint, endCardinalPoint);
    return curves;
}

std::vector<HermiteCurve> ToCardinal(std::span<const LinearLine> lines, bool loopCurves, float scale,
                                     Vector3 startCardinalPoint, Vector3 endCardinalPoint) {
    std::vector<HermiteCurve> curves;
    // The zero velocities are placeholders that the cardinal pass overwrites; ends and widths come
    // from the lines.
    for (const LinearLine& line : lines)
        curves.emplace_back(line.A(), Vector3::zero, line.B(), Vector3::zero, line.StartWidth(), line.EndWidth());
    return ToCardinal(std::move(curves), loopCurves, scale, startCardinalPoint, endCardinalPoint);
}

bool Equals(const NavigationSettings& settings, const NavigationSettings& other, bool useExtension) {
    if (!useExtension)
        return settings == other;
    // Leaves out voxelSize and tileSize, so settings that differ only in how finely the ground is
    // divided count as equal.
    return settings.agentRadius == other.agentRadius && settings.agentSlope == other.agentSlope &&
           settings.agentClimb == other.agentClimb && settings.agentHeight == other.agentHeight;
}

// Compares with default settings, whose agent fields are all zero; a voxel or tile size alone does
// not make settings non-empty.
bool IsEmpty(const NavigationSettings& settings) {
    return Equals(settings, {}, true);
}

} // namespace Trevant::Utilities::VehicleAIExtensions
