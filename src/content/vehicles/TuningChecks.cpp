#include "content/vehicles/TuningChecks.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/core/ToolkitSettings.h"

#include "host/assets/Fields.h"
#include "host/system/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

namespace {

using Kind = host::TypeInfo::Kind;
using Trevant::Toolkit;

constexpr float unbounded = host::infinity;

/// What the fields of some names may hold, wherever they are in the file.
struct Range {
    float min;
    float max;
    std::vector<std::string_view> fields;
};

const Range ranges[] = {
    {0,
     1,
     {"biasAB", "powerRamp", "coastRamp", "target", "gearShiftTorqueMultiplier", "dynamicSteeringIntensity",
      "exhaustFlameEmissionProbability", "m_NOSBoost", "m_NOSConsumption", "m_ABSThreshold", "m_ESPStrength",
      "m_TCSThreshold", "handlingRate", "weightDistribution"}},
    {0, 2, {"arcadeLinearSteerHelperIntensity", "arcadeAngularSteerHelperIntensity", "dragScale"}},
    {0, 9, {"m_NOSCapacity"}},
    {0, 30, {"m_NOSRegenerateTime"}},
    {0, 90, {"maximumSteerAngle", "minimumSteerAngle"}},
    {-1, 1, {"weightHeight", "lengthStance"}},
    {0.001f, 1, {"clutchInDelay", "clutchOutDelay", "shiftDelay"}},
    {0.1f, 20, {"gearRatios", "gearRatios2", "reverseGearRatio", "reverseGearRatio2"}},
    {1, 10, {"m_NOSBottlesCount"}},
    {1, 32, {"gearsCount"}},
    {0,
     unbounded,
     {"height",
      "groundClearance",
      "linkRadius",
      "standsLift",
      "standsLiftTime",
      "breakForce",
      "breakTorque",
      "torqueOutputScale",
      "fuelCapacity",
      "fuelConsumptionCity",
      "fuelConsumptionHighway",
      "fuelConsumptionCombined",
      "brakeTorque",
      "maximumTorque",
      "stiffness",
      "slipTorque",
      "antiSwayFront",
      "antiSwayRear",
      "drag",
      "angularDrag"}},
    {0.01f, unbounded, {"length", "width", "track", "span", "wheelRadius", "tireWidth", "diameter", "friction"}},
    {0.1f, unbounded, {"finalGearRatio"}},
    {1,
     unbounded,
     {"rimDiameter", "wheelMass", "topSpeed", "speedTargets", "reverseSpeedTarget", "pistons", "pads", "pressure",
      "density", "damper", "lowSteerAngleSpeed"}},
    {10, unbounded, {"curbWeight"}},
};

void Require(bool holds, std::string_view path, std::string_view expected) {
    if (!holds)
        throw host::FormatError(fmt::format("\"{}\" must be {}", path, expected));
}

void CheckNumber(double number, std::string_view field, const std::string& path) {
    for (const Range& range : ranges) {
        if (std::ranges::count(range.fields, field) > 0)
            Require(number >= range.min && number <= range.max, path,
                    range.max == unbounded ? fmt::format("at least {}", range.min)
                                           : fmt::format("from {} to {}", range.min, range.max));
    }
}

void CheckName(const std::string& name, std::string_view field, const std::string& path) {
    if (Toolkit::HasInternalErrors() || (name.empty() && field != "tireCompound"))
        return;

    std::vector<std::string> known;
    if (field == "engineName")
        known = Toolkit::Settings()->GetEnginesNames(false);
    else if (field == "turbochargerName" || field == "superchargerName")
        known = Toolkit::Settings()->GetChargersNames(false);
    else if (field == "tireCompound")
        known = Toolkit::Settings()->GetTireCompoundsNames(false);
    else
        return;
    Require(std::ranges::count(known, name) > 0, path, fmt::format("one of \"{}\"", fmt::join(known, "\", \"")));
}

void CheckValue(host::Value value, std::string_view field, const std::string& path, int gearsCount) {
    switch (value.type->kind) {
    case Kind::Integer:
        return CheckNumber(static_cast<double>(value.type->ReadInteger(value.address)), field, path);
    case Kind::Real:
        return CheckNumber(*static_cast<const float*>(value.address), field, path);
    case Kind::Text:
        return CheckName(*static_cast<const std::string*>(value.address), field, path);
    case Kind::Record:
        for (const host::Field& member : host::Fields::Of(value))
            CheckValue(member.value, member.name, fmt::format("{}{}{}", path, path.empty() ? "" : ".", member.name),
                       gearsCount);
        return;
    case Kind::Optional:
        if (value.Count() > 0)
            CheckValue(value.At(0), field, path, gearsCount);
        return;
    case Kind::List:
        // A gear table of the wrong length would be regenerated without a word.
        if (path.starts_with("transmission.") && value.Count() > 0)
            Require(static_cast<int>(value.Count()) == gearsCount, path, "as long as \"gearsCount\" says");
        for (std::size_t index = 0; index < value.Count(); ++index)
            CheckValue(value.At(index), field, fmt::format("{}[{}]", path, index), gearsCount);
        return;
    default:
        return;
    }
}

void CheckAxles(const VehicleTuning& tuning) {
    const auto isFront = [](const AxleTuning& axle) { return axle.position > 0; };
    const auto frontAxles = std::ranges::count_if(tuning.axles, isFront);
    if (tuning.trailer)
        Require(frontAxles == 0 && !tuning.axles.empty(), "axles", "one or more, with none ahead of the origin");
    else
        Require(frontAxles > 0 && frontAxles < std::ssize(tuning.axles), "axles",
                "both ahead of the origin and behind it");

    for (std::size_t index = 0; index < tuning.axles.size(); ++index) {
        const AxleTuning& axle = tuning.axles[index];
        Require(axle.RimRadius() < axle.wheelRadius, fmt::format("axles[{}].rimDiameter", index),
                "less than the wheel's");
    }
}

} // namespace

void CheckTuning(VehicleTuning& tuning) {
    CheckValue(host::ValueOf(tuning), {}, {}, tuning.transmission.GearsCount());
    Require(tuning.body.height > tuning.body.groundClearance, "body.height", "more than \"groundClearance\"");
    Require(tuning.steering.MinimumSteerAngle() <= tuning.steering.MaximumSteerAngle(), "steering.minimumSteerAngle",
            "no more than \"maximumSteerAngle\"");
    CheckAxles(tuning);
}

} // namespace content
