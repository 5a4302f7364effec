/*
 * Edits the settings' lists of AI layers, engines, chargers, cameras, grounds and tire compounds,
 * and checks that what refers to an entry still means the same one afterwards. Chase rules and
 * charger lists are stored as indexes, so each move or removal has to renumber them. The helpers
 * therefore turn them into sets of names, which stay equal when only positions change. The
 * remaining tests cover refused requests, resets, unique names, and values that are hidden while a
 * setting or camera type does not use them.
 */
#include "vehicle/IdleDriver.h"
#include "vehicle/SettingsTest.h"

#include "vehicle/ai/VehicleAILayer.h"
#include "vehicle/camera/VehicleCameraAccess.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/catalogue/VehicleTireCompound.h"

#include <set>

using namespace Trevant;
using AI::VehicleAILayer;
using Base::VehicleEngine;
using Core::GroundModule;
using Core::VehicleCamera;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CataloguesTest : public SettingsTest {
protected:
    using Names = std::set<std::string>;

    // By index, B and D chase the player, and the pairs read A>B, D>B, C>D and B>B. The last one
    // pairs a layer with itself and has no effect, so it is missing from the expected rules. Turbo
    // lists B and D, while Any has no list and is judged on all four engines.
    CataloguesTest() {
        Load(Settings(), R"({
            "aiLayers": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}],
            "aiChasePlayerLayers": [1, 3], "aiChaseLayerPairs": [[0, 1], [3, 1], [2, 3], [1, 1]],
            "engines": [{"name": "A"}, {"name": "B", "mass": 90}, {"name": "C"}, {"name": "D"}],
            "chargers": [{"name": "Turbo", "compatibleEngineIndexes": [1, 3]}, {"name": "Any"}],
            "cameras": [{"name": "Only"}], "grounds": [{"name": "default"}]})");
    }

    // The rules are asked for by name, so a set taken before a move can be compared directly with
    // one taken after it.
    static Names ChaseRules() {
        Names rules;
        for (const std::string& hunter : Settings().GetAILayersNames(false)) {
            if (Settings().CanAIChasePlayer(hunter))
                rules.insert(hunter + ">player");
            for (const std::string& prey : Settings().GetAILayersNames(false))
                if (Settings().CanAILayersChase(hunter, prey))
                    rules.insert(hunter + ">" + prey);
        }
        return rules;
    }

    static Names TurboEngines() {
        Names names;
        for (const int index : Settings().Chargers()[0]->CompatibleEngineIndexes())
            names.insert(Settings().Engines().at(index)->Name());
        return names;
    }
};

TEST_F(CataloguesTest, ChaseRulesFollowTheirLayers) {
    const Names rules{"B>player", "D>player", "A>B", "D>B", "C>D"};
    // The new index is the place after the entry has been taken out: moving A from 0 to 2 gives B,
    // C, A, D. The next moves give D, B, C, A and then D, C, B, A, and the last one leaves the
    // order alone.
    for (const auto& [index, newIndex] : {std::pair(0, 2), {3, 0}, {1, 2}, {2, 2}}) {
        Settings().MoveAILayer(index, newIndex);
        EXPECT_EQ(ChaseRules(), rules);
    }
    EXPECT_THAT(Settings().GetAILayersNames(true), ElementsAre("0. D", "1. C", "2. B", "3. A"));

    Settings().RemoveAILayer(1);
    EXPECT_EQ(ChaseRules(), (Names{"B>player", "D>player", "A>B", "D>B"}));
    // This removes B, leaving D and A. The added E chases the player and is paired both ways with
    // each of them, while A and D gain no rule between themselves.
    Settings().RemoveAILayer(1);
    Settings().AddAILayer(std::make_shared<VehicleAILayer>("E"));
    EXPECT_EQ(ChaseRules(), (Names{"D>player", "E>player", "A>E", "E>A", "D>E", "E>D"}));
}

TEST_F(CataloguesTest, ChaseRulesAreEditedOnlyOutOfPlay) {
    const Names before = ChaseRules();
    // While the application is playing, both calls must leave the rules as they were.
    Settings().SetAILayerChasePlayer("A", true);
    Settings().ResetAILayers();
    EXPECT_EQ(ChaseRules(), before);

    host::Application::SetPlaying(false);
    Settings().SetAILayerChasePlayer("A", true);
    Settings().SetAILayerChasePlayer("B", false);
    Settings().SetAILayerPairChase("B", "A", true);
    Settings().SetAILayerPairChase("C", "D", false);
    EXPECT_EQ(ChaseRules(), (Names{"A>player", "D>player", "A>B", "B>A", "D>B"}));
    // Four layers make 3 the last index. Bad indexes throw here, whereas the list edits elsewhere
    // log an error.
    EXPECT_THROW(Settings().SetAILayerPairChase(0, 4, true), std::out_of_range);
    EXPECT_THROW(Settings().CanAILayerChasePlayer(-1), std::out_of_range);

    Settings().ResetAILayers();
    EXPECT_EQ(ChaseRules(), Names{"Default>player"});
}

