/*
 * Answers where world points lie relative to a camera's view, evaluates friction curves as
 * straight segments, converts between the two interval types and spaces out names. Three tests of
 * a single point do the viewport work, and the versions for several points pass one of them to a
 * shared helper that runs it over the span. Both overloads that take a curve unpack its fields
 * into the overload that takes plain numbers, so the arithmetic exists once. Nothing here keeps
 * state, so calls may come in any order.
 */
#include "vehicle/core/VehicleUtilityExtensions.h"

#include "vehicle/catalogue/WheelColliderFrictionCurve.h"

#include "utilities/Numeric.h"

#include "host/graphics/Camera.h"
#include "host/physics/FrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace Trevant::Utilities::VehicleUtilityExtensions {

namespace {

using PointTest = bool (*)(const host::Camera&, const host::Vector3&);

// The check for emptiness is needed because all_of is true for an empty range; any_of, used in the
// helper below, is already false for one.
bool All(PointTest test, const host::Camera& camera, std::span<const host::Vector3> points) {
    return !points.empty() && std::ranges::all_of(points, [&](const auto& point) { return test(camera, point); });
}

bool Any(PointTest test, const host::Camera& camera, std::span<const host::Vector3> points) {
    return std::ranges::any_of(points, [&](const auto& point) { return test(camera, point); });
}

} // namespace

bool PointInFrontOfViewport(const host::Camera& camera, const host::Vector3& point) {
    return camera.WorldToViewportPoint(point).z > 0;
}

// As the exact negation of the test above, this counts a point at a depth of 0 as behind.
bool PointBehindViewport(const host::Camera& camera, const host::Vector3& point) {
    return !PointInFrontOfViewport(camera, point);
}

bool PointInViewport(const host::Camera& camera, const host::Vector3& point) {
    const host::Vector3 seen = camera.WorldToViewportPoint(point);
    // A point behind the camera can still project to x and y between 0 and 1, so the depth has to
    // be tested too.
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0;
}

bool AllPointsInFrontOfViewport(const host::Camera& camera, std::span<const host::Vector3> points) {
    return All(PointInFrontOfViewport, camera, points);
}

bool AnyPointInFrontOfViewport(const host::Camera& camera, std::span<const host::Vector3> points) {
    return Any(PointInFrontOfViewport, camera, points);
}

// This is not the opposite of AnyPointInFrontOfViewport: with no points, both are false.
bool AllPointsBehindViewport(const host::Camera& camera, std::span<const host::Vector3> points) {
    return All(PointBehindViewport, camera, points);
}

bool AnyPointBehindViewport(const host::Camera& camera, std::span<const host::Vector3> points) {
    return Any(PointBehindViewport, camera, points);
}

bool AllPointsInViewport(const host::Camera& camera, std::span<const host::Vector3> points) {
    return All(PointInViewport, camera, points);
}

bool AnyPointInViewport(const host::Camera& camera, std::span<const host::Vector3> points) {
    return Any(PointInViewport, camera, points);
}

// Works on the size of the slip and restores the sign at the end, so opposite slips give opposite
// values. The value climbs from 0 to the extremum, runs in a line to the asymptote and stays flat
// beyond it. With an extremum of 1 at 0.4, an asymptote of 0.5 at 0.8 and a stiffness of 1, a slip
// of -0.6 lies halfway between the two, which gives 0.75 and so returns -0.75.
float ApproximateEvaluation(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue,
                            float stiffness, float slip) {
    const float sign = static_cast<float>((slip > 0) - (slip < 0));
    // Past this point the size is above 0, so a peak slip of 0 fails the first comparison below
    // and is never divided by.
    if (sign == 0)
        return 0;

    const float peakSlip = Utility::Min(asymptoteSlip, extremumSlip);
    const float flatSlip = Utility::Max(asymptoteSlip, extremumSlip);
    const float size = std::abs(slip);
    float value = asymptoteValue;
    // If both slips are equal, a size is either within the first branch or beyond both, so the
    // interpolation never works on a span of no width.
    if (size <= peakSlip)
        value = size * extremumValue / peakSlip;
    else if (size <= flatSlip)
        value = Utility::LerpUnclamped(extremumValue, asymptoteValue,
                                       Utility::InverseLerpUnclamped(peakSlip, flatSlip, size));
    return sign * value * stiffness;
}

float ApproximateEvaluation(const host::FrictionCurve& curve, float slip) {
    return ApproximateEvaluation(curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip, curve.asymptoteValue,
                                 curve.stiffness, slip);
}

float ApproximateEvaluation(const Base::WheelColliderFrictionCurve& curve, float slip) {
    return ApproximateEvaluation(curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip, curve.asymptoteValue,
                                 curve.stiffness, slip);
}

// Only the two ends are read from the simple interval, so the caller has to supply both flags.
Utility::Interval ToInterval(const Utility::SimpleInterval& simpleInterval, bool overrideBorders, bool clampToZero) {
    return Utility::Interval(simpleInterval.a, simpleInterval.b, overrideBorders, clampToZero);
}

Utility::SimpleInterval ToSimpleInterval(const Utility::Interval& interval) {
    return Utility::SimpleInterval(interval);
}

// Puts a space only where an ASCII lowercase letter meets a capital. A digit breaks that pair, so
// "Gear2Ratio" comes back unchanged, and text that is already spaced gains no second space.
std::string SpacePascalCase(std::string_view str) {
    std::string spaced;
    // Starting outside 'a' to 'z' keeps a space from being put before the first letter.
    char previous = 0;
    for (const char letter : str) {
        if (previous >= 'a' && previous <= 'z' && letter >= 'A' && letter <= 'Z')
            spaced += ' ';
        spaced += letter;
        previous = letter;
    }
    return spaced;
}

} // namespace Trevant::Utilities::VehicleUtilityExtensions
