/*
 * Checks loaded settings in stages and throws at the first value that fails, so a file with
 * several faults reports one at a time. Fields are reached by their stored names through
 * `host::Fields` instead of as C++ members, which lets the error name the same path that the
 * lookup used. The stages run from broad to particular: empty catalogues, the range of single
 * numbers, then rules that tie several fields together. The later stages lean on the earlier ones,
 * so their order matters.
 */
#include "vehicle/core/settings/SettingsChecks.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"

#include "host/assets/FieldChecks.h"
#include "host/assets/Fields.h"
#include "host/system/Errors.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Trevant {

namespace {

using host::Require;

// Marks an open end in the table below. Its last row is open both ways, so `orbitInterval.x` has
// no limit there, yet `CheckSettings` still compares its min with its max.
constexpr double unbounded = host::FieldChecks::unbounded;

/// What the settings' numbers may hold. Lengths are in metres, speeds in km/h unless they say m/s, times in seconds.
const host::FieldRange ranges[] = {
    {1, 31, {"vehiclesLayer", "vehicleWheelsLayer"}},
    {1, 100, {"physicsSubSteps"}},
    {0, 3600, {"engineShutDownTimeout"}},
    {0, 60, {"resetPreviewTime", "resetTimeout", "aiReverseTimeout", "aiReverseTimeSpan", "NOSDelay"}},
    {0.1, 1000, {"aiPathPointDistanceInterval", "aiPathPointDistance"}},
    {0, 1000, {"gamepadRumbleSpeedInterval"}},
    {0.1, 20, {"aiPathSpacedPointsSpacing"}},
    {1, 10000, {"aiPathLengthSamples"}},
    {0,
     10,
     {"airAntiRollIntensity", "counterSteerIntensity", "tireDamageIntensity", "signalLightsPeriod",
      "pathVisualizerGroundOffset", "pathVisualizerWidth", "wheelMarkGroundOffset", "frictionStiffness",
      "damagedWheelStiffness", "wetFrictionMultiplier", "wetSlipMultiplier", "frictionMultiplier", "extremumValue",
      "asymptoteValue", "stiffnessInterval"}},
    {0, 5, {"chargerSize"}},
    {0.01, 10, {"stiffness"}},
    {0.001, 10, {"extremumSlip", "asymptoteSlip"}},
    {0,
     100,
     {"steerIntensity", "steerReleaseIntensity", "gizmosSize", "rimEdgeEmissionColor", "brakeHeatEmissionColor"}},
    {0, 90, {"maximumSteerAngle", "minimumSteerAngle", "maximumCamberAngle", "maximumCasterAngle", "maximumToeAngle"}},
    {0,
     1,
     {"maximumSideOffset", "volume", "clipsVolume", "clutchVolume", "SFXVolume", "lowRPMVolume", "maxRPMDistortion",
      "overRPMDistortion"}},
    {-1, 1, {"counterSteerPriority", "wheelSpinAlphaOffset", "weightDistributionDifference"}},
    {0,
     1000,
     {"counterSteerDamping", "lampLightsIntensityDamping", "lowPassDamping", "wheelDampingRate",
      "wheelBurnoutDampingRate", "markMaterialTiling", "flatWheelMarkMaterialTiling", "wheelMarkResolution",
      "damageLowVelocity", "damageMediumVelocity", "damageHighVelocity", "stiffnessSpeedInterval"}},
    {0, 1000, {"transmissionWhineGroups.clips.speed"}},
    {0, 10000, {"wheelMarkHideDistance", "wheelSpinCullingDistance", "tireExplosionForce"}},
    {1, 1000, {"exhaustSimulationFPS"}},
    {1, 64, {"maxEngineSFXClips", "wheelSpinSamplesCount"}},
    {1, 100000, {"wheelSpinRPMThreshold", "wheelHideRPMThreshold"}},
    {0.1, 10, {"brakeHeatingSpeed", "brakeCoolingSpeed"}},
    {10, 22000, {"decelLowPassFrequency", "accelLowPassFrequency", "decelerationLowPassFrequency"}},
    {10, 10000, {"engines.mass"}},
    {1, 10000, {"engines.power"}},
    {1, 100000, {"engines.torque"}},
    {1, 32, {"cylinderCount"}},
    {0, 30000, {"minimumRPM", "redlineRPM", "overRevRPM", "maximumRPM", "peakPowerRPM", "peakTorqueRPM", "inertiaRPM"}},
    {0, 1, {"accelLowPassRPMEnd"}}, // of the way from idle to the red line
    {-1000, 1000, {"massDifference"}},
    {0, 2, {"minimumBoost"}},
    {1, 3, {"maximumBoost"}},
    {0, 1000, {"widthFrictionModifiers.width"}},
    {1, 179, {"fieldOfViewInterval"}},
    {-360, 360, {"orbitSkipAngle", "tiltAngle"}},
    {-90, 90, {"orbitInterval.y"}},
    {-10, 10, {"pivotPoint"}},
    {0, 60, {"orbitTimeout"}},
    {0, 1000, {"shakeSpeedInterval"}},
    // A key of a curve may jump, and a camera may turn all the way round.
    {-unbounded, unbounded, {"inTangent", "outTangent", "orbitInterval.x"}},
};

// Walks the record's fields in order and returns the first with this name. The name must match the
// string given in the record's `Describe`, so a string changed there has to be changed in the
// checks here too; the compiler will not notice a mismatch.
host::Value Member(host::Value record, std::string_view name) {
    for (const host::Field& field : host::Fields::Of(record))
        if (field.name == name)
            return field.value;
    // A name that is not found is a mistake in the program, not in the settings file, hence a
    // `logic_error` where `CheckSettings` otherwise reports a `host::FormatError`.
    throw std::logic_error(fmt::format("no stored field \"{}\"", name));
}

// Reads real and integer fields alike as a double, so one comparison serves both
// `physicsSubSteps`, whose ends are integers, and the intervals of floats. A float widens to
// double exactly, so comparing two fields gives the same answer as comparing the stored floats.
double Number(host::Value record, std::string_view name) {
    const host::Value value = Member(record, name);
    // The cast below relies on a field of kind `Real` being stored as a float.
    if (value.type->kind == host::TypeInfo::Kind::Real)
        return *static_cast<const float*>(value.address);
    return static_cast<double>(value.type->ReadInteger(value.address));
}

void RequireEntries(host::Value settings, std::string_view catalogue) {
    Require(Member(settings, catalogue).Count() > 0, catalogue, "a list of one entry or more");
}

/// Each index of a list must name an entry of a catalogue.
void RequireIndexes(host::Value list, const std::string& path, std::size_t count, std::string_view catalogue) {
    // An empty list passes, since there is nothing to look up.
    for (std::size_t index = 0; index < list.Count(); ++index) {
        const host::Value item = list.At(index);
        const auto number = item.type->ReadInteger(item.address);
        // Both tests are needed: `std::cmp_less` compares by mathematical value, so -1 counts as
        // less than the size and only the first test refuses it. With 3 entries, 0 to 2 pass while
        // -1 and 3 fail.
        Require(number >= 0 && std::cmp_less(number, count), fmt::format("{}[{}]", path, index),
                fmt::format("the index of one of the {} entries of \"{}\"", count, catalogue));
    }
}

// Expects the range table to have been applied already, so power and torque are at least 1 when
// the peaks are derived from them.
void CheckEngine(host::Value engine, const std::string& path) {
    // Only a motor turns from rest by itself.
    if (*static_cast<const Base::EngineType*>(Member(engine, "type").address) != Base::EngineType::Electric)
        Require(Number(engine, "minimumRPM") > 0, path + ".minimumRPM", "more than 0 for an engine that burns fuel");
    // The speeds must rise strictly from left to right, so equal neighbours are refused. For
    // example 800, 6500, 7000, 7500 passes, but 800, 7000, 7000, 7500 fails and the error names
    // `overRevRPM`. Reordering this array changes the rule.
    const std::string_view speeds[] = {"minimumRPM", "redlineRPM", "overRevRPM", "maximumRPM"};
    for (std::size_t index = 1; index < std::size(speeds); ++index)
        Require(Number(engine, speeds[index]) > Number(engine, speeds[index - 1]),
                fmt::format("{}.{}", path, speeds[index]), fmt::format("more than \"{}\"", speeds[index - 1]));
    // A peak of 0 is derived from the power and the torque. A vehicle whose engine peaks off its band of speeds is
    // disabled as it starts, so the settings are refused instead.
    const double power = Number(engine, "power"), torque = Number(engine, "torque");
    // Both derived speeds are worked out even when the file gives its own, because the loop below
    // chooses between them for each peak.
    const struct {
        std::string_view name;
        double derived;
    } peaks[] = {{"peakPowerRPM", Base::VehicleEngine::MaxPowerAtRPM(power, torque)},
                 {"peakTorqueRPM", Base::VehicleEngine::MaxTorqueAtRPM(power, torque)}};
    // The band for the peaks ends at the red line, not at `overRevRPM` or `maximumRPM`, and both
    // of its ends are allowed.
    const double lowest = Number(engine, "minimumRPM"), highest = Number(engine, "redlineRPM");
    for (const auto& [name, derived] : peaks) {
        const double given = Number(engine, name);
        // Exactly 0 means that the peak was left to be derived. With a band of 800 to 6500, a
        // given 7000 is refused, while a given 0 that derives 5800 passes. If the derived speed is
        // off the band, the message quotes it, since the file itself shows only the 0.
        const double peak = given == 0 ? derived : given;
        Require(
            peak >= lowest && peak <= highest, fmt::format("{}.{}", path, name),
            given == 0
                ? fmt::format(R"(from "minimumRPM" to "redlineRPM"; 0 gives {:.0f} from "power" and "torque")", derived)
                : R"(from "minimumRPM" to "redlineRPM")");
    }
}

// The path is a prefix that brings its own trailing dot, or is empty for fields of the settings
// themselves. "cameras[0]." with "shakeSpeedInterval" reports "cameras[0].shakeSpeedInterval.max",
// and an empty prefix reports "physicsSubSteps.max". Equal ends are accepted, unlike equal engine
// speeds. The range table judges each end alone, so a reversed pair is caught only here.
void CheckIntervals(host::Value record, const std::string& path, std::span<const std::string_view> intervals) {
    for (const std::string_view name : intervals) {
        const host::Value interval = Member(record, name);
        Require(Number(interval, "min") <= Number(interval, "max"), fmt::format("{}{}.max", path, name),
                "at least \"min\"");
    }
}

} // namespace

