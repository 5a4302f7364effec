/*
 * Checks a loaded tuning and stops at the first failure, since a failed `Require` throws. A walk
 * over the fields compares the numbers with the table of ranges and passes texts and lists to two
 * hooks. Rules that tie several fields together follow: the body, the steering, the whine group,
 * the axles and, except on trailers, the engine with its chargers. Whatever needs the toolkit's
 * settings is skipped while the toolkit has internal errors, and the other checks still run.
 */
#include "content/vehicles/TuningChecks.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"

#include "host/assets/Enum.h"
#include "host/assets/FieldChecks.h"
#include "host/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace content {

namespace {

using host::Require;
using Trevant::Toolkit;

constexpr double unbounded = host::FieldChecks::unbounded;
constexpr double largest = host::FieldChecks::largest;

/// What a vehicle's numbers may hold. Lengths are in metres, speeds in km/h, masses in kg.
const host::FieldRange ranges[] = {
    {0,
     1,
     {"biasAB", "powerRamp", "coastRamp", "target", "gearShiftTorqueMultiplier", "dynamicSteeringIntensity",
      "exhaustFlameEmissionProbability", "m_NOSBoost", "m_NOSConsumption", "m_ABSThreshold", "m_ESPStrength",
      "m_TCSThreshold", "handlingRate", "weightDistribution", "activationThreshold", "efficiency", "body.color"}},
    {0, 2, {"arcadeLinearSteerHelperIntensity", "arcadeAngularSteerHelperIntensity", "dragScale"}},
    {0, 9, {"m_NOSCapacity"}},
    {0, 30, {"m_NOSRegenerateTime", "interpolationTime", "standsLiftTime"}},
    {0, 90, {"maximumSteerAngle", "minimumSteerAngle"}},
    {-45, 45, {"camber", "caster", "toe"}},
    {-180, 180, {"angularMotionXLimit"}},
    {-360, 360, {"localRotation"}},
    {-1, 1, {"weightHeight", "lengthStance", "sideOffset"}},
    {0.001, 1, {"clutchInDelay", "clutchOutDelay", "shiftDelay"}},
    {0.1, 20, {"gearRatios", "gearRatios2", "reverseGearRatio", "reverseGearRatio2", "finalGearRatio"}},
    {1, 10, {"m_NOSBottlesCount"}},
    {1, 32, {"gearsCount", "playClipsGroupStartingFromGear"}},
    {1, 16, {"pistons", "pads"}},
    {8, 30, {"rimDiameter"}},
    {-1, 64, {"clipsGroupIndex"}},
    {-20, 20, {"axles.position", "mount", "linkPoint", "standsPosition", "joint.position"}},
    {-5, 5, {"localPosition"}},
    {0.5, 30, {"body.length"}},
    {0.3, 5, {"body.width", "track", "span"}},
    {0.3, 8, {"body.height"}},
    {0, 2, {"groundClearance", "linkRadius", "standsLift"}},
    {0.01, 2, {"friction"}},
    // The flags of the wing's moves: at speed, braking, slowing and steering.
    {0, 15, {"aerodynamics.behaviour"}},
    {1000, largest, {"frontSuspension.stiffness", "rearSuspension.stiffness"}},
    {0.01, 2, {"length", "wheelRadius", "tireWidth", "diameter"}},
    {1, 500, {"wheelMass", "pressure"}},
    {10, 100000, {"curbWeight"}},
    {10, 600, {"topSpeed"}},
    {0,
     600,
     {"speedRange", "minSpeedTargets", "reverseMinSpeedTarget", "gearShiftUpOverrideSpeeds", "m_ESPSpeedThreshold"}},
    {1, 600, {"speedTargets", "reverseSpeedTarget", "lowSteerAngleSpeed"}},
    {1, 30000, {"peakPowerRPM", "peakTorqueRPM"}},
    {0,
     10,
     {"torqueOutputScale", "dragCoefficient", "verticalDragCoefficient", "frontLateralDragCoefficient",
      "rearLateralDragCoefficient", "distance", "height"}},
    {0, 20, {"frontalArea"}},
    {0,
     1000,
     {"fuelCapacity", "fuelConsumptionCity", "fuelConsumptionHighway", "fuelConsumptionCombined", "drag",
      "angularDrag"}},
    {0,
     largest,
     {"stiffness", "brakeTorque", "maximumTorque", "slipTorque", "antiSwayFront", "antiSwayRear", "downforce",
      "frontDownforce", "rearDownforce", "fixedDownforce", "fixedDrag", "density"}},
    {1, largest, {"damper"}},
    // An unbreakable joint is the default, and so is a wing that stays up at any speed.
    {0, unbounded, {"breakForce", "breakTorque", "speedRange.max"}},
};

// Looks a name up in the list of the settings that belongs to its field. `field` is the bare field
// name, not the path, and texts in fields other than the four below pass unexamined. An empty name
// passes as well, except for a tire compound, which has to be in its list.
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
    // The joined names get their outer quotes from the format, so the message reads: one of "A",
    // "B".
    Require(std::ranges::count(known, name) > 0, path, fmt::format("one of \"{}\"", fmt::join(known, "\", \"")));
}

