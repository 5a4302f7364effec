/*
 * Puts the toolkit's settings through loading, saving, clamping and problem reporting, and checks
 * how the toolkit behaves when they can't be used. Tests about a particular file begin a new world
 * holding just that resource, then load it through OnLoad, LoadData or the first query. The others
 * work on the settings that the fixture already holds and lay small pieces of JSON over them.
 * Results are read back from the settings object, the shared error flag and the messages logged
 * since they were last taken.
 */
#include "vehicle/SettingsTest.h"

#include "vehicle/camera/VehicleCamera.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/internal/ToolkitPreBuild.h"

#include "host/graphics/ParticleSystem.h"
#include "host/system/Files.h"

#include <fmt/format.h>

using namespace Trevant;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* settingsFile = "Settings/TrevantSettings_Data.json";

class ToolkitSettingsTest : public SettingsTest {
protected:
    /// Begins a world that holds no settings yet, and whose resources are one file.
    void StartWithFile(const char* name, std::string_view json) {
        // The world is replaced before its resources are emptied, and they are emptied before the
        // file is written, so a second call within one test starts over instead of adding a file
        // to the first.
        NewWorld();
        UseEmptyResources();
        WriteResource(name, json);
    }

    /// Likewise with the least that a settings file must hold, and the keys given.
    void StartWithFewestKeys(const char* name, std::string_view keys = {}) {
        // Doubled braces come out as single ones, and the lone pair takes the keys. These land
        // straight before "vehiclesLayer", so a caller's keys must end with a comma, as in
        // "resetTimeout": 7, or the JSON is malformed.
        StartWithFile(name,
                      fmt::format(R"({{{} "vehiclesLayer": 8, "vehicleWheelsLayer": 9, "useAIPathVisualizer": false,
            "aiLayers": [{{}}], "cameras": [{{}}], "engines": [{{}}], "tireCompounds": [{{}}], "grounds": [{{}}]}})",
                                  keys));
    }
};

TEST_F(ToolkitSettingsTest, ShippedFileLoadsWithoutProblems) {
    NewWorld();
    // Registered before OnLoad, which reports internal errors when the resources hold no settings.
    content::RegisterResources();
    Internal::ToolkitPreBuild::OnLoad();

    ASSERT_TRUE(Toolkit::Settings());
    EXPECT_FALSE(Toolkit::HasInternalErrors());
    EXPECT_TRUE(ToolkitBehaviour::IsSetupDone());
    EXPECT_FALSE(Settings().Problems().HasProblems());
    EXPECT_FALSE(std::filesystem::exists(BuildFolder() / "Trevant Prefs"));
    // The order counts as well as the names: the wheel effects tests reach asphalt as Grounds()[0]
    // and grass as Grounds()[1].
    EXPECT_THAT(Settings().GetGroundsNames(false), ElementsAre("Asphalt", "Grass", "Gravel", "Ice"));
    for (const auto& engine : Settings().Engines())
        EXPECT_TRUE(engine->IsValid()) << engine->Name();
    for (const auto& charger : Settings().Chargers())
        EXPECT_TRUE(charger->IsValid() && charger->IsCompatible() && !charger->HasIssues()) << charger->Name();
    for (const auto& compound : Settings().TireCompounds())
        EXPECT_TRUE(compound->IsValid()) << compound->Name();
}

TEST_F(ToolkitSettingsTest, SavingAndReloadingKeepsEveryField) {
    Settings().steerInput = "Tiller";
    const std::string saved = host::WriteJson(Settings());
    const auto reloaded = host::Create<ToolkitSettings>();
    Load(*reloaded, saved);

    // Comparing the two texts covers whatever WriteJson writes, without a list of fields to keep
    // up to date.
    EXPECT_EQ(host::WriteJson(*reloaded), saved);
    EXPECT_EQ(reloaded->steerInput, "Tiller");
    // JSON has no number for infinity. The open limits are checked by value because the texts
    // would still agree if both had lost them in the same way.
    EXPECT_EQ(reloaded->Cameras()[0]->orbitInterval.x.min, -host::infinity);
    EXPECT_EQ(reloaded->Cameras()[0]->orbitInterval.x.max, host::infinity);

    host::DestroyNow(reloaded);
    ASSERT_TRUE(Toolkit::Settings());
    // From here the handle tests false, and the static queries must answer without a settings
    // object to read from.
    host::DestroyNow(Toolkit::Settings());
    EXPECT_FALSE(Toolkit::Settings());
    EXPECT_FALSE(ToolkitSettings::UsingWheelColliderPhysics());
    EXPECT_FALSE(ToolkitSettings::ProblemsSheet().HasProblems());
}

