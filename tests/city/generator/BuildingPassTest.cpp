/*
 * Tests how CityGenerator fills lots with buildings from its template arrays. The fixture makes
 * flat templates of known size and puts lots under named markers, where the lot's name gives a
 * row's length or the kind of corner. Tests either build one row or corner directly or call
 * GenerateAllBuildings, which finds the lots by their markers. They then read the scene, the log
 * and the use counters such as _SB and _EB.
 */
#include "city/generator/CityGenerator.h"
#include "content/meshes/MeshBuilder.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"
#include "support/WorldTest.h"

using namespace host;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BuildingPassTest : public WorldTest {
protected:
    BuildingPassTest() { city->withDowntownArea = false; }

    static Ref<SceneObject> Building(float width, float depth = 10, std::string name = "Building") {
        content::MeshBuilder mesh;
        // The origin is the middle of one edge: the width spreads to both sides of it, and the
        // depth runs from -depth to 0.
        mesh.Floor({-width / 2, -depth, width, depth}, 0);
        const auto building = SceneObject::CreateTemplate(std::move(name));
        MeshRenderer::AddTo(*building, mesh.Build("Floor"), {});
        return building;
    }

    /// A lot under a marker of its own.
    static Transform& Lot(std::string marker, std::string name, Vector3 position = {}) {
        Transform& parent = SceneObject::Create(std::move(marker))->Transform();
        parent.SetPosition(position);
        return SceneObject::Create(std::move(name), parent)->Transform();
    }

    Transform& Row(std::string name) {
        // The marker's name keeps the lot out of a full pass, so just the call below fills it. A
        // leading S makes it a slope row, which takes its templates from BBS.
        Transform& lot = Lot("Unmarked", std::move(name));
        city->CreateBuildingsInLine(lot.Owner(), 90, lot.Name().starts_with('S'));
        return lot;
    }

    /// The buildings follow each other from the row's start to its end.
    static void ExpectCovered(const Transform& row, float length) {
        float reached = 0;
        for (const auto& building : row.Children()) {
            const Bounds bounds = building->GetComponent<MeshRenderer>()->WorldBounds();
            // Each building has to start where the one before it ended, measured along z from the
            // row's origin, so gaps and overlaps both fail.
            EXPECT_NEAR(bounds.Min().z - row.Position().z, reached, 1e-3f);
            reached += bounds.Size().z;
        }
        EXPECT_NEAR(reached, length, 1e-3f);
    }

    // Templates are not counted: the tests expect 0 once the buildings are gone, though the arrays
    // still hold theirs.
    static int CountBuildings() { return static_cast<int>(Scene::FindComponents<MeshRenderer>().size()); }

    Ref<Carvik::CityGenerator> city = Make<Carvik::CityGenerator>();
};

TEST_F(BuildingPassTest, RowsAreStretchedOrSqueezedToTheirLength) {
    // One building of 15 is stretched to 20, as two would need 30, while two of 12 are squeezed
    // from 24 to 21. A length of 600 would take 75 buildings of 8, but a row has 50 slots, so 50
    // are stretched to 12 each.
    const struct {
        const char* name;
        float length, width;
        int count;
    } cases[] = {{"36", 36, 12, 3},        {"20", 20, 15, 1},         {"21", 21, 12, 2},
                 {"12.05", 12.05f, 12, 1}, {"S12.05", 12.05f, 12, 1}, {"12.500000001.7", 12.5f, 12, 1},
                 {"600", 600, 8, 50}};
    for (const auto& [name, length, width, count] : cases) {
        SCOPED_TRACE(name);
        city->BB = city->BBS = {Building(width)};
        const Transform& row = Row(name);
        EXPECT_EQ(row.ChildCount(), count);
        ExpectCovered(row, length);
    }
}

TEST_F(BuildingPassTest, RowStaysEmptyWhenNothingFitsOrItsNameIsNoLength) {
    city->BB = {Building(24.1f)};
    // This row stays empty without a warning; otherwise the first check in the loop would find
    // two.
    EXPECT_EQ(Row("20").ChildCount(), 0);
    // Number parsers often accept inf, nan or the start of "30 m", but none of these may count as
    // a length.
    for (const char* name : {"Row", "inf", "nan", "30 m", ""}) {
        EXPECT_EQ(Row(name).ChildCount(), 0);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("stays empty"))) << name;
    }
}

TEST_F(BuildingPassTest, RowOfBuildingsWithoutWidthEndsWhenItsSlotsAreFull) {
    // Without a renderer its width counts as nothing, so the row never fills up and only the 50
    // slots end it.
    city->BB = {SceneObject::CreateTemplate("Hollow")};
    EXPECT_EQ(Row("30").ChildCount(), 50);
    EXPECT_THAT(TakeWarnings(), Each("Error: BB: 0"));
    EXPECT_THAT(TakeErrors(), Each("Error:  Hollow does not have a mesh renderer at the root. The prefab must be the "
                                   "floor/base mesh. I nside it you place the building."));
}

