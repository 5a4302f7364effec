/*
 * Checks the generated city on two levels. The first fixture gives the generator templates that
 * are bare names, so a test can read a layout from the order, names and transforms of the children
 * of cityMaker. The second uses the real templates and treats the lanes as a graph, walked from
 * one side of a lane set to the next, and as lines in space that are cast against the colliders.
 * Lanes have to be linked after a city is generated, so the lane tests call DeffineDirection or
 * UpdateAllWayPoints before they look at them.
 */
#include "city/generator/CityGenerator.h"
#include "city/traffic/CarvikWaypointsContainer.h"
#include "city/traffic/TrafficSystem.h"
#include "content/city/City.h"
#include "content/scenes/Scenes.h"
#include "host/math/Random.h"
#include "host/physics/Physics.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <map>
#include <set>

using namespace host;
using Carvik::CarvikWaypointsContainer;
using Carvik::CityGenerator;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A generator of tiles that are nothing but a name.
class StreetLayoutTest : public WorldTest {
protected:
    // Six names are just enough for a city without repeats: size 4 has twelve sample points below,
    // and a plain tile covers two of them.
    StreetLayoutTest() {
        CityGenerator& g = *generator;
        for (const char* name : {"A", "B", "C", "D", "E", "F"})
            g.largeBlocks.push_back(SceneObject::CreateTemplate(name));
        g.bigLargeBlocks = Named("Big");
        g.miniBorder = g.smallBorder = g.mediumBorder = g.largeBorder = Named("Ring");
        g.miniBorderFlat = g.smallBorderFlat = Named("Flat");
        g.miniBorderWithExitOfCity = g.smallBorderWithExitOfCity = Named("Exit");
        // The marker is a child of the ring template, so copies of the ring bring it along. Its
        // half turn makes its forward point south, out of the city.
        SceneObject::Create("ExitCity", g.miniBorderWithExitOfCity[0]->Transform())
            ->Transform()
            .SetLocalPositionAndRotation({0, 0, -316}, Quaternion::Euler(0, 180, 0));
    }

    // With a single entry in the list, a random choice has only one possible result.
    static CityGenerator::Templates Named(const char* name) { return {SceneObject::CreateTemplate(name)}; }

    // Reads cityMaker afresh, so a list fetched before another GenerateCity call describes the
    // former city. The order matters to the tests: the blocks of a city come first and its ring
    // last, followed by those of a satellite.
    std::vector<Ref<Transform>> Tiles() const { return generator->cityMaker->Transform().Children(); }

    Ref<CityGenerator> generator = Make<CityGenerator>();
};

// The layout is drawn at random, so each size is built forty times to meet its variants.
TEST_F(StreetLayoutTest, EveryVariantCoversItsRectangleOnceWithDifferentTiles) {
    struct Size {
        int size, halfWidth, north;
        float distCenter;
    };
    for (const auto& [size, halfWidth, north, distCenter] :
         {Size{1, 300, 150, 150}, {2, 300, 450, 200}, {3, 600, 450, 300}, {4, 600, 750, 350}}) {
        for (int repeat = 0; repeat < 40; ++repeat) {
            generator->GenerateCity(size, false, false);
            std::vector<Ref<Transform>> tiles = Tiles();
            ASSERT_EQ(tiles.back()->Name(), "Ring");
            tiles.pop_back();

            // Samples the middles of 300 by 300 cells. Size 1 gives x = -150 and 150 with z = 0,
            // so two points; size 4 gives four columns and three rows.
            for (float x = 150.0f - halfWidth; x < halfWidth; x += 300) {
                for (float z = 0; z < north; z += 300) {
                    const auto covers = [&](Ref<Transform> tile) {
                        // Measured in the tile's own axes, so a turned tile is judged by its own
                        // length and width.
                        const Vector3 point = Abs(tile->InverseTransformPoint({x, 0, z}));
                        // Along its own x a Big tile reaches twice as far as a plain one, so it
                        // can answer for four points in a row instead of two.
                        return point.x < (tile->Name() == "Big" ? 599 : 299) && point.z < 149;
                    };
                    ASSERT_EQ(std::ranges::count_if(tiles, covers), 1) << size << ": " << x << ", " << z;
                }
            }
            // Inserting a name a second time fails, which exposes a block used twice in one city.
            std::set<std::string> names;
            for (const Ref<Transform> tile : tiles)
                ASSERT_TRUE(names.insert(tile->Name()).second);
        }
        EXPECT_EQ(generator->distCenter, distCenter);
        // After forty builds a single city object is left, so each build has to remove the one
        // before it.
        EXPECT_EQ(Scene::FindAll("City-Maker").size(), 1u);
    }
}

