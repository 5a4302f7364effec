#include "content/scenes/Circuit.h"

#include "content/Grounds.h"
#include "content/ai/AiRoutes.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/TrackColors.h"
#include "content/scenes/ZoneMarkers.h"
#include "content/vehicles/Vehicles.h"

#include "vehicle/ai/VehicleAIPath.h"
#include "vehicle/ai/curves/VehicleAIExtensions.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/physics/Physics.h"
#include "host/scene/Scene.h"

#include <fmt/format.h>

namespace content {

namespace Curves = Trevant::Utilities::VehicleAIExtensions;
using namespace trackColors;
using host::Ref;
using host::Vector3;
using Trevant::AI::AIZoneType;
using Trevant::AI::VehicleAIPath;
using Trevant::Utilities::BezierCurve;
using Trevant::Utilities::CurvePoint;

namespace {

constexpr float roadWidth = 14;    // m
constexpr float lawnLevel = 0.03f; // m above the ground
constexpr float roadLevel = 0.15f; // m; enough to keep the two apart in the far distance
constexpr host::Rect lawn{120, -200, 320, 520};
constexpr float kerbWidth = 1;          // m
constexpr float vergeWidth = 14;        // m, in which a bank comes down to the ground
constexpr float sectionLength = 3;      // m
constexpr float startX = 150;           // m; the start straight runs along +z
constexpr float startZ = -40;           // m
constexpr float tightestFastBend = 100; // m of radius; a tighter one has kerbs and a brake zone
constexpr float brakeZoneLength = 45;   // m
constexpr float bendFriction = 0.7f;    // the grip that a brake zone's target speed counts on
constexpr float racerPatience = 0;      // s behind a car that stands on the track, which it goes round

/// Clockwise from the last bend. The three in a line make the rise.
std::vector<RouteCorner> Corners() {
    std::vector<RouteCorner> corners = {{{startX, 0, -170}, 40}, {{startX, 0, 290}, 70}, {{410, 0, 290}, 50},
                                        {{410, 0, 200}, 300},    {{410, 4, 130}, 300},   {{410, 0, 60}, 300},
                                        {{410, 0, -30}, 25},     {{290, 0, -30}, 30},    {{290, 0, -170}, 35}};
    for (RouteCorner& corner : corners)
        corner.position.y += roadLevel;
    return corners;
}

struct Racer {
    std::string_view vehicle;
    float speedLimit; // km/h
    float bendPace;   // of the speed at which its tires would let go
};

/// The fastest starts first, so that they spread out.
constexpr Racer racers[] = {{"RallyCar", 125, 0.85f}, {"Coupe", 120, 0.8f}, {"Hatchback", 115, 0.8f}};

/// Cross-sections of the road from its start round to its start again.
std::vector<CurvePoint> Sections(VehicleAIPath& path) {
    std::vector<CurvePoint> sections;
    for (const BezierCurve& curve : path.BezierCurves()) {
        const int count = host::CeilToInt(Curves::Length(curve, 16) / sectionLength);
        for (int index = 0; index < count; ++index)
            sections.push_back(curve.GetPoint(static_cast<float>(index) / static_cast<float>(count)));
    }
    sections.push_back(sections.front());
    return sections;
}

bool IsTight(const CurvePoint& point) {
    return std::abs(point.radius) < tightestFastBend;
}

/// Positive is to the driver's right.
Vector3 Across(const CurvePoint& section, float offset) {
    return section.position - section.right.Normalized() * offset;
}

void Strip(MeshBuilder& mesh, const CurvePoint& near, const CurvePoint& far, float left, float right) {
    mesh.Quad(Across(near, left), Across(far, left), Across(far, right), Across(near, right));
}

void Verges(MeshBuilder& mesh, const CurvePoint& near, const CurvePoint& far) {
    const auto edge = [](const CurvePoint& section, float side) {
        return Across(section, side * (roadWidth / 2 + kerbWidth));
    };
    const auto foot = [](const CurvePoint& section, float side) {
        const Vector3 point = Across(section, side * (roadWidth / 2 + vergeWidth));
        return Vector3{point.x, lawnLevel, point.z};
    };
    mesh.Quad(foot(near, -1), foot(far, -1), edge(far, -1), edge(near, -1));
    mesh.Quad(edge(near, 1), edge(far, 1), foot(far, 1), foot(near, 1));
}

Ref<host::SceneObject> AddSurface(const std::string& name, MeshBuilder& shape) {
    const auto surface = AddShape(name, nullptr, shape);
    MakeSolid(*surface);
    return surface;
}

void BuildRoad(VehicleAIPath& path) {
    constexpr float edge = roadWidth / 2;
    constexpr float lineWidth = 0.25f; // m
    constexpr host::Color asphalt = Rgb(0x3A3C41);

    const std::vector<CurvePoint> sections = Sections(path);
    MeshBuilder mesh, grass;
    grass.Paint(Rgb(0x587F43)).Floor(lawn, lawnLevel);
    for (std::size_t index = 1; index < sections.size(); ++index) {
        const CurvePoint& near = sections[index - 1];
        const CurvePoint& far = sections[index];
        Strip(mesh.Paint(asphalt), near, far, lineWidth - edge, edge - lineWidth);
        Strip(mesh.Paint(white), near, far, -edge, lineWidth - edge);
        Strip(mesh, near, far, edge - lineWidth, edge);
        mesh.Paint(!IsTight(near) ? asphalt : index % 2 == 0 ? red : white);
        Strip(mesh, near, far, -edge - kerbWidth, -edge);
        Strip(mesh, near, far, edge, edge + kerbWidth);
        Verges(grass, near, far);
    }
    AddSurface("Circuit road", mesh);
    MapGround(*AddSurface("Circuit lawn", grass), {Ground::Grass});
}

Ref<Trevant::AI::VehicleAIZone> AddZone(VehicleAIPath& path, AIZoneType type, const ZoneSite& site) {
    const auto zone = path.AddAIZone(site.center, type);
    PlaceZone(zone->Transform(), site);
    return zone;
}

/// A follower sees a bend only a few metres before it, so each tight one has a brake zone on the way in.
void AddBrakeZones(VehicleAIPath& path) {
    const float gravity = host::Physics::Gravity().Magnitude();
    for (const BezierCurve& curve : path.BezierCurves()) {
        const CurvePoint apex = curve.GetPoint(0.5f);
        if (!IsTight(apex))
            continue;
        const CurvePoint entry = curve.GetPoint(0);
        const ZoneSite site{entry.position - entry.forward * (brakeZoneLength / 2), entry.forward,
                            roadWidth + 2 * kerbWidth, brakeZoneLength};
        AddZone(path, AIZoneType::Brake, site)
            ->SetBrakeSpeedTarget(apex.TargetVelocity(bendFriction, gravity) * Utility::speedPerVelocity);
        MarkZone(site, "BRAKE", red);
    }
}

void AddShowZones(VehicleAIPath& path) {
    const ZoneSite nitrous{{startX, roadLevel, startZ + 40}, Vector3::forward, roadWidth + 2 * kerbWidth, 30};
    AddZone(path, AIZoneType::NOS, nitrous);
    MarkZone(nitrous, "NOS", Rgb(0x1F6FD6));

    // A touch of the handbrake on the way into the hairpin: any more would spin the cars.
    const ZoneSite handbrake{{410, roadLevel, -3}, Vector3::back, roadWidth + 2 * kerbWidth, 3};
    AddZone(path, AIZoneType::Handbrake, handbrake)->SetBrakingIntensity(0.2f);
    MarkZone(handbrake, "DRIFT", Rgb(0x1E9E57));
}

void AddRacers(Ref<VehicleAIPath> path) {
    Vector3 slot{startX - 3, roadLevel, startZ};
    int number = 0;
    for (const Racer& racer : racers) {
        const auto vehicle = SpawnVehicle(racer.vehicle, slot);
        slot = {2 * startX - slot.x, slot.y, slot.z - 12};
        if (!vehicle)
            continue;
        vehicle->Owner().SetName(fmt::format("AI {}", ++number));
        const auto driver = FollowPath(*vehicle, path, racer.speedLimit);
        driver->SetAILayerName("Racers");
        driver->targetSpeedMultiplier = racer.bendPace;
        // It brakes for what is in its way, and goes round a car that stands there; the rays need only keep it off
        // the cars beside it, and not take the wheel from a car that it follows.
        driver->queuePatience = racerPatience;
        driver->sensorsIntensityPower = 5;
        // The rise would pass for a wall.
        driver->obstaclesLayerMask = host::LayerMask::Of(Trevant::Toolkit::Settings()->vehiclesLayer);
        driver->waitsFor = driver->obstaclesLayerMask;
    }
}

} // namespace

void BuildCircuit() {
    host::Assemble([] {
        const auto path = MakeLoopedPath("Circuit", Corners(), roadWidth, Ribbon::Shown);
        BuildRoad(*path);
        AddBrakeZones(*path);
        AddShowZones(*path);
        AddRacers(path);
    });
}

} // namespace content
