#pragma once

#include "vehicle/ai/curves/CurvePoint.h"
#include "vehicle/ai/curves/HermiteCurve.h"
#include "vehicle/ai/curves/LinearLine.h"
#include "vehicle/ai/curves/NavigationSettings.h"

#include "utilities/Namespaces.h"

#include "host/system/Errors.h"

#include <vector>

namespace Utilities::Bezier {
class Path;
}

/// Conversions between the forms of a curve, and the measures that turn curves into evenly spaced points.
namespace Trevant::Utilities::VehicleAIExtensions {

BezierCurve ToBezier(const HermiteCurve& hermite);
HermiteCurve ToHermite(const BezierCurve& bezier);
// The control polygon.
void ToLinear(const BezierCurve& bezier, LinearLine& a, LinearLine& b, LinearLine& c);
void ToLinear(const HermiteCurve& hermite, LinearLine& a, LinearLine& b, LinearLine& c);
std::vector<BezierCurve> ToBezierCurves(const Bezier::Path& path, float width);

/// Gives each joint of a chain the tangent of a cardinal spline. The two points stand before and after the chain.
void Cardinal(std::span<HermiteCurve> curves, float scale, host::Vector3 startCardinalPoint,
              host::Vector3 endCardinalPoint);
// A point that is left at zero is taken from round the loop, or by mirroring that end of the chain.
void ToCardinalInPlace(std::span<HermiteCurve> curves, bool loopCurves, float scale,
                       host::Vector3 startCardinalPoint = {}, host::Vector3 endCardinalPoint = {});
[[nodiscard]] std::vector<HermiteCurve> ToCardinal(std::vector<HermiteCurve> curves, bool loopCurves, float scale,
                                                   host::Vector3 startCardinalPoint = {},
                                                   host::Vector3 endCardinalPoint = {});
[[nodiscard]] std::vector<HermiteCurve> ToCardinal(std::span<const LinearLine> lines, bool loopCurves, float scale,
                                                   host::Vector3 startCardinalPoint = {},
                                                   host::Vector3 endCardinalPoint = {});

/// With `useExtension`, only the agents are compared.
bool Equals(const NavigationSettings& settings, const NavigationSettings& other, bool useExtension);
bool IsEmpty(const NavigationSettings& settings);

/// The sum of the cross product's components: for level vectors, their signed area.
constexpr float Determinant(const host::Vector3& a, const host::Vector3& b) {
    const host::Vector3 cross = Cross(a, b);
    return cross.z + cross.x + cross.y;
}

/// Entry i is the length up to t = (i + 1) / samples, m.
std::vector<float> DistanceTable(const Curve auto& curve, int samples) {
    if (samples < 1)
        throw host::ArgumentError("A curve is measured with at least one sample", "samples");

    std::vector<float> table(samples);
    host::Vector3 previous = curve.Evaluate(0);
    float length = 0;
    for (int sample = 0; sample < samples; ++sample) {
        const host::Vector3 next = curve.Evaluate(static_cast<float>(sample + 1) / static_cast<float>(samples));
        table[sample] = length += host::Distance(previous, next);
        previous = next;
    }
    return table;
}

float Length(const Curve auto& curve, int samples) {
    return DistanceTable(curve, samples).back();
}

/// Appends a point every `approximateSpace` metres. `distance` is where the first one lies, and becomes where the
/// next curve's first one does.
void GetSpacedPoints(const Curve auto& curve, float approximateSpace, std::span<const float> distanceTable,
                     std::vector<SpacedCurvePoint>& spacedPointsList, float& distance) {
    const float length = host::At(distanceTable, std::ssize(distanceTable) - 1);
    if (!(approximateSpace > 0))
        throw host::ArgumentError("The space between a curve's points must be above zero", "approximateSpace");
    if (!host::IsFinite(length))
        throw host::ArgumentError("A curve's length must be finite", "distanceTable");

    for (; distance < length; distance += approximateSpace) {
        const float t = ICurve::InverseDistance(distance, distanceTable);
        spacedPointsList.push_back({curve.GetPoint(t), t});
    }
    distance -= length;
}

/// The same, from the curve's start.
void GetSpacedPoints(const Curve auto& curve, float approximateSpace, std::span<const float> distanceTable,
                     std::vector<SpacedCurvePoint>& spacedPointsList, bool addLastPoint) {
    float distance = 0;
    GetSpacedPoints(curve, approximateSpace, distanceTable, spacedPointsList, distance);
    if (addLastPoint)
        spacedPointsList.push_back({curve.GetPoint(1), 1});
}

/// The signed curvature, 1/m; infinite where the curve stands still.
float Kappa(const Curve auto& curve, float t) {
    const host::Vector3 velocity = curve.Velocity(t);
    const float speed = velocity.Magnitude();
    if (host::Approximately(speed, 0))
        return host::infinity;
    return Determinant(velocity, curve.Acceleration(t)) / (speed * speed * speed);
}

/// Signed, m; infinite on a straight.
float Radius(const Curve auto& curve, float t) {
    const float kappa = Kappa(curve, t);
    return host::Approximately(kappa, 0) ? host::infinity : 1 / kappa;
}

/// NaN where the curve stands still.
host::Vector3 Tangent(const Curve auto& curve, float t) {
    const host::Vector3 velocity = curve.Velocity(t);
    return velocity / velocity.Magnitude();
}

host::Vector3 Normal(const Curve auto& curve, float t, host::Vector3 up) {
    return Cross(Tangent(curve, t), up);
}

} // namespace Trevant::Utilities::VehicleAIExtensions