TEST_F(CataloguesTest, ChargersFollowTheirEngines) {
    for (const auto& [index, newIndex] : {std::pair(0, 2), {3, 0}, {1, 2}}) {
        Settings().MoveEngine(index, newIndex);
        EXPECT_EQ(TurboEngines(), (Names{"B", "D"}));
    }
    Settings().RemoveEngine(1);
    EXPECT_EQ(TurboEngines(), (Names{"B", "D"}));
    // The charger without a list takes its lowest mass from B, at 90. Once B is removed below, the
    // bound has to be worked out again and rises to the default 200.
    EXPECT_EQ(Settings().Chargers()[1]->MinimumEnginesMass(), 90);

    Settings().RemoveEngine(1);
    EXPECT_EQ(TurboEngines(), Names{"D"});
    for (const auto& charger : Settings().Chargers())
        EXPECT_EQ(charger->MinimumEnginesMass(), 200);
}

TEST_F(CataloguesTest, BadRequestsAreLoggedAndChangeNothing) {
    // Comparing the whole serialized settings also catches a change in a list the request did not
    // name.
    const std::string before = host::WriteJson(Settings());
    const auto invalid = std::make_shared<VehicleEngine>("Broken");
    invalid->SetMaximumRPM(0);

    Settings().AddEngine(invalid);
    // With four engines, 4 is one past the last position and is refused, not taken as the end.
    Settings().MoveEngine(0, 4);
    Settings().RemoveTireCompound(-1);
    // The only camera cannot be removed, and this gives a warning where the other requests give
    // errors.
    Settings().RemoveCamera(0);

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Couldn't add the requested engine because it's invalid!"),
                            HasSubstr("Couldn't move the requested engine to its new position"),
                            HasSubstr("Couldn't remove the requested tire compound, it seems like the index")));
    EXPECT_THAT(TakeWarnings(), Once("Cannot remove more cameras from the list"));
    EXPECT_EQ(host::WriteJson(Settings()), before);
}

TEST_F(CataloguesTest, OnlyTheChargersMayBeEmpty) {
    Settings().RemoveCharger(0);
    Settings().RemoveCharger(0);
    Settings().RemoveCharger(0);
    EXPECT_THAT(TakeWarnings(), Once("the list is already empty!"));
    // A name of blanks is replaced by the default one.
    Settings().AddCharger(std::make_shared<Base::VehicleCharger>(" "));
    EXPECT_THAT(Settings().GetChargersNames(false), ElementsAre("New Charger"));

    // Unlike the chargers, an empty list of grounds counts as an internal error and blocks further
    // additions.
    Load(Settings(), R"({"grounds": []})");
    Settings().AddGround(GroundModule());
    EXPECT_THAT(TakeErrors(), Once("Couldn't add the requested grounds, the controller is currently facing"));
    EXPECT_TRUE(Toolkit::HasInternalErrors());
}

TEST_F(CataloguesTest, ResetsGiveTheDefaultEntries) {
    for (int round = 0; round < 2; ++round) {
        Settings().ResetEngines();
        // In the first round Turbo still refers to engines 1 and 3 although only two engines
        // remain. A leftover index 3 would be out of range, so the reset must bring the chargers
        // into line before they are used.
        EXPECT_EQ(Settings().Chargers()[0]->MinimumEnginesMass(), 200);
        Settings().ResetChargers();
        Settings().ResetCameras();
        Settings().ResetTireCompounds();
    }
    Settings().ResetGrounds();

    EXPECT_THAT(Settings().GetEnginesNames(false), ElementsAre("Default Engine", "Electric Engine"));
    EXPECT_EQ(Settings().Engines()[1]->OverRevRPM(), 7000);
    EXPECT_EQ(Settings().Engines()[1]->MinimumRPM(), 0);
    EXPECT_TRUE(Settings().Engines()[1]->IsValid());
    EXPECT_THAT(Settings().GetChargersNames(false), ElementsAre("Default Turbocharger", "Default Supercharger"));
    EXPECT_THAT(Settings().GetCamerasNames(false), ElementsAre("Default"));
    EXPECT_THAT(Settings().GetTireCompoundsNames(false), ElementsAre("Default"));
    // The fixture's ground is called "default", and the entry from the reset carries the suffix
    // that a clash with that name gives.
    EXPECT_THAT(Settings().GetGroundsNames(false), ElementsAre("Default (1)"));
}