// Size 3 needs four blocks, so one template is laid four times and the ring makes five. With no
// template only the ring remains, and the lack is reported once for the call, not once for each
// block.
TEST_F(StreetLayoutTest, TooFewTilesAreRepeatedAndNoneIsReportedOnce) {
    generator->largeBlocks.resize(1);
    generator->GenerateCity(3, false, false);
    EXPECT_EQ(Tiles().size(), 5u);

    generator->largeBlocks.clear();
    // The second call shows that the report comes again with each call.
    for (int call = 0; call < 2; ++call) {
        generator->GenerateCity(3, false, false);
        EXPECT_EQ(Tiles().size(), 1u);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("largeBlocks")));
    }
}

TEST_F(StreetLayoutTest, UnknownSizeLeavesTheCityAlone) {
    generator->GenerateCity(1, false, false);
    // Tells a city that was kept from one that was rebuilt: the reference would test false once
    // its object was destroyed.
    const Ref<SceneObject> city = generator->cityMaker;
    generator->GenerateCity(5, true, false);
    EXPECT_TRUE(city);
    EXPECT_EQ(Tiles().size(), 2u);
}

// An empty list of exit rings falls back to the flat ring without a message. Exit rings that lack
// the ExitCity marker do get used, but each of the three requests for a satellite then logs one
// message and adds no tiles, leaving two blocks and a ring.
TEST_F(StreetLayoutTest, NoSatelliteIsBuiltWithoutAnExit) {
    generator->smallBorderWithExitOfCity.clear();
    generator->GenerateCity(2, true, true);
    EXPECT_EQ(Tiles().back()->Name(), "Flat");
    EXPECT_THAT(TakeInfos(), ElementsAre());

    generator->smallBorderWithExitOfCity = Named("Unmarked");
    generator->GenerateCity(2, true, false);
    EXPECT_FALSE(generator->GenerateStreetsVerySmall(false, true, true, 0, 0));
    EXPECT_FALSE(generator->GenerateStreetsSmall(false, true, true));
    EXPECT_EQ(Tiles().size(), 3u);
    EXPECT_EQ(TakeInfos(), std::vector<std::string>(3, "ExitCity gameobject not found"));
}

// The first call lays one block and a ring (children 0 and 1), the second two satellite blocks and
// their ring (2 to 4). The satellite is turned round, so its blocks extend south of its ring:
// their centre is 150 further on, at -1832 - 150 = -1982. distCenter keeps the value of the main
// city.
TEST_F(StreetLayoutTest, SmallSatelliteLiesTurnedBeyondTheExit) {
    EXPECT_TRUE(generator->GenerateStreetsVerySmall(false, true, false, 0, 0));
    EXPECT_FALSE(generator->GenerateStreetsSmall(false, false, true));

    const std::vector<Ref<Transform>> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(tiles[4]->Position(), (Vector3{0, 0, -1832}));
    EXPECT_EQ((tiles[2]->Position() + tiles[3]->Position()) / 2, (Vector3{0, 0, -1982}));
    EXPECT_EQ(tiles[4]->Forward(), Vector3::back);
    EXPECT_EQ(generator->distCenter, 150);
}

/// The generator with the game's own templates.
class CityStreetsTest : public WorldTest {
protected:
    // The member initialisers run before this body, so traffic already exists here, while the
    // generator has to wait for Prepare. The disabled system still links lanes when asked.
    CityStreetsTest() {
        content::Prepare();
        generator = content::AddCityGenerator();
        traffic->SetEnabled(false);
    }