TEST_F(ToolkitSettingsTest, MissingFileLeavesThePackageInert) {
    StartWithFile("Unrelated.json", "{}");
    Internal::ToolkitPreBuild::OnLoad();

    EXPECT_THAT(TakeErrors(), Once("We have had some internal errors"));
    EXPECT_THAT(host::ReadFile(folder.Path() / "data/trevant.log"),
                HasSubstr("Error: We have had some internal errors"));
    EXPECT_FALSE(VehicleManager::GetOrCreateInstance());
    EXPECT_EQ(host::Scene::ObjectCount(), 0u);

    // A manager made by hand does get created, but it must stay asleep. The hundred frames show
    // that it doesn't awaken late either.
    const auto registry = Make<VehicleManager>();
    RunFrames(100);
    EXPECT_FALSE(registry->Awaken());
}

TEST_F(ToolkitSettingsTest, MalformedFileIsReportedOnceWithItsField) {
    // One value of the wrong kind, one unknown name for a choice, and one null element. Elements
    // are counted from zero, so the null after {} is cameras[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"vehiclesLayer": "eight"})", "vehiclesLayer"},
        {R"({"engines": [{"type": "Steam"}]})", "type"},
        {R"({"cameras": [{}, null]})", "cameras[1]"},
    };
    for (const auto& [json, field] : cases) {
        StartWithFile(settingsFile, json);
        Internal::ToolkitPreBuild::OnLoad();
        EXPECT_TRUE(Toolkit::HasInternalErrors());
        EXPECT_FALSE(ToolkitBehaviour::GetOrCreateGameController());
        // Exactly two messages in this order: the one that names the file and field, then the
        // general one. The two queries above must not have added another.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(settingsFile), HasSubstr(field)),
                                              HasSubstr("We have had some internal errors")));
    }
}

TEST_F(ToolkitSettingsTest, GateLoadsFromTheOldPathAndWarnsOfUnknownKeys) {
    // Nothing here calls OnLoad, so the load has to come from the queries that follow. The known
    // key must be applied although an unknown one stands next to it.
    StartWithFewestKeys("ScriptableObjects/TrevantSettings_Data.json", R"("resetTimeout": 7, "useWings": true,)");

    EXPECT_FALSE(Toolkit::HasInternalErrors());
    EXPECT_EQ(Settings().resetTimeout, 7);
    EXPECT_THAT(TakeWarnings(), Once("useWings"));
}

TEST_F(ToolkitSettingsTest, ErrorFlagIsRecomputedOnlyByReadingAnEmptyCatalogue) {
    Load(Settings(), R"({"chargers": [], "grounds": []})");
    // The grounds are already empty, so any recomputation would turn the flag on. That it stays
    // off shows that neither the empty chargers nor the engines, which the text above leaves
    // alone, set one off.
    Settings().Chargers();
    Settings().Engines();
    EXPECT_FALSE(Toolkit::HasInternalErrors());

    Settings().Grounds();
    EXPECT_TRUE(Toolkit::HasInternalErrors());

    // The grounds are filled again, yet reading a filled catalogue leaves the flag as it was. It
    // takes RefreshInternalErrors to clear it.
    Settings().ResetGrounds();
    Settings().Grounds();
    EXPECT_TRUE(Toolkit::HasInternalErrors());

    ToolkitSettings::RefreshInternalErrors();
    EXPECT_FALSE(Toolkit::HasInternalErrors());
}

TEST_F(ToolkitSettingsTest, WritesAreClamped) {
    ToolkitSettings& settings = Settings();
    // The spacing is the inverse of the density, held between 0.05 and 10: 50 points per metre
    // would be 0.02 apart and gives 0.05, while 0.01 per metre would be 100 apart and gives 10.
    settings.SetAIPathSpacedPointsPerMeter(50);
    EXPECT_FLOAT_EQ(settings.AIPathSpacedPointsSpacing(), 0.05f);
    settings.SetAIPathSpacedPointsPerMeter(0.01f);
    EXPECT_EQ(settings.AIPathSpacedPointsSpacing(), 10);
    // Both limits lie below zero and are raised to 0. The flags go in as true, false and come back
    // as false, true, so the setter doesn't keep the caller's.
    settings.SetGamepadRumbleSpeedInterval({-20, -5, true, false});
    EXPECT_EQ(settings.GamepadRumbleSpeedInterval(), Utility::Interval(0, 0, false, true));
    settings.SetWheelHideRPMThreshold(2000);
    EXPECT_EQ(settings.WheelHideRPMThreshold(), 1000);
    // NaN compares false with any number, so it can slip through a clamp made of plain
    // comparisons. It has to end as 0.
    settings.SetWheelSpinCullingDistance(NAN);
    EXPECT_EQ(settings.WheelSpinCullingDistance(), 0);
    EXPECT_EQ(TransmissionWhineClipsGroup("Dog box", {}, {}, 5).DecelerationLowPassFrequency(), 10);
    EXPECT_EQ(settings.EngineSFXFolderPath(), "Audio/SFX/Engines");
}

