/*
 * Checks the texts and small records that the utilities make: unit conversions, ordinals,
 * timestamps, replaced and joined strings, rescaled curves, attribute tables, rectangles and JSON
 * arrays. The tests share no data and compare results with literal values, so they can run in any
 * order. The one piece of global state that they change is the C++ locale, which the first unit
 * test swaps and puts back. The enumeration and table at the top serve the attribute test alone.
 */
#include "utilities/Extensions.h"
#include "utilities/JsonArray.h"
#include "utilities/NumberText.h"
#include "utilities/Serializable.h"
#include "utilities/Units.h"

#include <gmock/gmock.h>

#include <locale>

namespace {

enum class Gear { Low, High };

} // namespace

// Stands between two unnamed namespaces because a template can be specialised only from a scope
// that encloses it.
template <>
struct Extensions::AttributeTable<Gear, std::string_view> {
    // `Gear::Low` is left out on purpose of the look-up test: a value without an entry must yield
    // no attribute.
    static constexpr std::pair<Gear, std::string_view> entries[] = {{Gear::High, "For the open road"}};
};

namespace {

using host::AnimationCurve;
using Utility::Units;
using enum Utility::UnitType;

TEST(UnitsTest, TextsIgnoreTheLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The returned locale is kept for the restore at the end. The new locale owns the facet by
    // reference count, so nothing deletes it here.
    const std::locale previous = std::locale::global({std::locale::classic(), new DecimalComma});

    // The texts are made while this array is initialised, so it has to follow the locale swap.
    // Traced: 235.2 / 10 gives 23.52 mpg, 3 << 19 is 1.5 * 1048576 bytes, and 3725 s is 3600 + 2 *
    // 60 + 5.
    const std::pair<std::string, std::string> cases[] = {
        {Utility::NumberToValueWithUnit(100, Units::Speed, Imperial, true), "62 mph"},
        {Utility::NumberToValueWithUnit(10, Units::FuelConsumption, Imperial, 2u), "23.52 mpg"},
        {Utility::NumberToValueWithUnit(0, Units::FuelConsumption, Imperial, true), "Infinity mpg"},
        {Utility::NumberToValueWithUnit(-INFINITY, Units::FuelConsumption, Imperial, true), "-Infinity"},
        {Utility::NumberToValueWithUnit(10, Units::ElectricConsumption, Imperial, 1u), "16.1 kW⋅h/100m"},
        {Utility::NumberToValueWithUnit(100, Units::Power, Utility::UnitType{7}, true), "75 kW"},
        {Utility::NumberToValueWithUnit(-0.2f, "m", true), "0 m"},
        {Utility::NumberToValueWithUnit(0.1f, "m", false), "0.1 m"},
        {Utility::NumberToValueWithUnit(NAN, "m", false), "NaN m"},
        {Utility::GetReadableSize(1023), "1023.00 B"},
        {Utility::GetReadableSize(3 << 19), "1.50 MB"},
        {Utility::TimeConverter(61.7f), "1:01"},
        {Utility::TimeConverter(3725), "1:02:05"},
        {Utility::TimeConverter(-5), "0:00"},
        {Utility::TimeConverter(INFINITY), "0:00"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // `EXPECT_EQ` records a mismatch and goes on, so this is reached after a failed comparison
    // too.
    std::locale::global(previous);
}

TEST(UnitsTest, ReadsBackExactlyOneNumber) {
    // A number counts only when spaces set it apart, which is why "12km" reads as 0. Two numbers
    // are ambiguous and read as 0 as well.
    const std::pair<const char*, float> cases[] = {{"12.5 km/h", 12.5f}, {"about  +3 m ", 3}, {"km/h", 0},
                                                   {"1 2", 0},           {"12km", 0},         {"", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utility::ValueWithUnitToNumber(text), expected) << text;
    // Backwards the factor divides: 62 / 0.6214 is 99.78 km/h.
    EXPECT_NEAR(Utility::ValueWithUnitToNumber("62 mph", Units::Speed, Imperial), 99.78, 0.01);
    EXPECT_NEAR(Utility::ValueWithUnitToNumber("23.52 mpg", Units::FuelConsumption, Imperial), 10, 0.01);
}

TEST(UnitsTest, UnknownUnitIsNeutral) {
    // One value lies below zero and one far up. A multiplier of 1 leaves the number as it was,
    // beside an empty unit text.
    for (const Units unknown : {Units{-1}, Units{27}}) {
        EXPECT_EQ(Utility::UnitMultiplier(unknown, Imperial), 1);
        EXPECT_EQ(Utility::Unit(unknown, Metric), "");
    }
}

TEST(NumberTextTest, OrdinalsKnowTheTeens) {
    // `std::stoi` stops at the first letter, so one text serves as input and expectation: "113th"
    // gives 113, which must come back as "113th".
    for (const std::string ordinal : {"0th", "1st", "2nd", "3rd", "11th", "12th", "113th", "21st", "-1st", "-11th"})
        EXPECT_EQ(Utility::ClassifyNumber(std::stoi(ordinal)), ordinal);
}

TEST(NumberTextTest, TimestampSpellsTheDate) {
    // The last field is cut to four digits: 78900 / 100 is 789, written 0789 after 2031 02 03 04
    // 05 06. That makes 18 digits, the length checked next.
    EXPECT_EQ(Utility::GetTimestamp({2031, 2, 3, 4, 5, 6, 78900}), 203102030405060789);
    EXPECT_EQ(std::to_string(Utility::GetTimestamp(true)).size(), 18u);
}

TEST(ExtensionsTest, LaterPatternsSeeEarlierReplacements) {
    using Patterns = std::vector<std::string>;
    // "axb" becomes "ayyb" by the first pattern; the second then doubles both new letters, giving
    // "ayyyyb".
    EXPECT_EQ(Extensions::Replace("axb", Patterns{"x", "y"}, "yy"), "ayyyyb");
    EXPECT_THROW(Extensions::Replace("a", Patterns{""}, "b"), std::invalid_argument);
    EXPECT_EQ(Extensions::Join(Patterns{"a", "", "b"}, ", "), "a, , b");
}

TEST(ExtensionsTest, CurvesAreRescaledWithoutKeysColliding) {
    const AnimationCurve curve{{0, 0, 1, 1}, {1, 10}, {2, 5}};
    // Times 0 to 2 map onto 1 to 3 and values 0 to 10 onto 0 to 1. The first key lands on time 1,
    // where the source has a key already, so keys moved one by one in place would collide.
    EXPECT_EQ(Extensions::Clamp(curve, 1, 3, 0, 1), (AnimationCurve{{1, 0}, {2, 1}, {3, 0.5f}}));
    EXPECT_EQ(Extensions::Clamp(curve, 0, 2, 0, 10), curve);
    // A single key has no span to divide by and lands on 0, 0. Equal values have none either, and
    // both become 1.
    EXPECT_EQ(Extensions::Clamp01({{4, 7, 1, 1}}), (AnimationCurve{{0, 0}}));
    EXPECT_EQ(Extensions::Clamp01({{4, 7}, {5, 7}}), (AnimationCurve{{0, 1}, {1, 1}}));
}

TEST(ExtensionsTest, AttributesComeFromTheEnumerationsTable) {
    EXPECT_EQ(Extensions::GetAttribute<std::string_view>(Gear::High), "For the open road");
    EXPECT_FALSE(Extensions::GetAttribute<std::string_view>(Gear::Low));
    EXPECT_FALSE(Extensions::GetAttribute<int>(Gear::High));
}

TEST(SerializableTest, BackwardRectangleHoldsPointsOnlyWhenAllowed) {
    // Starts at x = 1 and runs back to x = -1. With backward sizes allowed, the starting edge
    // belongs to it and the far edges, x = -1 and y = 1, do not; z is ignored.
    const Utility::SerializableRect rect = host::Rect{1, 0, -2, 1};
    EXPECT_FALSE(rect.Contains(host::Vector2{0, 0}));
    EXPECT_TRUE(rect.Contains({1, 0, 9}, true));
    EXPECT_FALSE(rect.Contains({-1, 0, 0}, true));
    EXPECT_FALSE(rect.Contains({0, 1, 0}, true));
}

TEST(SerializableTest, JsonArrayKeepsFirstOccurrences) {
    // The second 3 is dropped, leaving 3, 1, 2. The write through `ToArray` reaches the stored
    // elements, hence 3, 7, 2.
    Utility::JsonArray<int> array{std::array{3, 1, 3, 2}};
    array.ToArray()[1] = 7;
    EXPECT_EQ(std::vector(array.begin(), array.end()), (std::vector{3, 7, 2}));
    EXPECT_THROW(array[-1], std::out_of_range);
}

} // namespace
