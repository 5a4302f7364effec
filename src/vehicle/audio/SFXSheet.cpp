// Making the vehicle's sources.

#include "vehicle/audio/SFXSheet.h"

#include "vehicle/audio/AudioMixersModule.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/NumberText.h"

#include "host/assets/Resources.h"
#include "host/audio/AudioFilters.h"

#include <fmt/format.h>

namespace Trevant::Core {

using Utilities::VehicleAudio;

namespace {

// What is not named here keeps the defaults of `Setup`. `Loop` starts from the same values and
// changes only the loop flag.
VehicleAudio::Setup OneShot(const host::Vector3& position, float near, float far,
                            host::Ref<host::AudioMixerGroup> group) {
    return {.localPosition = position, .minDistance = near, .maxDistance = far, .mixerGroup = group};
}

VehicleAudio::Setup Loop(const host::Vector3& position, float near, float far, host::Ref<host::AudioMixerGroup> group) {
    VehicleAudio::Setup setup = OneShot(position, near, far, group);
    setup.loop = true;
    return setup;
}

// The mean of the exhausts' local positions: two at x = -0.5 and x = 0.5 give 0. With no exhausts
// it returns `otherwise`, so the division never sees a count of zero.
host::Vector3 ExhaustsCenter(Vehicle& vehicle, const host::Vector3& otherwise) {
    const auto& exhausts = *vehicle.Exhausts();
    host::Vector3 sum;
    for (const auto& exhaust : exhausts)
        sum += exhaust.localPosition;
    return exhausts.empty() ? otherwise : sum / static_cast<float>(exhausts.size());
}

} // namespace

// Builds in stages, and each early return leaves a usable part: nothing after internal errors,
// only the impacts without a chassis, and the impacts plus the parent group without an engine.
// Members that were not reached stay empty, so users of the sheet must expect null sources.
SFXSheet::SFXSheet(Vehicle& owner) {
    if (HasInternalErrors())
        return;
    const ToolkitSettings& settings = *Settings();
    // Set before any source is made, because `Make`, `MakeEach` and `Mixers` all read it.
    vehicle = owner;
    impactSources = {MakeImpacts(settings.impactClips.cars), MakeImpacts(settings.impactClips.walls)};
    if (!owner.Chassis())
        return;
    // `BuildEngine` and `BuildTransmission` dereference this parent, so it must exist before
    // either runs.
    owner.SFXParent = VehicleAudio::GroupUnder(owner.Chassis()->Transform());
    if (!owner.Engine())
        return;

    // The build steps below place their sources at these two centres, so both are worked out
    // first. A vehicle without exhausts uses the engine's centre for both.
    engineCenter = owner.Chassis()->EngineCenterPosition();
    exhaustsCenter = ExhaustsCenter(owner, engineCenter);
    const host::Vector3 cabin = owner.ChassisBounds().center;
    // Halfway between engine and cabin: an engine at z = 2 and a cabin at z = 0 put the gearbox
    // sounds at z = 1.
    const host::Vector3 gearbox = (engineCenter + cabin) * 0.5f;
    BuildEngine();
    // Electric vehicles get no exhaust blowouts, gear clicks, NOS or chargers, but still get the
    // transmission sounds below.
    if (!owner.IsElectric())
        BuildCombustionEffects(gearbox);
    BuildTransmission(gearbox);
    indicator = Make("IndicatorSFX", settings.indicatorClip,
                     OneShot(cabin, 0.5f, 1, settings.audioMixers.environmentalEffects));
    wind = Make("WindSFX", settings.windClip, Loop(cabin, 1, 10, settings.audioMixers.environmentalEffects));
}

// The result can be null, so callers that go on to use the source must test it first, as
// `BuildTransmission` does.
SFXSheet::Source SFXSheet::Make(std::string name, host::Ref<host::AudioClip> clip, const Setup& setup) const {
    return VehicleAudio::NewAudioSource(vehicle, std::move(name), clip, setup);
}

SFXSheet::Sources SFXSheet::MakeEach(std::string_view name, std::span<const host::Ref<host::AudioClip>> clips,
                                     const Setup& setup) const {
    return VehicleAudio::NewAudioSources(clips, vehicle, name, setup);
}

// Runs before the centres are known, so impacts are made at the local origin and do not depend on
// a chassis or an engine.
SFXSheet::LevelledSourcesGroup SFXSheet::MakeImpacts(const LevelledClipsGroup& clips) const {
    const Setup setup = OneShot({}, 5, 10, Settings()->audioMixers.environmentalEffects);
    return {MakeEach("LowImpactSFX", clips.low, setup), MakeEach("MediumImpactSFX", clips.medium, setup),
            MakeEach("HighImpactSFX", clips.high, setup)};
}

// `name` prefixes the source names, as in "TurbochargerIdleSFX". Without a charger the whole set
// is empty, so callers need not test the pointer. The blowouts use the group passed in, while the
// two loops use the shared charger effects group.
SFXSheet::ChargerSources SFXSheet::MakeCharger(const std::string& name, const Base::VehicleCharger* charger,
                                               host::Ref<host::AudioMixerGroup> blowoutGroup) const {
    if (!charger)
        return {};
    const auto& clips = charger->Audio();
    const Setup blowout = OneShot(engineCenter, 1, 5, blowoutGroup);
    // Unlike the other loops here, these are set to play from the start and stay enabled.
    const auto whistle = [&](float maxDistance) {
        Setup setup = Loop(engineCenter, 1, maxDistance, Mixers().ChargersEffects());
        setup.playOnAwake = true;
        setup.disableOnAwake = false;
        return setup;
    };
    // Filled by position, so the order must match the members of `ChargerSources`. The active loop
    // reaches to 6, twice as far as the idle one.
    return {Make(name + "GearBlowout", clips.gearBlowoutClip, blowout),
            Make(name + "FuelBlowout", clips.fuelBlowoutClip, blowout),
            Make(name + "RevBlowout", clips.revBlowoutClip, blowout),
            Make(name + "IdleSFX", clips.idleClip, whistle(3)), Make(name + "ActiveSFX", clips.activeClip, whistle(6))};
}

// With a clip limit of 0 an empty set is what the settings ask for, so nothing is reported. The
// message names the settings entry by the vehicle's engine index, which shows whose audio to look
// at.
void SFXSheet::ReportSilence(const EngineLayers& layers, const std::string& folder) const {
    // A folder without clips leaves the engine silent, and is named as a missing clip is.
    if (layers.sources.empty() && Settings()->maxEngineSFXClips > 0)
        host::Resources::ReportMissing(folder, fmt::format("{}.json: \"engines[{}].audio\"", ToolkitSettings::AssetPath,
                                                           vehicle->Behaviour()->EngineIndex()));
}

void SFXSheet::BuildEngine() {
    const Base::VehicleEngine& engine = *vehicle->Engine();
    const Base::EngineAudioModule& audio = engine.Audio();
    // The two groups are shared: engine and exhaust loops sit side by side under each, told apart
    // by the output in their names.
    host::Transform& onThrottle = VehicleAudio::GroupUnder(*vehicle->SFXParent, "AccelerationSFX");
    host::Transform& offThrottle = VehicleAudio::GroupUnder(*vehicle->SFXParent, "DecelerationSFX");

    Setup starter = OneShot(engineCenter, 5, 20, Mixers().Engine());
    // The two factors multiply, so an overall 0.8 with an engine volume of 0.5 starts at 0.4. It
    // is computed once here; later volume changes do not pass through this line.
    starter.volume = Settings()->SFXVolume * Mixers().EngineVolume();
    engineStartingSource = Make("EngineStartSFX", audio.startingClip, starter);

    // `output` is both the last folder of the path and the prefix of the source names. For an
    // engine named "V8" with no folder name of its own, separated engine clips are looked for in
    // V8/Engine/Accel and V8/Engine/Decel below the settings' folder.
    const auto build = [&](std::string_view output, EngineLayers& acceleration, EngineLayers& deceleration,
                           const host::Vector3& position, host::Ref<host::AudioMixerGroup> group) {
        const std::string folder = fmt::format("{}/{}/{}", Settings()->EngineSFXFolderPath(),
                                               audio.folderName.empty() ? engine.Name() : audio.folderName, output);
        const bool separated = audio.celerationType == Base::EngineCelerationType::Separated;
        // Clips that are not separated all go into the acceleration set, straight from the
        // output's folder. The deceleration set then stays empty on purpose and is not reported.
        const std::string accelerationFolder = separated ? folder + "/Accel" : folder;
        acceleration.Build(*vehicle, accelerationFolder, output, onThrottle, position, group);
        ReportSilence(acceleration, accelerationFolder);
        if (separated) {
            deceleration.Build(*vehicle, folder + "/Decel", output, offThrottle, position, group);
            ReportSilence(deceleration, folder + "/Decel");
        }
    };
    // The two tests each exclude one value, so an `outputs` that is neither Engine nor Exhaust
    // builds both sets.
    if (audio.outputs != Base::EngineOutputType::Exhaust)
        build("Engine", engineAcceleration, engineDeceleration, engineCenter, Mixers().Engine());
    if (!vehicle->IsElectric() && audio.outputs != Base::EngineOutputType::Engine)
        build("Exhaust", exhaustsAcceleration, exhaustsDeceleration, exhaustsCenter, Mixers().Exhaust());
}

void SFXSheet::BuildCombustionEffects(const host::Vector3& gearbox) {
    const ToolkitSettings& settings = *Settings();
    // Without a matching clip group the gurgles and pops stay empty and the rest is still built.
    if (const ExhaustsBlowoutClipsGroup* clips = ExhaustBlowoutClips::GetGroup(*vehicle)) {
        const Setup setup = OneShot(exhaustsCenter, 5, 20, Mixers().ExhaustEffects());
        exhaustBlowoutSources = {MakeEach("ExhaustGurgleSFX", clips->gurgle, setup),
                                 MakeEach("ExhaustPopSFX", clips->pop, setup)};
    }

    const Setup click = OneShot(gearbox, 0.5f, 1, Mixers().Transmission());
    gearShiftingSources = {MakeEach("GearShiftUpSFX", settings.gearShiftingClips.up, click),
                           MakeEach("GearShiftDownSFX", settings.gearShiftingClips.down, click)};

    // `AudioMixersModule` has no group for NOS, so the shared one is used directly and a vehicle
    // cannot override it.
    const Setup jet = OneShot(exhaustsCenter, 2, 5, settings.audioMixers.NOS);
    NOSSources = {MakeEach("NOSStartingSFX", settings.NOSClips.starting, jet),
                  MakeEach("NOSActiveSFX", settings.NOSClips.active, jet)};

    // The behaviour's flag decides first; if it is set but the vehicle has no such charger,
    // `MakeCharger` returns an empty set.
    if (vehicle->Behaviour()->IsTurbocharged())
        turbocharger = MakeCharger("Turbocharger", vehicle->Turbocharger(), Mixers().Turbocharger());
    if (vehicle->Behaviour()->IsSupercharged())
        supercharger = MakeCharger("Supercharger", vehicle->Supercharger(), Mixers().Supercharger());
}

void SFXSheet::BuildTransmission(const host::Vector3& gearbox) {
    host::Transform& group = VehicleAudio::GroupUnder(*vehicle->SFXParent, "TransmissionSFX");
    // Null when the transmission names no whine set that exists, or on a trailer; then only the
    // reversing sound is made.
    if (const TransmissionWhineClipsGroup* transmissionWhineClips = AudioMixersModule::WhineOf(*vehicle)) {
        for (const auto& [clip, speed] : transmissionWhineClips->clips) {
            const Source whine = Make(fmt::format("TransmissionWhine{0}SFX", Utility::NumberToText(speed)), clip,
                                      Loop(gearbox, 5, 100, Mixers().Transmission()));
            // A whine that could not be made is left out altogether, so each entry in the list has
            // a usable instance.
            if (!whine)
                continue;
            // Starts silent and disabled, since all the whines would otherwise be ready to sound
            // at once; whoever drives them must set a pitch and enable them.
            whine->source->SetPitch(0);
            whine->SetEnabled(false);
            // Keeps the local pose, so the gearbox position is now read relative to the group.
            whine->Transform().SetParent(group, host::Keep::LocalPose);
            transmissionWhiningSources.push_back(
                {.instance = whine,
                 .lowPassFilter = whine->Owner().AddComponent<host::AudioLowPassFilter>(),
                 .rpm = speed});
        }
    }
    reversing = Make("ReverseSFX", Settings()->reversingClip, Loop(gearbox, 1, 10, Mixers().Transmission()));
}

// Needs both the vehicle and its mixers module. The constructor sets `vehicle` first and calls
// nothing that uses this until the engine is known to exist.
const AudioMixersModule& SFXSheet::Mixers() const {
    return *vehicle->AudioMixers();
}

} // namespace Trevant::Core