TEST_F(BuildingPassTest, SlopeRowStandsOnItsHigherGround) {
    // The step's top is at 1 + 4 / 2 = 3, and it covers z from 19 to 21. The row of 20 ends on it
    // and is raised to 3; the row of 16 ends before it and stays at 0.
    const auto step = Make<BoxCollider>();
    step->SetCenter({2, 1, 20});
    step->SetSize({2, 4, 2});
    city->BBS = {Building(15)};
    EXPECT_NEAR(Row("S20").Child(0).Position().y, 3, 1e-3f);
    EXPECT_NEAR(Row("S16").Child(0).Position().y, 0, 1e-3f);
}

TEST_F(BuildingPassTest, EveryTemplateIsUsedBeforeAnyIsUsedAgain) {
    for (int i = 0; i < 5; ++i) {
        city->SB.push_back(Building(172));
        Lot("SuperBlocks", "Lot");
        Lot("SuperBlocks", "Lot");
    }
    city->GenerateAllBuildings(false, 100);
    // Ten lots share five templates, so each must have been used exactly twice.
    EXPECT_THAT(city->_SB, Each(2));
}

TEST_F(BuildingPassTest, DowntownReachesAsFarAsItsLimitedSize) {
    city->BB = city->BR = {Building(12, 10, "Outer")};
    city->BC = {Building(12, 10, "Inner")};
    Lot("Marcador", "12", {-5000, 0, 0});
    Lot("Marcador", "12", {1000, 0, 0});
    city->GenerateAllBuildings(true, 100);
    // The distances below count from this point.
    ASSERT_EQ(city->center, Vector3(1000, 0, 0));

    // The radius is three times the size, as 100 gives 300, but 30 and 250 act like 50 and 200. A
    // lot exactly at the radius is already outside.
    for (const auto& [size, radius] : {std::pair{30.0f, 150.0f}, {100.0f, 300.0f}, {250.0f, 600.0f}}) {
        city->downTownSize = size;
        for (const auto& [distance, name] : {std::pair{radius - 1, "Inner"}, {radius, "Outer"}}) {
            Transform& lot = Lot("Unmarked", "12", {1000, 0, distance});
            city->CreateBuildingsInLine(lot.Owner(), 90, false);
            EXPECT_EQ(lot.Child(0).Name(), name) << size;
        }
    }
}

TEST_F(BuildingPassTest, HousesStandOnlyFarOutAndStopAtFifteen) {
    city->BB = {Building(12)};
    city->BR = {Building(12, 10, "House")};
    // Houses start beyond 400, not at it, and 120 lots give far more chances than the 15 houses
    // allowed.
    for (const float distance : {400.0f, 400.1f}) {
        for (int i = 0; i < 120; ++i)
            Lot("Marcador", "12", {distance, 0, 0});
        city->GenerateAllBuildings(false, 100);
        EXPECT_EQ(Scene::FindAll("House").size(), distance > 400 ? 15u : 0u);
    }
}

TEST_F(BuildingPassTest, SmallCornerBuildingLeavesRowsAndLargeOneIsStretched) {
    city->BB = {Building(8)};
    city->EB = {Building(28.5f, 20)};
    Transform& small = Lot("Marcador", "E");
    ASSERT_TRUE(city->CreateBuildingsInCorners(small.Owner(), false));
    // The corner is 36 long each way. A building 28.5 wide and 20 deep leaves 36 - 20 = 16 on one
    // side and 36 - 28.5 = 7.5 on the other, and each rest becomes a row named after its length.
    ASSERT_TRUE(small.Find("16") && small.Find("7.5"));
    EXPECT_EQ(small.Find("16")->Position(), Vector3(0, 0, -36));
    ExpectCovered(*small.Find("16"), 16);
    EXPECT_NEAR(small.Find("7.5")->Child(0).GetComponent<MeshRenderer>()->WorldBounds().Min().x, -36, 1e-3f);

    city->EB = {Building(30, 30)};
    Transform& large = Lot("Marcador", "E");
    ASSERT_TRUE(city->CreateBuildingsInCorners(large.Owner(), false));
    ASSERT_EQ(large.ChildCount(), 1);
    // The rest of 6 gets no row; the building is stretched by 36 / 30 = 1.2 instead.
    EXPECT_EQ(large.Child(0).LocalScale(), Vector3(1.2f, 1, 1.2f));
    EXPECT_EQ(large.Child(0).LocalPosition(), Vector3(-15, 0, 0));
}

TEST_F(BuildingPassTest, CornerRefusesWhatIsTooWideOrCannotBeMeasured) {
    SceneObject& lot = Lot("Marcador", "E").Owner();
    // Just above the widest size that is still accepted, 36.3, which the last check uses.
    city->EB = {Building(36.31f, 36)};
    EXPECT_FALSE(city->CreateBuildingsInCorners(lot, false));
    city->EB = {Ref<SceneObject>()};
    EXPECT_FALSE(city->CreateBuildingsInCorners(lot, false));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Error: EB: 0"));
    // A count of 100 marks a template that cannot be used.
    EXPECT_THAT(city->_EB, ElementsAre(100));
    EXPECT_EQ(city->nB, 0);

    city->EB = {Building(36.3f, 36)};
    EXPECT_TRUE(city->CreateBuildingsInCorners(lot, false));
}

