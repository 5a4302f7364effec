/*
 * Turns a ring of corners into a looped path of cubic curves, and sets drivers on such paths. Each
 * corner becomes a bend that begins and ends on its two sides, and straights cut into shorter
 * curves fill the gaps between bends. The corner list is treated as circular, so the last curve
 * ends where the first one begins.
 */
#include "content/ai/AiRoutes.h"

#include "vehicle/ai/VehicleAIPath.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/scene/Scene.h"

namespace content {

using host::Ref;
using host::Vector3;
using Trevant::AI::VehicleAIPath;
using Trevant::Utilities::BezierCurve;

namespace {

constexpr float longestCurve = 100;       // m; the first points of a much longer one would double back
constexpr float shortestCurve = 0.01f;    // m
constexpr float greatestSideShare = 0.5f; // of a side that the bend at either end may take

/// The cubic that is nearest to an arc between the two sides of a corner.
BezierCurve Bend(Vector3 before, const RouteCorner& corner, Vector3 after, float width) {
    const Vector3 in = Utility::Direction(before, corner.position);
    const Vector3 out = Utility::Direction(corner.position, after);
    const float turn = Angle(in, out) * host::degreesToRadians;
    const float shorterSide = host::Min(Distance(before, corner.position), Distance(corner.position, after));
    // The bend takes radius * tan(turn / 2) from each side, so this cap holds it to half the
    // shorter side and neighbouring bends cannot overlap. At a right angle with a shorter side of
    // 10 m, the radius is at most 5 m.
    const float radius = host::Min(corner.radius, shorterSide * greatestSideShare / std::tan(turn / 2));

    const float setback = radius * std::tan(turn / 2);
    // The usual handle length for a cubic arc: a right angle of radius 10 m gives about 5.52 m.
    const float handle = radius * std::tan(turn / 4) * 4 / 3;
    const Vector3 start = corner.position - in * setback;
    const Vector3 end = corner.position + out * setback;
    return {start, start + in * handle, end - out * handle, end, width};
}

void AddStraight(std::vector<BezierCurve>& curves, Vector3 from, Vector3 to, float width) {
    // Rounding up makes 3 curves, so 9 thirds, of a 250 m straight. A gap no longer than
    // shortestCurve gives no thirds, so the loop adds nothing and the division in the lambda is
    // never reached.
    const int thirds = 3 * host::CeilToInt((Distance(from, to) - shortestCurve) / longestCurve);
    const auto at = [&](int third) { return Lerp(from, to, static_cast<float>(third) / static_cast<float>(thirds)); };
    for (int third = 0; third < thirds; third += 3)
        curves.emplace_back(at(third), at(third + 1), at(third + 2), at(third + 3), width);
}

std::vector<BezierCurve> CurvesRound(const std::vector<RouteCorner>& corners, float width) {
    const std::size_t count = corners.size();
    const auto bendAt = [&](std::size_t index) {
        return Bend(corners[(index + count - 1) % count].position, corners[index % count],
                    corners[(index + 1) % count].position, width);
    };

    std::vector<BezierCurve> curves;
    for (std::size_t index = 0; index < count; ++index) {
        const BezierCurve next = bendAt(index + 1);
        // The index wraps, so the last pass runs from the final corner's bend into corner 0's.
        AddStraight(curves, bendAt(index).P3(), next.P0(), width);
        // A corner without a turn or a radius yields a bend of no length, which is left out.
        if (Distance(next.P0(), next.P3()) > shortestCurve)
            curves.push_back(next);
    }
    return curves;
}

} // namespace

Ref<VehicleAIPath> MakeLoopedPath(std::string name, const std::vector<RouteCorner>& corners, float width,
                                  Ribbon ribbon) {
    if (corners.size() < 3)
        throw std::invalid_argument("A looped path needs at least three corners");

    Ref<VehicleAIPath> path;
    host::Assemble([&] {
        path = host::SceneObject::Create(std::move(name))->AddComponent<VehicleAIPath>();
        path->showVisualizerAtStart = ribbon == Ribbon::Shown;
        // Without settings the path keeps the ground mask it was created with.
        if (const auto& settings = Trevant::Toolkit::Settings())
            path->groundLayerMask =
                Utility::ExclusiveMask(std::array{settings->vehiclesLayer, settings->vehicleWheelsLayer});

        // Closing a loop guesses its last curve, so the true ones go in afterwards.
        const std::vector<BezierCurve> curves = CurvesRound(corners, width);
        path->SetBezierCurves({curves.front()});
        path->SetLoopedPath(true);
        path->SetBezierCurves(curves);
    });
    return path;
}

Ref<VehicleAIPath> MakeLoopedPath(std::string name, const std::vector<Vector3>& corners, float cornerRadius,
                                  float width) {
    std::vector<RouteCorner> rounded;
    for (const Vector3& position : corners)
        rounded.push_back({position, cornerRadius});
    return MakeLoopedPath(std::move(name), rounded, width);
}

Ref<RouteDriver> FollowPath(Trevant::Core::Vehicle& vehicle, Ref<VehicleAIPath> path, float speedLimit) {
    const auto driver = vehicle.Owner().AddComponent<RouteDriver>();
    driver->path = path;
    driver->startPoint = Trevant::AI::StartPoint::ClosestPoint;
    driver->updateType = Trevant::AI::UpdateType::FixedUpdate; // drives the same at any frame rate
    // RouteDriver::OnStart caps its top velocity from this, so it must be set before the driver
    // starts.
    driver->speedLimit = speedLimit;
    if (vehicle.Awaken())
        vehicle.Restart();
    else
        vehicle.RefreshAIBehaviours();
    return driver;
}

} // namespace content
