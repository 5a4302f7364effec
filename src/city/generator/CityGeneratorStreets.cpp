/*
 * Builds the streets of a city: block tiles that together fill a rectangle, a ring around them
 * and, on request, a road to a small satellite town. A StreetLayout does the placing for one
 * operation; its constructor either replaces the old city or, for a satellite, keeps it. The four
 * layouts differ in their slots, rings and downtown radius. GenerateCity picks one by size and
 * adds the satellite only if the layout reports an exit. Tiles become children of `cityMaker`, so
 * clearing the city removes them together.
 */
#include "city/generator/CityGenerator.h"
#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/scene/Templates.h"
#include "host/system/Console.h"

namespace Carvik {

using namespace host;

// An array together with its name, for the error that an empty one gets.
#define NAMED(array)                                                                                                   \
    Tiles {                                                                                                            \
        &CityGenerator::array, #array                                                                                  \
    }

namespace {

// Holds a pointer to a member rather than to an array, so the tables below can be constants that
// serve any generator.
struct Tiles {
    CityGenerator::Templates CityGenerator::*array;
    std::string_view name;
};

struct Rings {
    Tiles plain, flat, withExit;
};

/// The place of one block tile.
struct Slot {
    // Metres from the middle of the first block tile, and degrees.
    float x, z, yaw;
    bool isBig = false;
};

using Slots = std::vector<Slot>;

/// A road tile, so far ahead of the exit and to its right.
struct Road {
    Tiles tiles;
    // Metres along the exit's forward and right axes; the yaw is used as it stands and is not
    // added to the exit's own.
    float ahead, aside, yaw;
};

/// Where the satellite lies from the exit, and the road that leads there.
struct Route {
    // Metres along the world's axes, unlike the offsets of the roads. The two agree when the exit
    // faces the world's -z.
    float x, z;
    Road roads[3];
};

constexpr Rings miniRings{NAMED(miniBorder), NAMED(miniBorderFlat), NAMED(miniBorderWithExitOfCity)};
constexpr Rings smallRings{NAMED(smallBorder), NAMED(smallBorderFlat), NAMED(smallBorderWithExitOfCity)};
constexpr Rings mediumRings{NAMED(mediumBorder), NAMED(mediumBorderFlat), NAMED(mediumBorderWithExitOfCity)};
constexpr Rings largeRings{NAMED(largeBorder), NAMED(largeBorderFlat), NAMED(largeBorderWithExitOfCity)};

constexpr Tiles blocks = NAMED(largeBlocks);
constexpr Tiles bigBlocks = NAMED(bigLargeBlocks);
constexpr Tiles straight = NAMED(forward400);
constexpr Tiles bendLeft = NAMED(forwardLeft400);
constexpr Tiles bendRight = NAMED(forwardRight400);
constexpr Tiles turnLeft = NAMED(left300);
constexpr Tiles turnRight = NAMED(right300);

#undef NAMED

// Both plans cover the same square, x from -300 to 300 and z from -150 to 450, so the same ring
// closes either. Two tiles of 600 by 300 lie one behind the other, or stand side by side when
// turned by 90 degrees.
Slots DrawSmallSlots() {
    if (Random::Range(0.0f, 6.0f) < 3.0f)
        return {{0, 0, 0}, {0, 300, 0}};
    return {{-150, 150, 90}, {150, 150, 90}};
}

// Every plan covers x from -600 to 600 and z from -150 to 450. A new plan must do so too, or the
// ring will not fit. The first and last plans each have two chances in six, the others one.
Slots DrawMediumSlots() {
    const float variant = Random::Range(0.0f, 6.0f);
    if (variant < 2.0f)
        return {{0, 0, 0}, {0, 300, 0}, {450, 150, 90}, {-450, 150, 90}};
    if (variant < 3.0f)
        return {{-450, 150, 90}, {-150, 150, 90}, {150, 150, 90}, {450, 150, 90}};
    if (variant < 4.0f)
        return {{-450, 150, 90}, {-150, 150, 90}, {300, 0, 0}, {300, 300, 0}};
    return {{450, 150, 90}, {150, 150, 90}, {-300, 0, 0}, {-300, 300, 0}};
}

// Every plan covers x from -600 to 600 and z from -150 to 750. The third is the only one with a
// big tile, which fills the whole strip from z = 150 to 450. The chances are 3, 1, 1 and 2 in
// seven.
Slots DrawBigSlots() {
    const float variant = Random::Range(0.0f, 7.0f);
    if (variant < 3.0f)
        return {{0, 0, 0}, {0, 300, 0}, {450, 150, 90}, {-450, 150, 90}, {-300, 600, 0}, {300, 600, 0}};
    if (variant < 4.0f)
        return {{-300, 300, 0}, {-300, 0, 0}, {150, 150, 90}, {450, 150, 90}, {-300, 600, 0}, {300, 600, 0}};
    if (variant < 5.0f)
        return {{-300, 0, 0}, {300, 0, 0}, {-300, 600, 0}, {300, 600, 0}, {0, 300, 0, true}};
    return {{-450, 150, 90}, {300, 0, 0}, {-150, 150, 90}, {450, 450, 90}, {-300, 600, 0}, {150, 450, 90}};
}

// In each route the satellite lies 316 m beyond the end of the road. A bend leads 400 m ahead and
// 100 m aside, a turn 300 m both ways. In case 2 the last bend starts at 600 ahead and 600 aside
// and ends at 1000 and 700, which gives z = -1316 and x = -700. Changing a tile means changing x
// and z with it. Numbers without a case, such as 1 and 9, take the default route.
Route DrawRoute() {
    switch (ToInt(Random::Range(1.0f, 10.0f))) {
    case 2:
        return {-700, -1316, {{turnRight, 0, 0, 0}, {turnLeft, 300, 300, 90}, {bendRight, 600, 600, 0}}};
    case 3:
        return {500, -1316, {{turnLeft, 0, 0, 0}, {turnRight, 300, -300, 270}, {bendRight, 600, -600, 0}}};
    case 4:
        return {700, -1316, {{turnLeft, 0, 0, 0}, {turnRight, 300, -300, 270}, {bendLeft, 600, -600, 0}}};
    case 5:
        return {-100, -1516, {{bendRight, 0, 0, 0}, {bendRight, 400, 100, 0}, {bendLeft, 800, 200, 0}}};
    case 6:
        return {200, -1516, {{straight, 0, 0, 0}, {bendLeft, 400, 0, 0}, {bendLeft, 800, -100, 0}}};
    case 7:
        return {-300, -1516, {{bendRight, 0, 0, 0}, {bendRight, 400, 100, 0}, {bendRight, 800, 200, 0}}};
    case 8:
        return {0, -1516, {{straight, 0, 0, 0}, {straight, 400, 0, 0}, {straight, 800, 0, 0}}};
    default:
        return {-500, -1316, {{turnRight, 0, 0, 0}, {turnLeft, 300, 300, 90}, {bendLeft, 600, 600, 0}}};
    }
}

/// Prefers a tile that is still free, but takes a used one rather than search for ever.
int DrawFreeTile(std::vector<bool>& used) {
    constexpr int mostDraws = 100;
    const int count = static_cast<int>(used.size());
    int index = Random::Range(0, count);
    for (int draws = 1; draws < mostDraws && used[index]; ++draws)
        index = Random::Range(0, count);
    used[index] = true;
    return index;
}

} // namespace

/// Lays tiles for the length of one operation, either in a new city or as a satellite of the one that is there.
class CityGenerator::StreetLayout {
public:
    // A satellite asked for when there is no city becomes a new city. `isSatellite` is settled
    // before the old city is destroyed, and a true satellite leaves `distCenter` as it was.
    StreetLayout(CityGenerator& generator, bool asSatellite, float downtownRadius)
        : generator(generator), operation(generator), isSatellite(asSatellite && generator.cityMaker) {
        if (isSatellite)
            return;
        generator.ClearCity();
        generator.cityMaker = SceneObject::Create("City-Maker");
        generator.distCenter = downtownRadius;
    }

