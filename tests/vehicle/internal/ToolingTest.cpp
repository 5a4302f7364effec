/*
 * Checks logging, stored preferences, moving of files, the listing of types and some small
 * helpers, mostly by what they leave on disk, return or report to the console. The fixture starts
 * from empty resources, and its helpers resolve names inside the test's own folder, so the files
 * read back are those that the test itself caused. Reported warnings and errors are taken with
 * TakeWarnings and TakeErrors and compared with what the test provoked. The last two tests need no
 * world and run without the fixture.
 */
#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/core/VehicleUtilityExtensions.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/internal/ToolkitIO.h"
#include "vehicle/internal/ToolkitPrefs.h"
#include "vehicle/internal/ToolkitReflection.h"

#include "host/graphics/Camera.h"
#include "host/math/Vector3.h"
#include "host/system/Application.h"
#include "host/system/Files.h"
#include "support/WorldTest.h"

#include <sys/stat.h>

using namespace Trevant::Utilities::Internal;
using namespace Trevant::Utilities::VehicleUtilityExtensions;
using testing::ElementsAre;
using Trevant::Internal::ToolkitPrefs;

namespace {

class ToolingTest : public WorldTest {
protected:
    ToolingTest() { UseEmptyResources(); }

    std::string Path(const char* name) const { return (folder.Path() / name).string(); }
    std::string Read(const char* name) const { return host::ReadFile(Path(name)); }
    bool Exists(const char* name) const { return std::filesystem::exists(Path(name)); }
};

TEST_F(ToolingTest, LogFileGetsOneDatedEntryPerMessage) {
    // The second argument keeps the message out of the file, which is not even created for it.
    ToolkitDebug::Warning("console only", false);
    EXPECT_THAT(TakeWarnings(), ElementsAre("<b>Quillion Vehicle Controller</b>: console only"));
    EXPECT_FALSE(Exists("data/trevant.log"));

    ToolkitDebug::Log("first", host::SceneObject::Create("Car"));
    ToolkitDebug::Error(std::out_of_range("second"));
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The pattern asks for a twelve-hour clock with padded hours from 01 to 12, so neither 00 nor
    // 13 would match.
    const std::string date = R"(\[[01][0-9]/[0-3][0-9]/[0-9]{4} (0[1-9]|1[0-2]):[0-5][0-9] [AP]M\] )";
    // The byte order mark stands once at the head of the file, not before each entry. Lines end in
    // CR LF, and an exception adds its type and a blank line.
    EXPECT_THAT(Read("data/trevant.log"), testing::MatchesRegex("\xEF\xBB\xBF" + date + "Info: first\r\n" + date +
                                                                "Exception: second\r\nstd::out_of_range\r\n\r\n"));
}

TEST_F(ToolingTest, LogFileThatCannotBeWrittenIsWarnedOfOnceAndLoggingGoesOn) {
    // A directory cannot be opened as a file, and opening a named pipe for writing normally blocks
    // until someone reads it, so the second case also shows that logging does not hang. The unary
    // plus turns each lambda into a function pointer, which gives the list one common type.
    for (const auto make : {+[](const std::string& path) { std::filesystem::create_directories(path); },
                            +[](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }}) {
        NewWorld();
        // The constructor prepared only the first world, so this is repeated before Path is asked
        // for the log's place.
        UseEmptyResources();
        std::filesystem::create_directories(Path("data"));
        make(Path("data/trevant.log"));
        ToolkitDebug::Error("first");
        ToolkitDebug::Error(std::out_of_range("second"));
        EXPECT_EQ(TakeErrors().size(), 2u);
        EXPECT_THAT(TakeWarnings(), ElementsAre(testing::AllOf(testing::HasSubstr("The log cannot be written"),
                                                               testing::HasSubstr("trevant.log"))));
        std::filesystem::remove_all(Path("data/trevant.log"));
    }
}

TEST_F(ToolingTest, PreferencesOfDifferentTypesDoNotCollide) {
    // The same key is used for three types. They stay apart because the type is part of the file
    // name, as in INTEGER-Speed.
    ToolkitPrefs::SetInt("Speed", 5);
    ToolkitPrefs::SetString("Speed", "fast");
    ToolkitPrefs::SetStruct("Speed", host::Vector3(1, 2, 3));

    EXPECT_TRUE(Exists("Trevant Prefs/INTEGER-Speed.json"));
    EXPECT_EQ(ToolkitPrefs::GetInt("Speed"), 5);
    EXPECT_EQ(ToolkitPrefs::GetString("Speed"), "fast");
    EXPECT_EQ(ToolkitPrefs::GetStruct("Speed", host::Vector3()), host::Vector3(1, 2, 3));
    // No float was stored under this key, so the default comes back instead of the integer.
    EXPECT_EQ(ToolkitPrefs::GetFloat("Speed", 1), 1);

    ToolkitPrefs::DeleteInt("Speed");
    EXPECT_FALSE(ToolkitPrefs::HasInt("Speed"));
    // Keys become file names, so one that would climb out of the folder is refused with an
    // exception.
    EXPECT_THROW(ToolkitPrefs::SetBool("../Speed", true), std::invalid_argument);
}

TEST_F(ToolingTest, SetupFlagMattersOnlyInsideAnEditor) {
    // Outside an editor the setup counts as done although no flag is stored. Inside one, the flag
    // decides.
    EXPECT_TRUE(Trevant::ToolkitBehaviour::IsSetupDone());
    host::Application::SetInsideEditor(true);
    EXPECT_FALSE(Trevant::ToolkitBehaviour::IsSetupDone());

    ToolkitPrefs::SetFlag("TREVANT_SETUP_DONE");
    EXPECT_TRUE(Trevant::ToolkitBehaviour::IsSetupDone());
    EXPECT_EQ(Read("Trevant Prefs/FLAG-TREVANT_SETUP_DONE.json"), "");
}

TEST_F(ToolingTest, MovedFilesKeepTheirRelativePaths) {
    folder.Write("A/DATA.txt", "new");
    // The folder name A turns up again further down, so only the leading A may be cut off to get
    // the relative path sub/A/y.txt.
    folder.Write("A/sub/A/y.txt", "deep");
    folder.Write("B/DATA.txt", "old");

    const std::filesystem::path previous = std::filesystem::current_path();
    // Relative folder names resolve against the current directory. That is shared by the whole
    // process, so it is put back straight after the move.
    std::filesystem::current_path(folder.Path());
    ToolkitIO::MoveAssets("A", "B", false);
    std::filesystem::current_path(previous);
    EXPECT_EQ(Read("B/sub/A/y.txt"), "deep");
    EXPECT_EQ(Read("B/DATA.txt"), "old");

    // The backslash is an ordinary character in a POSIX file name, so the move has to treat it as
    // a separator to find this file.
    std::string files[] = {Path("A") + "\\DATA.txt"};
    ToolkitIO::MoveAssets(Path("A"), files, Path("B"), true);
    EXPECT_EQ(Read("B/DATA.txt"), "new");
    EXPECT_FALSE(Exists("A/DATA.txt"));
}

TEST_F(ToolingTest, OverridingNeverLosesTheOnlyCopy) {
    folder.Write("B/x.txt", "only");
    // Source and target are the same file, so clearing the target first would destroy it.
    ToolkitIO::MoveAssets(Path("B"), Path("B"), true);

    std::string missing[] = {Path("A/x.txt")};
    // The source does not exist. The error has to come before the target is removed, or the only
    // copy would be gone.
    EXPECT_THROW(ToolkitIO::MoveAssets(Path("A"), missing, Path("B"), true), std::filesystem::filesystem_error);
    EXPECT_EQ(Read("B/x.txt"), "only");
}

TEST_F(ToolingTest, SubClassesAreConcreteAndSortedByName) {
    // Registering twice must not list a type twice, which the count at the end checks.
    RegisterVehicleTypes();
    RegisterVehicleTypes();
    std::vector<std::string> names;
    for (const auto& record : ToolkitReflection::GetSubClasses<Trevant::ToolkitBehaviour>())
        names.push_back(record.name);

    EXPECT_THAT(names, testing::IsSupersetOf({"Vehicle", "VehicleManager", "VehicleTrailer", "VehicleTrailerLink"}));
    for (const char* left : {"ToolkitBehaviour", "VehicleAIBehaviour", "VehicleEngine"})
        EXPECT_THAT(names, testing::Not(testing::Contains(left)));
    EXPECT_LT(std::ranges::find(names, "VehicleManager"), std::ranges::find(names, "VehicleTrailer"));
    EXPECT_EQ(std::ranges::count(names, "Vehicle"), 1);
}

TEST_F(ToolingTest, ViewportTestsOfSeveralPoints) {
    const auto camera = Make<host::Camera>();
    // Both points lie ahead of the camera, but the second is far off to the side and so out of
    // view.
    const host::Vector3 points[] = {{0, 0, 10}, {500, 0, 10}};
    EXPECT_TRUE(AllPointsInFrontOfViewport(*camera, points));
    EXPECT_TRUE(AnyPointInViewport(*camera, points));
    EXPECT_FALSE(AllPointsInViewport(*camera, points));
    EXPECT_FALSE(AnyPointBehindViewport(*camera, points));
    EXPECT_FALSE(PointInViewport(*camera, {0, 0, -10}));
    // An empty list gives false here, not the true that "all of none" would suggest.
    EXPECT_FALSE(AllPointsBehindViewport(*camera, {}));
}

TEST(VehicleUtilityTest, FrictionCurveIsStraightBetweenItsPoints) {
    // With the peak at slip 0.4 and the tail at 0.8, slip 0.2 is half of the way up, 0.5. Slip 0.6
    // lies midway between 1 and 0.5, 0.75, and beyond 0.8 the value stays at 0.5. Negative slip
    // mirrors the curve, and the factor 2 scales it.
    for (const auto& [slip, value] : {std::pair(0.2f, 0.5f), {0.6f, 0.75f}, {1, 0.5f}, {-0.2f, -0.5f}, {0, 0}}) {
        EXPECT_FLOAT_EQ(ApproximateEvaluation(0.4f, 1, 0.8f, 0.5f, 2, slip), 2 * value) << slip;
        // The two slips are swapped but the values are not, and the result must be the same.
        EXPECT_FLOAT_EQ(ApproximateEvaluation(0.8f, 1, 0.4f, 0.5f, 2, slip), 2 * value) << slip;
    }
    // With the peak at slip 0 a plain division would be 0 / 0, so the expected 0 needs care.
    EXPECT_EQ(ApproximateEvaluation(0, 1, 0.8f, 0.5f, 1, 0), 0);
}

TEST(VehicleUtilityTest, WordsAreSpacedButNotRunsOfCapitals) {
    // A space goes in where a capital follows a small letter. The C of Class follows another
    // capital, so ABSClass stays whole.
    EXPECT_EQ(SpacePascalCase("HeavyTruckABSClass"), "Heavy Truck ABSClass");
}

} // namespace