TEST_F(BuildingPassTest, SlopeCornersTakeOnlyBuildingsWithABase) {
    city->EB = {Building(36, 36), Building(36, 36, "Based")};
    // A child of this name is what makes a template fit for slopes.
    SceneObject::Create("Base-Corner-03-Collider", city->EB[1]->Transform());
    for (int i = 0; i < 3; ++i)
        Lot("Marcador", "EL");
    city->GenerateAllBuildings(false, 100);
    EXPECT_EQ(Scene::FindAll("Based").size(), 3u);
    // The uses are counted in _EB, while _EBS only bars the template without a base.
    EXPECT_THAT(city->_EB, ElementsAre(0, 3));
    EXPECT_THAT(city->_EBS, ElementsAre(100, 0));

    // With no based template left, the slope corners must stay empty rather than take the other
    // one.
    city->EB.pop_back();
    city->GenerateAllBuildings(false, 100);
    EXPECT_EQ(CountBuildings(), 0);
}

TEST_F(BuildingPassTest, DoubleSlotIsFilledInOneOfTwoWays) {
    city->BB = city->MB = {Building(12)};
    city->EB = {Building(36, 36)};
    city->DC = {Building(72, 30), Building(72, 51)};
    const Transform& slot = Lot("Double", "100");

    int withCorners = 0;
    // Either way may be chosen in a pass, so several passes are needed to meet both.
    for (int pass = 0; pass < 12; ++pass) {
        city->GenerateAllBuildings(false, 100);
        if (const auto marker = slot.Find("Marcador")) {
            ++withCorners;
            // Corners 36 deep at both ends of the 100 leave 28 between them, and the last child is
            // a row over that gap, from -64 to -36.
            ASSERT_EQ(marker->ChildCount(), 6);
            EXPECT_EQ(marker->Child(5).Position(), Vector3(36, 0.001f, -64));
            ExpectCovered(marker->Child(5), 28);
        } else {
            ASSERT_TRUE(slot.Find("40"));
            // Here a building 30 deep stands at each end, which leaves 100 - 2 * 30 = 40 for a row
            // from -70 to -30.
            EXPECT_EQ(slot.Find("40")->Position(), Vector3(0, 0, -70));
            EXPECT_EQ(slot.Find("40")->Child(0).Name(), "building");
            ExpectCovered(*slot.Find("40"), 40);
        }
    }
    EXPECT_GT(withCorners, 0);
    EXPECT_LT(withCorners, 12);
}

TEST_F(BuildingPassTest, DoubleSlotWithoutAShallowEndIsLeftWithAWarning) {
    city->BB = {Building(12)};
    city->EB = {Building(36, 36)};
    const Transform& slot = Lot("Double", "100");
    // Nothing is placed at a depth of 51, and one building at 40; both cases warn about DC.
    for (const auto& [depth, built] : {std::pair{51.0f, 0}, {40.0f, 1}}) {
        city->DC = {Building(72, depth)};
        // Repeats until a pass does not choose the corners, the way that needs no DC. The single
        // warning below shows that the passes with corners give none.
        do
            city->GenerateAllBuildings(false, 100);
        while (slot.Find("Marcador"));
        EXPECT_EQ(slot.ChildCount(), built);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("DC")));
    }
}

TEST_F(BuildingPassTest, AnotherPassReplacesTheBuildingsAndLogsTheirCount) {
    city->BB = city->MB = {Building(8)};
    city->EB = {Building(20, 20)};
    city->BK = city->SB = city->DC = {Building(72, 20)};
    for (int i = 0; i < 4; ++i) {
        Lot("SuperBlocks", "Lot");
        Lot("Blocks", "Lot");
        Lot("Marcador", "E");
        Lot("Marcador", "72");
        Lot("Double", "172");
    }
    for (int pass = 0; pass < 3; ++pass) {
        city->GenerateAllBuildings(false, 100);
        // The logged number must match what stands in the scene after every pass, which fails if
        // buildings of an earlier pass are left over or counted again.
        EXPECT_THAT(TakeInfos(), ElementsAre(std::to_string(CountBuildings()) + " buildings were created"));
    }
    city->DestroyBuildings();
    EXPECT_EQ(CountBuildings(), 0);
    // Just the markers of the four corners and four rows remain; those that passes put into the
    // double slots are gone.
    EXPECT_EQ(Scene::FindAll("Marcador").size(), 8u);
}

TEST_F(BuildingPassTest, EmptyArrayIsReportedOnceAndNoMarkerKeepsTheCenter) {
    // Two lots need the empty array, but only one error may come.
    Lot("SuperBlocks", "Lot");
    Lot("SuperBlocks", "Lot");
    city->center = {1, 2, 3};
    city->GenerateAllBuildings(true, 100);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SB")));
    EXPECT_EQ(city->center, Vector3(1, 2, 3));
}

} // namespace