    /// Whether this is a satellite that a road can reach, and so lies beyond the city's exit.
    bool LiesBeyondExit(const Rings& rings) const { return isSatellite && HasExit(rings); }

    /// Reports a missing exit.
    Ref<host::Transform> FindExit() const {
        const Ref<host::Transform> exit = generator.CityExitPosition();
        if (!exit)
            Console::Info("ExitCity gameobject not found");
        return exit;
    }

    void PlaceAny(const Tiles& tiles, Vector3 position, float yaw) {
        const Templates& templates = generator.*tiles.array;
        if (generator.HasTemplates(templates, tiles.name))
            Place(*templates[Random::Range(0, static_cast<int>(templates.size()))], position, yaw);
    }

    // `turn` rotates each tile about its own middle and does not move the slots around `shift`. A
    // caller whose slots include a big one must size `_bigLargeBlocks` first, as only the flags of
    // the ordinary tiles are reset here.
    void PlaceBlocks(const Slots& slots, Vector3 shift = {}, float turn = 0.0f) {
        generator._largeBlocks.assign(generator.largeBlocks.size(), false);
        for (const Slot& slot : slots) {
            const Tiles& tiles = slot.isBig ? bigBlocks : blocks;
            const Templates& templates = generator.*tiles.array;
            std::vector<bool>& used = slot.isBig ? generator._bigLargeBlocks : generator._largeBlocks;
            if (generator.HasTemplates(templates, tiles.name))
                Place(*templates[DrawFreeTile(used)], shift + Vector3{slot.x, 0.0f, slot.z}, slot.yaw + turn);
        }
    }