void CheckSettings(ToolkitSettings& settings) {
    // An empty catalogue first: it says more of a file than the numbers that it left at their defaults.
    const host::Value value = host::ValueOf(settings);
    // Chargers and the two chase lists are left out: they may be empty, and their loops below then
    // check nothing.
    for (const std::string_view catalogue : {"aiLayers", "cameras", "engines", "tireCompounds", "grounds"})
        RequireEntries(value, catalogue);
    // Runs before the rules that combine fields, which can then count on each number being within
    // its own limits.
    host::FieldChecks(ranges).Check(value);

    const host::Value engines = Member(value, "engines");
    // The second `At` steps from the catalogue's entry to the record inside it, which is where the
    // named fields are; chargers and cameras are reached the same way.
    for (std::size_t index = 0; index < engines.Count(); ++index)
        CheckEngine(engines.At(index).At(0), fmt::format("engines[{}]", index));
    const host::Value chargers = Member(value, "chargers");
    for (std::size_t index = 0; index < chargers.Count(); ++index) {
        const std::string path = fmt::format("chargers[{}].compatibleEngineIndexes", index);
        // The indexes are measured against the engines' count, so removing an engine can
        // invalidate a charger that pointed at the last one. The error then names a path such as
        // "chargers[2].compatibleEngineIndexes[0]".
        RequireIndexes(Member(chargers.At(index).At(0), "compatibleEngineIndexes"), path, engines.Count(), "engines");
    }

    // Taken once, as the bound for both the player chase list and the pairs.
    const std::size_t layers = Member(value, "aiLayers").Count();
    RequireIndexes(Member(value, "aiChasePlayerLayers"), "aiChasePlayerLayers", layers, "aiLayers");
    const host::Value pairs = Member(value, "aiChaseLayerPairs");
    for (std::size_t index = 0; index < pairs.Count(); ++index)
        for (const std::string_view side : {"x", "y"}) {
            // `Number` returns a double, so the value is turned back into an integer for the index
            // comparison; layer numbers are far too small to lose anything on the way.
            const auto layer = static_cast<std::int64_t>(Number(pairs.At(index), side));
            Require(layer >= 0 && std::cmp_less(layer, layers), fmt::format("aiChaseLayerPairs[{}].{}", index, side),
                    fmt::format("the index of one of the {} entries of \"aiLayers\"", layers));
        }

    const std::string_view intervals[] = {"physicsSubSteps", "aiPathPointDistanceInterval",
                                          "gamepadRumbleSpeedInterval"};
    // The empty path makes the errors start at the field's own name.
    CheckIntervals(value, {}, intervals);
    const host::Value cameras = Member(value, "cameras");
    const std::string_view cameraIntervals[] = {"fieldOfViewInterval", "shakeSpeedInterval"};
    const std::string_view axes[] = {"x", "y"};
    for (std::size_t index = 0; index < cameras.Count(); ++index) {
        const host::Value camera = cameras.At(index).At(0);
        CheckIntervals(camera, fmt::format("cameras[{}].", index), cameraIntervals);
        // `orbitInterval` holds one interval for each axis, so it becomes part of the prefix and
        // the axes take the place of the field names, as in "cameras[1].orbitInterval.y.max".
        CheckIntervals(Member(camera, "orbitInterval"), fmt::format("cameras[{}].orbitInterval.", index), axes);
    }

    // Only these three sections are asked for problems, in this order. An empty text means that
    // the section has none; the first text that is not empty becomes the error's message. This
    // comes last, so the more exact messages above, which name a field, take precedence.
    for (const auto foldout :
         {SettingsEditorFoldout::General, SettingsEditorFoldout::PlayerInputs, SettingsEditorFoldout::VFX})
        if (const std::string problem = ToolkitSettings::ProblemsSheet::DescribeProblem(foldout, settings);
            !problem.empty())
            throw host::FormatError(problem);
}

} // namespace Trevant