    /// Every side of every lane set can be reached from any one.
    void ExpectOneNetwork() {
        using Side = std::pair<CarvikWaypointsContainer*, int>;
        const auto laneSets = Scene::FindComponents<CarvikWaypointsContainer>();
        // A depth-first walk along the links, starting from side 1 of the first lane set. It needs
        // at least one set in the scene.
        std::vector<Side> pending{{laneSets.front().Get(), 1}};
        std::set<Side> reached;
        while (!pending.empty()) {
            const auto [lanes, side] = pending.back();
            pending.pop_back();
            ASSERT_FALSE(lanes->bloked);
            // A side can be queued by several neighbours; skipping those already reached ends the
            // walk on a network full of loops.
            if (!reached.emplace(lanes, side).second)
                continue;
            // The two lists run in parallel: entry i of the second is the side on which way i is
            // entered.
            const auto& ways = side == 0 ? lanes->nextWay0 : lanes->nextWay1;
            const auto& sides = side == 0 ? lanes->nextWaySide0 : lanes->nextWaySide1;
            ASSERT_LE(ways.size(), 3u);
            for (std::size_t i = 0; i < ways.size(); ++i)
                pending.emplace_back(ways[i].Get(), sides[i]);
        }
        // Each set counts twice, once for each side, so ten sets need twenty reached sides.
        EXPECT_EQ(reached.size(), 2 * laneSets.size());
    }

    Ref<CityGenerator> generator;
    Ref<Carvik::TrafficSystem> traffic = Make<Carvik::TrafficSystem>();
};

TEST_F(CityStreetsTest, LanesJoinUpInEverySizeUnderBothHands) {
    for (int size = 1; size <= 4; ++size) {
        // Even sizes ask for a satellite too. One city serves both hands, because DeffineDirection
        // links its lanes again.
        generator->GenerateCity(size, size % 2 == 0, size == 3);
        for (const int hand : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", hand " << hand);
            traffic->DeffineDirection(hand);
            ExpectOneNetwork();
        }
    }
}

TEST_F(CityStreetsTest, EveryRouteJoinsTheSatelliteToTheCity) {
    // Building a city for each try would take seconds, so the draws of its block, ring and route are rehearsed.
    std::map<int, int> seedOfDraw;
    // The draws must come in the same order and number as in GenerateCity(1, true, false): block,
    // ring, then route. An extra draw in the generator would make these seeds stand for other
    // routes.
    for (int seed = 0; seed < 200; ++seed) {
        Random::Seed(seed);
        for (const auto* templates : {&generator->largeBlocks, &generator->miniBorderWithExitOfCity})
            Random::Range(0, static_cast<int>(templates->size()));
        // A later seed replaces an earlier one with the same draw, so at most ten cities are built
        // instead of 200.
        seedOfDraw[ToInt(Random::Range(1.0f, 10.0f))] = seed;
    }

    std::set<int> routes;
    for (const auto& [draw, seed] : seedOfDraw) {
        SCOPED_TRACE(draw);
        Random::Seed(seed);
        generator->GenerateCity(1, true, false);
        // Child 2 is the first satellite tile, after the block and ring of the city. Its rounded x
        // serves as the mark of the route.
        routes.insert(RoundToInt(generator->cityMaker->Transform().Child(2).Position().x));
        traffic->UpdateAllWayPoints();
        ExpectOneNetwork();
    }
    EXPECT_EQ(routes.size(), 8u);
}

TEST_F(CityStreetsTest, LanesLieOnClearLevelRoad) {
    generator->GenerateCity(2, true, false);
    generator->GenerateAllBuildings(true, 100);
    // Stops stand across the lanes and could otherwise be what the casts along them hit.
    for (const Ref<SceneObject> stop : Scene::FindAll("Stop"))
        stop->SetActive(false);
    traffic->UpdateAllWayPoints();

    for (const auto& lanes : Scene::FindComponents<CarvikWaypointsContainer>()) {
        for (const int side : {0, 1}) {
            // GetTotalNodes is the index of the last node, so node + 1 stays in range.
            for (int node = 0; node < lanes->GetTotalNodes(); ++node) {
                const Vector3 from = lanes->Node(side, node, 0) + Vector3::up * 0.05f;
                const Vector3 to = lanes->Node(side, node + 1, 0) + Vector3::up * 0.05f;
                const Vector3 middle = (from + to) / 2;
                ASSERT_FALSE(Physics::Linecast(from, to)) << from.x << ", " << from.z;
                // The cast starts 5 cm above the lane and ends 1 cm below it, so the road may sink
                // at most 1 cm under the line between two nodes.
                ASSERT_TRUE(Physics::Linecast(middle, middle + Vector3::down * 0.06f)) << from.x << ", " << from.z;
            }
        }
    }
}

} // namespace