    /// Whether an exit was asked for and built.
    bool PlaceRing(const Rings& rings, bool flat, bool withExit, Vector3 position = {}, float yaw = 0.0f) {
        // A satellite gets the ring with an exit even if none was asked for, since the road has to
        // enter it. The result is still false then, so no further satellite follows. Without such
        // a ring in the templates, the plain or flat one closes the city.
        if ((isSatellite || withExit) && HasExit(rings))
            PlaceAny(rings.withExit, position, yaw);
        else
            PlaceAny(flat ? rings.flat : rings.plain, position, yaw);
        return withExit && HasExit(rings);
    }

    /// The small town and the road to it.
    void PlaceSatellite() {
        // Looked up before the town is built, because the town's ring brings an "ExitCity" of its
        // own and a later search by name might return that one.
        const Ref<host::Transform> exit = FindExit();
        if (!exit)
            return;
        const Route route = DrawRoute();
        generator.GenerateStreetsVerySmall(false, false, true, route.x, route.z);
        for (const Road& road : route.roads)
            PlaceAny(road.tiles, exit->Position() + exit->Forward() * road.ahead + exit->Right() * road.aside,
                     road.yaw);
    }

private:
    bool HasExit(const Rings& rings) const { return !(generator.*rings.withExit.array).empty(); }

    void Place(const SceneObject& tile, Vector3 position, float yaw) {
        Spawn(tile, position, Quaternion::Euler(0.0f, yaw, 0.0f), generator.cityMaker->Transform());
    }

