#pragma once

// Display units. Values are held in the metric column's units everywhere, and converted only to be shown.

#include "utilities/Namespaces.h"

#include "host/assets/Enum.h"

#include <string>
#include <string_view>

namespace Utilities::Utility {

/// Any value but Metric counts as Imperial.
enum class UnitType { Metric, Imperial };
HOST_ENUM(UnitType, Metric, Imperial)

enum class Units {
    AngularVelocity,
    Area,
    AreaAccurate,
    AreaLarge,
    ElectricConsumption,
    Density,
    Distance,
    DistanceAccurate,
    DistanceLong,
    ElectricCapacity,
    Force,
    Frequency,
    FuelConsumption,
    Liquid,
    Power,
    Pressure,
    Size,
    SizeAccurate,
    Speed,
    Time,
    TimeAccurate,
    Torque,
    Velocity,
    Volume,
    VolumeAccurate,
    VolumeLarge,
    Weight,
};

/// What a held value is multiplied by to be shown; for a divider unit, what is divided by the value.
float UnitMultiplier(Units unit, UnitType unitType);

/// The symbol, such as "km/h"; empty for an unknown unit.
std::string_view Unit(Units unit, UnitType unitType);

/// The name, such as "Kilometres per Hour"; empty for an unknown unit.
std::string_view FullUnit(Units unit, UnitType unitType);

constexpr bool IsDividerUnit(Units unit) {
    return unit == Units::FuelConsumption;
}

// Texts such as "62 mph", the same in every locale. An infinite number is shown without its unit.
std::string NumberToValueWithUnit(float number, std::string_view unit, bool rounded);
std::string NumberToValueWithUnit(float number, std::string_view unit, unsigned decimals);
std::string NumberToValueWithUnit(float number, Units unit, UnitType unitType, bool rounded);
std::string NumberToValueWithUnit(float number, Units unit, UnitType unitType, unsigned decimals);

/// The number among the words of a text such as "12.5 km/h"; 0 unless there is exactly one.
float ValueWithUnitToNumber(std::string_view value);
/// That number, converted back from the unit in which it is shown.
float ValueWithUnitToNumber(std::string_view value, Units unit, UnitType unitType);

} // namespace Utilities::Utility
