#include "city/generator/CityGenerator.h"
#include "content/city/Greens.h"
#include "content/city/GroundBuilder.h"
#include "content/city/StreetKit.h"
#include "content/city/Tiles.h"
#include "host/math/Random.h"

namespace content {

using namespace host;

namespace {

constexpr float runIn = 5.0f;         // m of straight road at either end, which meets the next tile squarely
constexpr float curveStep = 15.0f;    // m; short enough that no car is placed on a curve
constexpr float straightStep = 25.0f; // m

Course Start() {
    return Course({}, 180);
}

int SegmentsOf(float radius, float degrees) {
    return CeilToInt(radius * std::abs(degrees) * degreesToRadians / curveStep);
}

Course StraightRoad(float length) {
    return Start().Straight(length, RoundToInt(length / straightStep));
}

/// A quarter turn that ends `size` ahead and as far to the side, which is 1 for the right and -1 for the left.
Course TurningRoad(float size, float side) {
    const float radius = size - runIn;
    return Start().Straight(runIn).Turn(radius, side * 90, SegmentsOf(radius, 90)).Straight(runIn);
}

/// Two opposite arcs that end 400 m ahead and 100 m to the side.
Course BendingRoad(float side) {
    constexpr float ahead = 400.0f - 2 * runIn;
    const float angle = 2 * std::atan(100.0f / ahead);
    const float radius = ahead / (2 * std::sin(angle));
    const float degrees = side * angle * radiansToDegrees;
    const int segments = SegmentsOf(radius, degrees);
    return Start().Straight(runIn).Turn(radius, degrees, segments).Turn(radius, -degrees, segments).Straight(runIn);
}

/// One side of a valley that widens and rolls between the tile's ends, where it matches that of the ring's exit.
Countryside ValleySide(const Course& road) {
    constexpr float waveLength = 170.0f; // m
    Countryside land{.section = {{shoulderEdge, 0},
                                 {valleyFloor, 0},
                                 {(valleyFloor + valleyEdge) / 2, hillHeight / 2},
                                 {valleyEdge, hillHeight}}};
    const float phase = Random::Range(0.0f, 2 * pi);
    const float widening = Min(road.Length() / 400.0f, 1.0f);
    for (const Course::Station& station : road.Stations()) {
        const float freedom = std::sin(pi * station.distance / road.Length());
        land.rise.push_back(1.0f + 0.4f * freedom * std::sin(phase + 2 * pi * station.distance / waveLength));
        land.spread.push_back(1.0f + widening * freedom);
    }
    return land;
}

Rect AreaAround(const Course& road) {
    Vector2 min, max;
    for (const Course::Station& station : road.Stations()) {
        min = Min(min, {station.position.x, station.position.z});
        max = Max(max, {station.position.x, station.position.z});
    }
    return Rect::FromMinMax(min - Vector2::one * valleyEdge, max + Vector2::one * valleyEdge);
}

Ref<SceneObject> MakeRoadTile(const Course& road, const StreetMaterials& materials) {
    const Ref<SceneObject> tile = MakeCountryRoad(road, materials);
    AddRoadBed(*tile, AreaAround(road));
    for (const Course& side : {road, road.Reversed()})
        MakeCountryside(side, ValleySide(side), materials)->Transform().SetParent(tile->Transform());

    std::vector<float> waypoints;
    for (const Course::Station& station : road.Stations())
        waypoints.push_back(station.distance);
    AddLanes(*tile, road, waypoints);
    return tile;
}

} // namespace

void AddRoadTiles(Carvik::CityGenerator& generator, StreetKit& kit) {
    const auto add = [&](Carvik::CityGenerator::Templates& templates, const Course& road) {
        templates.push_back(MakeRoadTile(road, kit.Materials()));
    };
    constexpr float left = -1.0f;
    constexpr float right = 1.0f;
    add(generator.forward50, StraightRoad(50));
    add(generator.forward100, StraightRoad(100));
    add(generator.forward300, StraightRoad(300));
    add(generator.forward400, StraightRoad(400));
    add(generator.forwardLeft400, BendingRoad(left));
    add(generator.forwardRight400, BendingRoad(right));
    add(generator.left200, TurningRoad(200, left));
    add(generator.right200, TurningRoad(200, right));
    add(generator.left300, TurningRoad(300, left));
    add(generator.right300, TurningRoad(300, right));
}

} // namespace content