TEST_F(CataloguesTest, NamesAreUniqueWithoutRegardToCase) {
    Settings().AddEngine(std::make_shared<VehicleEngine>("a"));
    // The copy of "A" skips (1), because "a (1)" already holds it when case is ignored, and
    // becomes "A (2)".
    Settings().AddEngine(VehicleEngine::CopyOf(*Settings().Engines()[0]));
    // An entry does not clash with itself, so changing only the case of its own name adds no
    // suffix.
    Settings().Engines()[1]->SetName("b");
    EXPECT_THAT(Settings().GetEnginesNames(false), ElementsAre("A", "b", "C", "D", "a (1)", "A (2)"));

    Settings().AddGround(GroundModule::CopyOf(Settings().Grounds()[0]));
    // This is a copy by value, so renaming it leaves the list as it is.
    GroundModule edited = Settings().Grounds()[0];
    edited.SetName("Default");
    EXPECT_EQ(edited.Name(), "Default");
    EXPECT_THAT(Settings().GetGroundsNames(false), ElementsAre("default", "default (1)"));
}

TEST_F(CataloguesTest, GroundTilingsGoByTheSettings) {
    GroundModule ground("Sand");
    Settings().useDamage = false;
    EXPECT_EQ(Core::GroundAccess(ground).markMaterialTiling, 4);
    EXPECT_EQ(Core::GroundAccess(ground).flatWheelMarkMaterialTiling, 0);

    Settings().useWheelMarks = false;
    // With wheel marks off, the tiling reads 0 and the 9 is not stored, as the old value 4 returns
    // once they are on again.
    ground.SetMarkMaterialTiling(9);
    EXPECT_EQ(ground.MarkMaterialTiling(), 0);
    Settings().useWheelMarks = true;
    EXPECT_EQ(ground.MarkMaterialTiling(), 4);
}

TEST_F(CataloguesTest, CameraPresetShowsOnlyWhatBelongsToItsKind) {
    VehicleCamera camera("Mirror");
    camera.followerFeatures = VehicleCamera::FollowerFeature::SteeringTilt | VehicleCamera::FollowerFeature::Showcase;
    camera.SetPivotPoint({5, -3, 0});
    camera.SetPivotPosition(VehicleCamera::PivotPositionType::Inside);
    // Both ends are raised to the lowest allowed angle, 1, and the two flags passed in are
    // replaced by fixed ones.
    camera.SetFieldOfViewInterval({-10, 0.5f, true, false});
    EXPECT_EQ(camera.PivotPoint(), (host::Vector3Int{1, -1, 0}));
    EXPECT_EQ(camera.FieldOfViewInterval(), Utility::Interval(1, 1, false, true));
    EXPECT_TRUE(camera.HasFollowerFeature(VehicleCamera::FollowerFeature::Showcase));
    // A combined flag counts as present only if all its parts are, and GearPulse is not set.
    EXPECT_FALSE(camera.HasFollowerFeature(camera.followerFeatures | VehicleCamera::FollowerFeature::GearPulse));
    EXPECT_EQ(VehicleCamera::CopyOf(camera)->PivotPoint(), host::Vector3Int{});

    camera.SetType(VehicleCamera::CameraType::Pivot);
    // The copy for a pivot camera blanks what that type does not use, while the camera keeps its
    // own values, as the last check shows.
    const Core::VehicleCameraAccess copy(&camera);
    EXPECT_EQ(copy.pivotPosition, VehicleCamera::PivotPositionType::Outside);
    EXPECT_EQ(copy.pivotPoint, host::Vector3Int{});
    EXPECT_FALSE(copy.HasFollowerFeature(VehicleCamera::FollowerFeature::None));
    EXPECT_FALSE(copy.HasImpactAxis(VehicleCamera::ImpactAxis::VerticalY));
    EXPECT_TRUE(camera.HasImpactAxis(VehicleCamera::ImpactAxis::VerticalY));
}

TEST_F(CataloguesTest, DriverFollowsItsLayerByNameThenByIndex) {
    const auto driver = Make<IdleDriver>("Racer");
    EXPECT_EQ(driver->AILayerName(), "A");
    driver->SetAILayerName("C");

    Settings().MoveAILayer(2, 0);
    // C now sits at 0, and the driver has followed it by name without any message.
    EXPECT_EQ(driver->AILayerIndex(), 0);
    EXPECT_THAT(*VehicleAILayer::FindVehiclesWithLayer("C"), ElementsAre(driver));
    EXPECT_THAT(TakeInfos(), testing::IsEmpty());

    // The name can no longer be found, so the driver falls back on index 0, which A has moved
    // into.
    Settings().RemoveAILayer(0);
    EXPECT_EQ(driver->AILayer()->Name(), "A");
    EXPECT_THAT(TakeInfos(), Once("Racer: An AI layer named \"C\" has been removed or changed"));

    // Layers are looked up with regard to case, so "b" does not find "B" and the driver gets the
    // default layer.
    driver->SetAILayerName("b");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("with the name of \"b\""), HasSubstr("set to default")));
    EXPECT_EQ(driver->AILayerName(), "A");
    EXPECT_THROW(VehicleAILayer::GetLayerIndexFromName(" "), std::invalid_argument);

    EXPECT_FALSE(driver->Restart());
    EXPECT_THAT(driver->Warnings(), Once("No Vehicle component found"));
}

} // namespace
