/*
 * Loads data assets from JSON in a temporary resource folder and checks the fields, the messages
 * and the identity of what comes back. A type's Describe names its fields for reading and writing
 * alike, so saved text can be loaded again.
 */
#include "host/assets/Json.h"
#include "host/math/AnimationCurve.h"
#include "host/system/Console.h"
#include "support/WorldTest.h"

namespace {

using namespace host;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Fuel { Petrol, Diesel };
// Gives the values the names that the files use and that the error for a wrong one lists.
HOST_ENUM(Fuel, Petrol, Diesel)

struct Motor {
    void Describe(Fields& fields) {
        fields("fuel", fuel);
        fields("cylinders", cylinders);
        // A file may call this field "maximum" instead; saving writes "limit".
        fields("limit", limit, {"maximum"});
        fields("position", position);
        fields("torque", torque);
    }

    Fuel fuel = Fuel::Petrol;
    std::uint8_t cylinders = 4;
    float limit = 0.1f;
    Vector3 position;
    AnimationCurve torque;
};

struct Garage : DataAsset {
    void Describe(Fields& fields) override {
        fields("motors", motors);
        fields("spares", spares);
        fields("manual", manual);
        fields("mask", mask);
    }
    // Asks for the garage's own path while it is being loaded, which has to give this same object
    // rather than load it again without end.
    void OnEnable() override { seenFromInside = Resources::Load<Garage>("Sets/garage"); }

    std::vector<Motor> motors;
    std::optional<std::vector<std::string>> spares;
    Ref<TextAsset> manual;
    LayerMask mask;
    Ref<Garage> seenFromInside;
};

class ResourcesTest : public WorldTest {
protected:
    // Each call starts a new world, because a path that was loaded before would give the object
    // already there.
    Ref<Garage> Load(std::string_view json) {
        NewWorld();
        UseEmptyResources();
        WriteResource("manual.bytes", "oil it");
        WriteResource("Sets/garage.json", json);
        return Resources::Load<Garage>("Sets/garage");
    }
};

TEST_F(ResourcesTest, FieldsSurviveLoadingAndSaving) {
    const std::string saved = WriteJson(*Load(R"({
        // People edit these files.
        "motors": [{"fuel": "Diesel", "maximum": "-Infinity", "position": [1, 2, 3],
                    "torque": {"keys": [{"time": 1, "value": 5}, {"time": 0, "value": 2}]}}, {}],
        "spares": [], "manual": "manual", "mask": -257})"));
    // From the second motor, which keeps its default: the float is written as 0.1, without the
    // digits it gains as a double.
    EXPECT_THAT(saved, HasSubstr("\"limit\": 0.1,"));

    const auto garage = Load(saved);
    ASSERT_EQ(garage->motors.size(), 2u);
    const Motor& motor = garage->motors[0];
    EXPECT_EQ(motor.fuel, Fuel::Diesel);
    EXPECT_EQ(motor.cylinders, 4);
    EXPECT_EQ(motor.limit, -infinity);
    EXPECT_EQ(motor.position, Vector3(1, 2, 3));
    // The keys were given latest first. Before the first key in time, at 0, the curve holds that
    // key's value of 2.
    EXPECT_EQ(motor.torque.Evaluate(-1), 2);
    // An empty list is kept apart from one that is not given at all.
    EXPECT_TRUE(garage->spares);
    EXPECT_EQ(garage->manual->Bytes(), "oil it");
    // -257 is ~256, every bit set except bit 8.
    EXPECT_FALSE(garage->mask.Has(8));
}

TEST_F(ResourcesTest, AMalformedFileIsReportedOnceWithItsField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"motors": [{}, {"fuel": "Steam"}]})", "\"motors[1].fuel\" must be one of Petrol, Diesel"},
        {R"({"motors": [{"cylinders": 256}]})", "motors[0].cylinders"},
        {R"({"motors": [{"limit": 1e60}]})", "motors[0].limit"},
        {R"({"motors": [{"position": [1, 2]}]})", "motors[0].position"},
        {R"({"spares": [1]})", "spares[0]"},
        {R"({"motors": [)", "line 1"},
        {"", "unexpected end"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"({"motors": [{"cylinders": 4, "fuel": "Diesel", "cylinders": 6}]})", "\"cylinders\" is given twice"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_FALSE(Load(json)) << message;
        // Asking again fails again, but adds no second error to the one expected below.
        EXPECT_FALSE(Resources::Load<Garage>("Sets/garage"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Sets/garage.json"), HasSubstr(message))));
    }
}

// An unknown field is worth a warning and a missing resource an error, but the garage itself still
// loads.
TEST_F(ResourcesTest, AnUnknownFieldOrAMissingResourceLeavesTheRestUsable) {
    EXPECT_TRUE(Load(R"({"motors": [{"colour": 1}], "manual": "lost"})"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("motors[0].colour")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"lost\"")));

    // The same key may be in two objects; a name's control characters are shown escaped.
    EXPECT_TRUE(Load(R"({"motors": [{"cylinders": 4}, {"cylinders": 6}], "manual": "lo\u0000st\u001b[2J"})"));
    const auto errors = TakeErrors();
    // The null character must not cut the name short, nor the escape character reach the terminal
    // as it is.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(Console::Format({Console::Level::Error, errors[0]}), HasSubstr(R"("lo\0st\x1b[2J" is missing)"));
}

TEST_F(ResourcesTest, OnePathGivesOneObjectAndNoneOutsideTheRoot) {
    const auto garage = Load("{}");
    EXPECT_EQ(garage->seenFromInside, garage);
    // Detours that stay within the root are resolved before the path is looked up.
    EXPECT_EQ(Resources::Load<Garage>("Sets//../Sets/./garage"), garage);

    // The file exists, and its extension is dropped as Load expects, so only its place can be the
    // cause of the refusal. The last path is absolute.
    const std::string secret = folder.Write("secret.bytes", "key").replace_extension();
    for (const std::string& path : {std::string("../secret"), std::string("Sets/../../secret"), secret})
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
}

} // namespace
