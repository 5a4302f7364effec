#include "city/generator/CityGenerator.h"
#include "content/city/Greens.h"
#include "content/city/GroundBuilder.h"
#include "content/city/StreetKit.h"
#include "content/city/StreetMeasures.h"
#include "content/city/Tiles.h"
#include "content/meshes/Models.h"
#include "host/math/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

// Each side of a ring is built in a frame of its own: x runs along the edge of the blocks, and z points outwards.

namespace content {

using namespace host;
using namespace street;

namespace {

enum class RingKind { Hilly, Flat, WithExit };

constexpr float roadLine = pitch / 2; // m from the blocks to the middle of the ring road
constexpr float cornerRadius = 20.0f; // m
constexpr int cornerSegments = 6;

constexpr float meadowWidth = 60.0f; // m from the road to the foot of the hills

/// A meadow, and then hills that hide the end of the world. Their height is the same wherever two pieces meet.
Countryside Hills(const Course& road, bool isFlat) {
    Countryside land{.section = {{buildingLine, 0},
                                 {meadowWidth, 0},
                                 {78, hillHeight * 0.25f},
                                 {98, hillHeight * 0.8f},
                                 {countryDepth, hillHeight}}};
    const float swell = Random::Range(-0.4f, 1.1f);
    for (const Course::Station& station : road.Stations()) {
        const float share = std::sin(pi * station.distance / road.Length());
        land.rise.push_back(isFlat ? 0.0f : 1.0f + swell * share * share);
    }
    return land;
}

/// Leaves the meadow bare of trees between those stations, for a scene that paves it.
void ClearMeadow(Countryside& land, std::size_t from, std::size_t to) {
    land.treeLine.resize(land.rise.size());
    for (std::size_t i = from; i < to; ++i)
        land.treeLine.at(i) = std::max(land.treeLine[i], meadowWidth);
}

constexpr std::size_t wooded = std::numeric_limits<std::size_t>::max(); // a meadow with trees at every station

/// The meadow is bare of trees from the station `clearFrom` on.
void AddHills(SceneObject& side, StreetKit& kit, const char* shape, const Course& road, Vector3 origin, RingKind kind,
              std::size_t clearFrom = wooded) {
    constexpr int variantCount = 5;
    const bool isFlat = kind == RingKind::Flat;
    const std::string cleared = clearFrom == wooded ? "wooded" : fmt::format("clear from {}", clearFrom);
    kit.Add(
        side, fmt::format("hills {} {} {} {}", shape, isFlat, cleared, Random::Range(0, variantCount)),
        [&](const StreetMaterials& materials) {
            Countryside land = Hills(road, isFlat);
            if (clearFrom != wooded)
                ClearMeadow(land, clearFrom, land.rise.size());
            return MakeCountryside(road, land, materials);
        },
        origin);
}

/// The country of a corner past which a meadow runs on: level and far wider across the turn, so that whatever runs
/// along the meadow runs out onto open grass with a wood only along its far edge, and rising to the hills again
/// towards either end, where it meets the next pieces at their heights.
Countryside Overrun(const Course& road) {
    // For each station, from the last crossing of the side with the meadow round to the first of the next: a factor
    // on the hills' height, one on how far the land reaches, and whether it is clear of trees but for the wood. The
    // meadow is bare as far as the turn's middle.
    constexpr struct {
        float rise, reach;
        bool isClear;
    } stations[] = {
        {1, 1, false},    {1, 1, false},     {1, 1, false}, {1, 1, false}, {1, 1, false}, // along the meadow,
        {1, 1, false},    {0.5f, 1, false},                                               // round the turn
        {0, 1.5f, true},  {0, 3, true},      {0, 9, true},  {0, 9, true},  {0, 1, true},  // and out over the grass
        {0.5f, 1, false}, {0.85f, 1, false}, {1, 1, false}};                              // along the next side
    constexpr std::size_t meadowStations = 7;
    Countryside land = Hills(road, false);
    const float woodEdge = land.section.end()[-2].x; // where the last band of the section begins
    for (std::size_t i = 0; i < std::size(stations); ++i) {
        land.rise.at(i) *= stations[i].rise;
        land.spread.push_back(stations[i].reach);
        land.treeLine.push_back(stations[i].isClear ? woodEdge : 0.0f);
    }
    ClearMeadow(land, 0, meadowStations);
    return land;
}

/// From the last crossing of one side to the first of the next, about the corner of the blocks. With `runsOn`, the
/// meadow beyond the first side runs on past the corner; with `meadowAhead`, the next side's meadow is bare of trees
/// from the middle of the turn on, as that side's is.
void AddCorner(SceneObject& side, StreetKit& kit, Vector3 corner, RingKind kind, bool runsOn, bool meadowAhead) {
    const auto courseFrom = [](float start, int legSegments) {
        const float leg = pitch - cornerRadius - start;
        return Course({start - roadLine, 0.0f, roadLine}, 90)
            .Straight(leg, legSegments)
            .Turn(cornerRadius, 90, cornerSegments)
            .Straight(leg, legSegments);
    };

    const Course paved = courseFrom(buildingLine, 1);
    kit.Add(side, "corner green", std::bind_front(MakeCornerGreen, paved), corner);
    const Ref<SceneObject> street =
        kit.Add(side, "corner", std::bind_front(MakeStreet, paved, StreetStyle::Avenue), corner);
    const Course country = courseFrom(0.0f, 4);
    if (runsOn)
        kit.Add(
            side, "overrun",
            [&](const StreetMaterials& materials) { return MakeCountryside(country, Overrun(country), materials); },
            corner);
    else
        AddHills(side, kit, "corner", country, corner, kind, meadowAhead ? country.Stations().size() / 2 : wooded);

    // The long segments, on which cars appear, have a short straight one on either side.
    constexpr float settling = 10.0f; // m
    const Course driven = courseFrom(laneEnd, 1);
    const float leg = driven.Stations()[1].distance;
    std::vector<float> waypoints{settling, leg - settling, driven.Length() - leg + settling,
                                 driven.Length() - settling};
    for (const Course::Station& station : driven.Stations())
        waypoints.push_back(station.distance);
    std::ranges::sort(waypoints);
    AddLanes(*street, driven, waypoints);
}

/// The hills to either side of the exit, which fall away to its pavements.
void AddValley(SceneObject& side, StreetKit& kit) {
    const Course west = Course({-valleyEdge, 0.0f, roadLine}, 90)
                            .Straight(valleyEdge - valleyFloor)
                            .Straight(valleyFloor - buildingLine);
    const Course east = Course({buildingLine, 0.0f, roadLine}, 90)
                            .Straight(valleyFloor - buildingLine)
                            .Straight(valleyEdge - valleyFloor);
    Countryside land = Hills(west, false);
    land.rise = {1, 0, 0};
    kit.Add(side, "valley west", std::bind_front(MakeCountryside, west, land), {});
    land.rise = {0, 0, 1};
    kit.Add(side, "valley east", std::bind_front(MakeCountryside, east, land), {});
}

/// Takes the place of the street across the middle of a side.
void AddExit(SceneObject& side, StreetKit& kit) {
    const Vector3 crossing{0.0f, 0.0f, roadLine};
    kit.AddCrossing(side, CrossingShape::Tee, crossing, 180);
    kit.AddStreet(side, crossing, 90, pitch / 2, StreetStyle::Shopping);
    kit.AddStreet(side, crossing, 270, pitch / 2, StreetStyle::Shopping);
    kit.AddStreetToEdge(side, crossing, 0, countryDepth, StreetStyle::Avenue);
    AddValley(side, kit);
    AddObject("ExitCity", side.Transform(), crossing + Vector3::forward * countryDepth);
}

/// What a side of a ring has beyond its road: the country alone, an exit in its middle, or a way out onto the meadow
/// from each of its crossings, for a scene to pave.
enum class SideKind { Closed, WithExit, OpenToMeadow };

/// With `meadowAhead`, the next side opens onto the meadow.
void AddSide(SceneObject& ring, StreetKit& kit, Vector3 middle, float yaw, float length, RingKind kind,
             SideKind sideKind = SideKind::Closed, bool meadowAhead = false) {
    SceneObject& side = *AddObject("Side", ring.Transform(), middle, {0.0f, yaw, 0.0f});
    constexpr float depth = roadLine + countryDepth;
    AddRoadBed(side, {-length / 2, 0.0f, length + depth, depth});

    const int crossingCount = RoundToInt(length / pitch);
    for (int index = 0; index < crossingCount; ++index) {
        const Vector3 crossing{(index + 0.5f) * pitch - length / 2, 0.0f, roadLine};
        kit.AddCrossing(side, sideKind == SideKind::OpenToMeadow ? CrossingShape::SideRoad : CrossingShape::Tee,
                        crossing);
        kit.AddStreetToEdge(side, crossing, 180, roadLine, StreetStyle::Shopping);
        if (index == crossingCount - 1)
            break;

        kit.AddRowLot(side, crossing + Vector3{pitch / 2, 0.0f, -buildingLine}, 180);
        if (sideKind == SideKind::WithExit && index + 1 == crossingCount / 2) {
            AddExit(side, kit);
            continue;
        }
        kit.AddStreet(side, crossing, 90, pitch, index % 3 == 1 ? StreetStyle::BusRoute : StreetStyle::Avenue);
        AddHills(side, kit, "straight", Course({}, 90).Straight(pitch, 4), crossing, kind,
                 sideKind == SideKind::OpenToMeadow ? 0 : wooded);
    }
    AddCorner(side, kit, {length / 2, 0.0f, 0.0f}, kind, sideKind == SideKind::OpenToMeadow, meadowAhead);
}

/// Round blocks that cover an area, whose y is z. The exit is in the south.
Ref<SceneObject> MakeRing(StreetKit& kit, const Rect& blocks, RingKind kind, bool opensNorth = false) {
    const Ref<SceneObject> ring = SceneObject::CreateTemplate("Ring");
    const Vector2 center = blocks.Center();
    AddSide(*ring, kit, {center.x, 0.0f, blocks.Max().y}, 0, blocks.width, kind,
            opensNorth ? SideKind::OpenToMeadow : SideKind::Closed);
    AddSide(*ring, kit, {blocks.Max().x, 0.0f, center.y}, 90, blocks.height, kind);
    AddSide(*ring, kit, {center.x, 0.0f, blocks.y}, 180, blocks.width, kind,
            kind == RingKind::WithExit ? SideKind::WithExit : SideKind::Closed);
    AddSide(*ring, kit, {blocks.x, 0.0f, center.y}, 270, blocks.height, kind, SideKind::Closed, opensNorth);
    return ring;
}

} // namespace

void AddRings(Carvik::CityGenerator& generator, StreetKit& kit, bool opensNorth) {
    using Templates = Carvik::CityGenerator::Templates;
    bool isSmallest = true;
    const auto add = [&](const Rect& blocks, Templates& hilly, Templates& flat, Templates& withExit) {
        hilly.push_back(MakeRing(kit, blocks, RingKind::Hilly, std::exchange(isSmallest, false) && opensNorth));
        flat.push_back(MakeRing(kit, blocks, RingKind::Flat));
        withExit.push_back(MakeRing(kit, blocks, RingKind::WithExit));
    };
    add({-300, -150, 600, 300}, generator.miniBorder, generator.miniBorderFlat, generator.miniBorderWithExitOfCity);
    add({-300, -150, 600, 600}, generator.smallBorder, generator.smallBorderFlat, generator.smallBorderWithExitOfCity);
    add({-600, -150, 1200, 600}, generator.mediumBorder, generator.mediumBorderFlat,
        generator.mediumBorderWithExitOfCity);
    add({-600, -150, 1200, 900}, generator.largeBorder, generator.largeBorderFlat, generator.largeBorderWithExitOfCity);
}

} // namespace content
