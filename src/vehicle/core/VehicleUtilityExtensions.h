#pragma once

#include "utilities/Interval.h"
#include "utilities/SimpleInterval.h"

#include "host/math/Vector3.h"

#include <span>
#include <string>
#include <string_view>

namespace host {
class Camera;
struct FrictionCurve;
} // namespace host

namespace Trevant::Base {
struct WheelColliderFrictionCurve;
}

/// Small pure functions that the package's components share.
namespace Trevant::Utilities::VehicleUtilityExtensions {

// Points are world positions. Every test of several points is false when there are none.
bool PointInFrontOfViewport(const host::Camera& camera, const host::Vector3& point);
bool PointBehindViewport(const host::Camera& camera, const host::Vector3& point);
/// The borders count as inside.
bool PointInViewport(const host::Camera& camera, const host::Vector3& point);
bool AllPointsInFrontOfViewport(const host::Camera& camera, std::span<const host::Vector3> points);
bool AnyPointInFrontOfViewport(const host::Camera& camera, std::span<const host::Vector3> points);
bool AllPointsBehindViewport(const host::Camera& camera, std::span<const host::Vector3> points);
bool AnyPointBehindViewport(const host::Camera& camera, std::span<const host::Vector3> points);
bool AllPointsInViewport(const host::Camera& camera, std::span<const host::Vector3> points);
bool AnyPointInViewport(const host::Camera& camera, std::span<const host::Vector3> points);

/// A friction curve's value at a slip, with that slip's sign, taking the curve as straight between its points.
float ApproximateEvaluation(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue,
                            float stiffness, float slip);
float ApproximateEvaluation(const host::FrictionCurve& curve, float slip);
float ApproximateEvaluation(const Base::WheelColliderFrictionCurve& curve, float slip);

Utility::Interval ToInterval(const Utility::SimpleInterval& simpleInterval, bool overrideBorders, bool clampToZero);
Utility::SimpleInterval ToSimpleInterval(const Utility::Interval& interval);

/// "HeavyTruckClass" becomes "Heavy Truck Class"; a run of capitals stays whole.
std::string SpacePascalCase(std::string_view str);

} // namespace Trevant::Utilities::VehicleUtilityExtensions