    CityGenerator& generator;
    Operation operation;
    bool isSatellite;
};

void CityGenerator::GenerateCity(int size, bool withSatteliteCity, bool borderFlat) {
    const Operation operation(*this);
    bool hasExit = false;
    switch (size) {
    case 1:
        hasExit = GenerateStreetsVerySmall(borderFlat, withSatteliteCity, false, 0.0f, 0.0f);
        break;
    case 2:
        hasExit = GenerateStreetsSmall(borderFlat, withSatteliteCity, false);
        break;
    case 3:
        hasExit = GenerateStreets(borderFlat, withSatteliteCity, false);
        break;
    case 4:
        hasExit = GenerateStreetsBig(borderFlat, withSatteliteCity, false);
        break;
    default:
        break;
    }
    if (hasExit)
        StreetLayout(*this, true, distCenter).PlaceSatellite();
    // Comes last so that the satellite's tiles are there as well.
    ApplyDayNight();
}

bool CityGenerator::GenerateStreetsVerySmall(bool borderFlat, bool withSatteliteCity, bool satteliteCity,
                                             float satteliteCityPositionX, float satteliteCityPositionZ) {
    StreetLayout layout(*this, satteliteCity, 150.0f);
    if (!layout.LiesBeyondExit(miniRings)) {
        layout.PlaceAny(blocks, {}, 0.0f);
        return layout.PlaceRing(miniRings, borderFlat, withSatteliteCity);
    }

    const Ref<host::Transform> exit = layout.FindExit();
    if (!exit)
        return false;
    // The offset is added along the world's axes, whichever way the exit faces.
    const Vector3 position = exit->Position() + Vector3{satteliteCityPositionX, 0.0f, satteliteCityPositionZ};
    layout.PlaceAny(blocks, position, 0.0f);
    return layout.PlaceRing(miniRings, borderFlat, withSatteliteCity, position, 180.0f);
}

bool CityGenerator::GenerateStreetsSmall(bool borderFlat, bool withSatteliteCity, bool satteliteCity) {
    StreetLayout layout(*this, satteliteCity, 200.0f);
    if (!layout.LiesBeyondExit(smallRings)) {
        layout.PlaceBlocks(DrawSmallSlots());
        return layout.PlaceRing(smallRings, borderFlat, withSatteliteCity);
    }

    // The ring is turned about a point 150 m off its middle, so its origin is 300 m from that of the blocks.
    constexpr Vector3 blocksFromExit{0.0f, 0.0f, -1816.0f};
    // The blocks reach from 150 m behind their origin to 450 m ahead, here from -1966 to -1366.
    // The ring, turned by 180 degrees, spans -1516 - 450 to -1516 + 150, which is the same
    // stretch.
    constexpr Vector3 ringFromExit{0.0f, 0.0f, -1516.0f};
    const Ref<host::Transform> exit = layout.FindExit();
    if (!exit)
        return false;
    layout.PlaceBlocks(DrawSmallSlots(), exit->Position() + blocksFromExit, 180.0f);
    return layout.PlaceRing(smallRings, borderFlat, withSatteliteCity, exit->Position() + ringFromExit, 180.0f);
}

bool CityGenerator::GenerateStreets(bool borderFlat, bool withSatteliteCity, bool satteliteCity) {
    StreetLayout layout(*this, satteliteCity, 300.0f);
    layout.PlaceBlocks(DrawMediumSlots());
    return layout.PlaceRing(mediumRings, borderFlat, withSatteliteCity);
}

bool CityGenerator::GenerateStreetsBig(bool borderFlat, bool withSatteliteCity, bool satteliteCity) {
    distCenter = 350.0f; // for a satellite too
    StreetLayout layout(*this, satteliteCity, distCenter);
    // Sizes the flags that PlaceBlocks indexes for a big slot.
    _bigLargeBlocks.assign(bigLargeBlocks.size(), false);
    layout.PlaceBlocks(DrawBigSlots());
    return layout.PlaceRing(largeRings, borderFlat, withSatteliteCity);
}

// The search by name finds a city that this generator holds no reference to. The destruction has
// to be immediate, since new streets follow in the same call and an old "ExitCity" could otherwise
// still be found.
void CityGenerator::ClearCity() {
    if (!cityMaker)
        cityMaker = Scene::Find("City-Maker");
    if (cityMaker)
        DestroyNow(*cityMaker);
}

Ref<Transform> CityGenerator::CityExitPosition() const {
    if (const Ref<SceneObject> exit = Scene::Find("ExitCity"))
        return exit->Transform();
    return {};
}

} // namespace Carvik