void CheckAxles(const VehicleTuning& tuning) {
    // An axle at 0 exactly counts as behind. For a vehicle with an engine, positions 1.3 and -1.3
    // pass, while 1.3 and 0.2 fail because both are ahead. A trailer passes with -0.4 alone, but
    // not with an empty list.
    const auto isFront = [](const AxleTuning& axle) { return axle.position > 0; };
    const auto frontAxles = std::ranges::count_if(tuning.axles, isFront);
    if (tuning.trailer)
        Require(frontAxles == 0 && !tuning.axles.empty(), "axles", "one or more, with none ahead of the origin");
    else
        Require(frontAxles > 0 && frontAxles < std::ssize(tuning.axles), "axles",
                "both ahead of the origin and behind it");

    for (std::size_t index = 0; index < tuning.axles.size(); ++index) {
        const AxleTuning& axle = tuning.axles[index];
        // Both sizes can lie within their own ranges and still clash, so they are compared as
        // radii. Equal radii fail too, as they leave no room for a tire.
        Require(axle.RimRadius() < axle.wheelRadius, fmt::format("axles[{}].rimDiameter", index),
                "less than the wheel's");
    }
}

/// What the vehicle would be disabled for as it starts: a charger that does not fit its engine, or peaks of its own
/// off the engine's band of speeds.
void CheckEngineParts(const VehicleTuning& tuning) {
    // The aspiration fits the chargers as the vehicle is made.
    Trevant::Core::BehaviourModule behaviour = tuning.behaviour;
    // Setting the value it already has looks idle, but loading bypassed this setter, so the
    // chargers have not been fitted yet. It works on a copy, and the tuning keeps what the file
    // said.
    behaviour.SetAspiration(behaviour.Aspiration());
    Trevant::Base::VehicleEngine* const engine = behaviour.Engine();
    if (Toolkit::HasInternalErrors() || !engine)
        return;

    using Kind = Trevant::Base::ChargerType;
    // Each row pairs the field to blame with the charger found for it and the kind that field
    // calls for. A null charger is skipped by the loop, and for an electric engine the
    // supercharger is made null on purpose.
    const struct {
        std::string_view field;
        Trevant::Base::VehicleCharger* charger;
        Kind kind;
    } chargers[] = {
        {"behaviour.turbochargerName", behaviour.Turbocharger(), Kind::Turbocharger},
        {"behaviour.superchargerName", engine->IsElectric() ? nullptr : behaviour.Supercharger(), Kind::Supercharger}};
    const int engineIndex = behaviour.EngineIndex();
    for (const auto& [field, charger, kind] : chargers) {
        if (!charger)
            continue;
        const auto& all = Toolkit::Settings()->Chargers();
        // Searches by address and not by name, so that of two chargers with the same name the
        // message gives the index of the right one.
        const auto index = std::ranges::find(all, charger, [](const auto& entry) { return entry.get(); }) - all.begin();
        // States what is wanted and then the culprit, for example: the name of a charger that fits
        // "X", which is engines[2] of the settings; "Y", chargers[5], is no Turbocharger.
        const auto named = [&](std::string_view problem) {
            return fmt::format("the name of a charger that fits \"{}\", which is engines[{}] of the settings; \"{}\", "
                               "chargers[{}], {}",
                               engine->Name(), engineIndex, charger->Name(), index, problem);
        };
        // The four checks go from the general to the particular: the kind, whether it fits engines
        // at all, whether it fits this one, and its speeds. Only the first to fail is reported, so
        // their order decides what the user is told.
        Require(charger->Type() == kind, field, named(fmt::format("is no {}", host::EnumName(kind))));
        Require(charger->IsCompatible(), field,
                named("fits no engine: a stock one must list its engines, and none of them may be electric"));
        // An empty list of engines does not tie the charger to particular ones and passes here.
        // Otherwise the engine has to be in it: a list of 1 and 4 fails for engine 2.
        Require(charger->CompatibleEngineIndexes().empty() || charger->HasCompatibleEngine(engineIndex), field,
                named("lists other engines in its \"compatibleEngineIndexes\""));
        Require(
            charger->IsValid(), field,
            named("spools up off its engines' speeds: its \"inertiaRPM\" must lie from their \"minimumRPM\" to below "
                  "their \"redlineRPM\", and its \"chargerSize\" above 0"));
    }

    const auto within = fmt::format(R"(from {} to {}, the "minimumRPM" and "redlineRPM" of "{}")", engine->MinimumRPM(),
                                    engine->RedlineRPM(), engine->Name());
    // Both ends belong to the band: from 800 to 6500, a peak at 800 or at 6500 passes and one at
    // 6501 fails.
    const auto onBand = [&](float rpm) { return rpm >= engine->MinimumRPM() && rpm <= engine->RedlineRPM(); };
    // A peak is held to the engine's band only if the tuning overrides the engine's own. Otherwise
    // its number has to meet just the table's range.
    if (behaviour.OverridePeakPowerRPM())
        Require(onBand(behaviour.PeakPowerRPM()), "behaviour.peakPowerRPM", within);
    if (behaviour.OverridePeakTorqueRPM())
        Require(onBand(behaviour.PeakTorqueRPM()), "behaviour.peakTorqueRPM", within);
}

} // namespace