TEST_F(ToolkitSettingsTest, ProblemsAreFoundInTheirOwnSection) {
    using enum SettingsEditorFoldout;
    // The None cases mark where the rules stop: names clash only if their letter case agrees too,
    // and a null nitrous flame doesn't matter while particle systems are off.
    const std::pair<const char*, SettingsEditorFoldout> cases[] = {
        {R"({"vehiclesLayer": 0})", General},
        {R"({"vehicleWheelsLayer": 0})", General},
        {R"({"vehiclesLayer": 8, "vehicleWheelsLayer": 8})", General},
        {R"({"trailerLinkSwitchInput": "Handbrake"})", PlayerInputs},
        {R"({"trailerLinkSwitchInput": "handbrake"})", None},
        {R"({"useAIPathVisualizer": true, "pathVisualizerMaterial": null})", VFX},
        {R"({"exhaustFlame": "Flame", "NOSFlame": null})", VFX},
        {R"({"exhaustFlame": "Flame", "NOSFlame": "Flame"})", None},
        {R"({"exhaustFlame": "Flame", "NOSFlame": "Flame", "NOSFlameOverrideMode": "Material"})", VFX},
        {R"({"exhaustFlame": "Flame", "NOSFlame": null, "useParticleSystems": false})", None},
    };
    const std::string shipped = host::WriteJson(Settings());
    // The cases name this template, so it must be registered before they are loaded.
    host::Resources::Register("Flame",
                              host::SceneObject::CreateTemplate("Flame")->AddComponent<host::ParticleSystem>());
    for (const auto& [json, faulty] : cases) {
        // The shipped text goes in first to undo the previous case, then the few keys of this one
        // are laid over it.
        Load(Settings(), shipped);
        Load(Settings(), json);
        for (const SettingsEditorFoldout section : {General, PlayerInputs, VFX, AI})
            EXPECT_EQ(Settings().Problems().SettingsHaveProblems(section), section == faulty) << json;
    }
}

// The input names are checked on the held settings, whatever the sheet is bound to, and the message says which clash.
TEST_F(ToolkitSettingsTest, AClashOfInputNamesIsToldWhateverTheSheetIsBoundTo) {
    const auto other = host::Create<ToolkitSettings>();
    // Copied before the clash is made below, so the other settings hold no clash and an error can
    // only come from the held ones.
    Load(*other, host::WriteJson(Settings()));
    const auto registry = Make<VehicleManager>();
    Settings().trailerLinkSwitchInput = Settings().handbrakeInput;
    for (const auto& sheet : {ToolkitSettings::ProblemsSheet(), ToolkitSettings::ProblemsSheet(other)}) {
        // The previous round has disabled the registry, so without this the check after the call
        // would prove nothing.
        registry->SetEnabled(true);
        EXPECT_TRUE(sheet.DisableToolkitBehaviourOnProblems(SettingsEditorFoldout::PlayerInputs, *registry));
        EXPECT_FALSE(registry->Enabled());
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr(R"("trailerLinkSwitchInput" must name another input than "handbrakeInput")"),
                                HasSubstr("Panel's PlayerInputs foldout")));
    }
}

TEST_F(ToolkitSettingsTest, MissingInputsAreAGeneralProblem) {
    Settings().engineStartSwitchInput = "Crank";
    EXPECT_TRUE(Settings().Problems().HasGeneralProblems());
    EXPECT_THAT(TakeErrors(), Once("Crank"));

    // The settings are now the sole resource, so there is no inputs asset in which to look the
    // names up.
    StartWithFewestKeys(settingsFile);
    EXPECT_TRUE(ToolkitSettings::LoadData()->Problems().HasGeneralProblems());
    EXPECT_THAT(TakeErrors(), Once("The Inputs Manager data asset has been removed or doesn't exist."));
}

TEST_F(ToolkitSettingsTest, GameControllerIsFoundByNameThenByTagThenMade) {
    const auto made = ToolkitBehaviour::GetOrCreateGameController();
    EXPECT_EQ(made->Name(), "_GameController");
    EXPECT_EQ(made->Tag(), "GameController");

    // With the name changed, the tag is the one thing left to find it by.
    made->SetName("Rules");
    EXPECT_EQ(ToolkitBehaviour::GetOrCreateGameController(), made);

    // Two objects now qualify, one by name and one by tag. The name wins, and the object found
    // that way is given the tag.
    const auto named = host::SceneObject::Create("_GameController");
    EXPECT_EQ(ToolkitBehaviour::GetOrCreateGameController(), named);
    EXPECT_EQ(named->Tag(), "GameController");
}

} // namespace
