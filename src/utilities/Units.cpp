/*
 * Turns held metric values into display texts and reads numbers back out of such texts. Both
 * directions draw on one constant table, with a row per unit that is found by using the enumerator
 * as index. Formatting converts by the row's factor, rounds if asked and appends the symbol;
 * parsing picks out the number and undoes the conversion. A divider unit converts the other way
 * round, so both directions ask Divides first.
 */
#include "utilities/Units.h"

#include "utilities/NumberText.h"
#include "utilities/Numeric.h"

#include <fmt/format.h>

#include <algorithm>

namespace Utilities::Utility {
namespace {

struct UnitName {
    std::string_view symbol;
    std::string_view full;
};

struct Quantity {
    Units unit{};
    UnitName metric;
    UnitName imperial;
    // Shown = held * factor: 100 km/h * 0.621371 = 62.1371 mph. For a divider unit, shown = factor
    // / held: 235.215 / 8 L/100km = 29.4 mpg.
    float imperialFactor = 1.0f;
};

// For units that read alike in both systems; the factor keeps its default of 1.
constexpr Quantity Same(Units unit, UnitName name) {
    return {unit, name, name};
}

constexpr Quantity quantities[] = {
    Same(Units::AngularVelocity, {"rad/s", "Radians per Second"}),
    {Units::Area, {"m²", "Square Metre"}, {"ft²", "Square Feet"}, 10.7639f},
    {Units::AreaAccurate, {"cm²", "Square Centimetre"}, {"in²", "Square Inch"}, 0.155f},
    {Units::AreaLarge, {"km²", "Square Kilometre"}, {"mi²", "Square Mile"}, 0.3861004f},
    {Units::ElectricConsumption,
     {"kW⋅h/100km", "KiloWatt Hour per 100 Kilometres"},
     {"kW⋅h/100m", "KiloWatt Hour per 100 Miles"},
     1.609344f},
    {Units::Density, {"kg/m³", "Kilogram per Cubic Metre"}, {"lbᵐ/ft³", "Pound-mass per Cubic Foot"}, 0.06242796f},
    {Units::Distance, {"m", "Metre"}, {"ft", "Foot"}, 3.28084f},
    {Units::DistanceAccurate, {"m", "Metre"}, {"yd", "Yard"}, 1.09361f},
    {Units::DistanceLong, {"km", "Kilometre"}, {"mi", "Mile"}, 0.621371f},
    Same(Units::ElectricCapacity, {"kW⋅h", "KiloWatt Hour"}),
    Same(Units::Force, {"N", "Newton"}),
    Same(Units::Frequency, {"Hz", "Hertz"}),
    {Units::FuelConsumption, {"L/100km", "Litres per 100 Kilometre"}, {"mpg", "Miles per Gallon"}, 235.215f},
    {Units::Liquid, {"L", "Litre"}, {"gal", "Gallon"}, 0.21997361f},
    {Units::Power, {"hp", "Horsepower"}, {"kW", "KiloWatt"}, 0.7457f},
    {Units::Pressure, {"bar", "Bar"}, {"psi", "Pounds per Square Inch"}, 14.503774f},
    {Units::Size, {"cm", "Centimetre"}, {"in", "Inch"}, 0.39370078f},
    Same(Units::SizeAccurate, {"mm", "Millimetre"}),
    {Units::Speed, {"km/h", "Kilometres per Hour"}, {"mph", "Miles per Hour"}, 0.621371f},
    Same(Units::Time, {"s", "Second"}),
    Same(Units::TimeAccurate, {"ms", "Millisecond"}),
    {Units::Torque, {"N⋅m", "Newton⋅Metre"}, {"ft-lb", "Pound⋅Feet"}, 0.73756f},
    {Units::Velocity, {"m/s", "Metres per Second"}, {"ft/s", "Feet per Second"}, 3.28084f},
    {Units::Volume, {"m³", "Cubic Metre"}, {"ft³", "Cubic Foot"}, 35.3147f},
    {Units::VolumeAccurate, {"cm³", "Cubic Centimetre"}, {"in³", "Cubic Inch"}, 0.061023608f},
    {Units::VolumeLarge, {"km³", "Cubic Kilometre"}, {"mi³", "Cubic Mile"}, 0.23991287f},
    {Units::Weight, {"kg", "Kilogram"}, {"lbs", "Pound"}, 2.2046225f},
};

// A missing or misplaced row would give units their neighbours' names and factors, so the build
// fails instead. The expected count comes from Weight, which therefore has to stay the last
// enumerator.
static_assert(std::size(quantities) == static_cast<std::size_t>(Units::Weight) + 1 &&
                  std::ranges::is_sorted(quantities, {}, &Quantity::unit),
              "The table is indexed by unit");

const Quantity& Find(Units unit) {
    // Answers for a number outside the enumeration: empty names and factor 1, which leave a value
    // unconverted.
    static constexpr Quantity unknown;
    const auto index = static_cast<std::size_t>(unit);
    return index < std::size(quantities) ? quantities[index] : unknown;
}

const UnitName& Name(Units unit, UnitType unitType) {
    return unitType == UnitType::Metric ? Find(unit).metric : Find(unit).imperial;
}

bool Divides(Units unit, UnitType unitType) {
    return IsDividerUnit(unit) && unitType != UnitType::Metric;
}

float Convert(float number, Units unit, UnitType unitType) {
    const float factor = UnitMultiplier(unit, unitType);
    return Divides(unit, unitType) ? factor / number : factor * number;
}

// The held number decides, not the shown one: an infinite fuel consumption converts to 0 mpg, yet
// is still printed as infinite.
std::string WithUnit(float number, float shown, std::string_view unit) {
    return std::isinf(number) ? NumberToText(number) : fmt::format("{0} {1}", NumberToText(shown), unit);
}

} // namespace

float UnitMultiplier(Units unit, UnitType unitType) {
    return unitType == UnitType::Metric ? 1.0f : Find(unit).imperialFactor;
}

std::string_view Unit(Units unit, UnitType unitType) {
    return Name(unit, unitType).symbol;
}

std::string_view FullUnit(Units unit, UnitType unitType) {
    return Name(unit, unitType).full;
}

std::string NumberToValueWithUnit(float number, std::string_view unit, bool rounded) {
    return WithUnit(number, rounded ? Round(number) : number, unit);
}

// Write the last argument as 2u: a plain 2 converts equally well to the bool of the other
// overload, and the call is ambiguous.
std::string NumberToValueWithUnit(float number, std::string_view unit, unsigned decimals) {
    return WithUnit(number, Round(number, decimals), unit);
}

std::string NumberToValueWithUnit(float number, Units unit, UnitType unitType, bool rounded) {
    // Conversion precedes rounding: 1.4 m is 4.59 ft and shows as 5, whereas rounding first would
    // give 3.28.
    const float value = Convert(number, unit, unitType);
    return WithUnit(number, rounded ? Round(value) : value, Unit(unit, unitType));
}

std::string NumberToValueWithUnit(float number, Units unit, UnitType unitType, unsigned decimals) {
    return WithUnit(number, Round(Convert(number, unit, unitType), decimals), Unit(unit, unitType));
}

float ValueWithUnitToNumber(std::string_view value) {
    std::optional<float> found;
    for (std::size_t start = 0; start < value.size();) {
        const std::size_t end = std::min(value.find(' ', start), value.size());
        if (const std::optional<float> number = TextToNumber(value.substr(start, end - start))) {
            // A second number makes the text ambiguous. The word "100" in "8 Litres per 100
            // Kilometre" counts as one, so that text gives 0.
            if (found)
                return 0.0f;
            found = number;
        }
        start = end + 1;
    }
    return found.value_or(0.0f);
}

float ValueWithUnitToNumber(std::string_view value, Units unit, UnitType unitType) {
    const float number = ValueWithUnitToNumber(value);
    // Zero also stands for a text without a usable number. Leaving here keeps a divider unit from
    // dividing by it.
    if (number == 0.0f)
        return 0.0f;
    const float factor = UnitMultiplier(unit, unitType);
    // Dividing the factor by the value is its own inverse: 235.215 / 29.4 mpg leads back to 8
    // L/100km.
    return Divides(unit, unitType) ? factor / number : number / factor;
}

} // namespace Utilities::Utility