void CheckTuning(VehicleTuning& tuning) {
    host::FieldChecks checks(ranges);
    // Both hooks have to be set before `Check` runs, as it calls them during its walk.
    checks.onText = CheckName;
    // Applies to each list under "transmission.": with a `gearsCount` of 6, a table of 5 ratios
    // throws. An empty list passes.
    checks.onList = [&](host::Value list, const std::string& path) {
        // A gear table of the wrong length would be regenerated without a word.
        if (path.starts_with("transmission.") && list.Count() > 0)
            Require(std::cmp_equal(list.Count(), tuning.transmission.GearsCount()), path,
                    "as long as \"gearsCount\" says");
    };
    // Goes before the comparisons between fields, so that a number outside its own range is
    // reported as such and not as a clash with another field.
    checks.Check(host::ValueOf(tuning));
    // Strict, because a body as high as its ground clearance would have no thickness. The steering
    // angles below may be equal.
    Require(tuning.body.height > tuning.body.groundClearance, "body.height", "more than \"groundClearance\"");
    Require(tuning.steering.MinimumSteerAngle() <= tuning.steering.MaximumSteerAngle(), "steering.minimumSteerAngle",
            "no more than \"maximumSteerAngle\"");
    if (!Toolkit::HasInternalErrors()) {
        const auto groups = Toolkit::Settings()->transmissionWhineGroups.size();
        const auto fields = host::Fields::Of(host::ValueOf(tuning.transmission));
        // The index is read through the field's description, found by name. The search result is
        // used directly, so this text must change along with the field's name.
        const host::Value index = std::ranges::find(fields, "clipsGroupIndex", &host::Field::name)->value;
        // Only the upper end is checked, as the table already keeps the index at -1 or more.
        // `std::cmp_less` matters for -1: a plain comparison with the unsigned count would turn it
        // into a huge number and refuse it. With no groups at all, only -1 passes.
        Require(std::cmp_less(index.type->ReadInteger(index.address), groups), "transmission.clipsGroupIndex",
                fmt::format("-1 for none, or the index of one of the {} transmission whine groups of the settings",
                            groups));
    }
    CheckAxles(tuning);
    // Comes last, when the engine's and chargers' names are known to be in the settings, so what
    // fails here is how the parts fit together.
    if (!tuning.trailer)
        CheckEngineParts(tuning);
}

} // namespace content
