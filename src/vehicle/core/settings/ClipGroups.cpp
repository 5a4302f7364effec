/*
 * Picks the exhaust clips that suit a vehicle, and limits and lists the toolkit's audio settings.
 * The choice goes from the vehicle's behaviour module to its type, and from there to the overload
 * of GroupFor that takes that type's class. The result points into the settings themselves, so the
 * caller doesn't own it, and null means that no group fits. The setters clamp what they store,
 * while the Describe methods pass the fields on unchanged.
 */
#include "vehicle/core/settings/ClipGroups.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioMixerGroup.h"

namespace Trevant {

namespace {

// The pointer refers to a member of the clips passed in, so it is valid only as long as they are.
// A class without a case here gives null.
const ExhaustsBlowoutClipsGroup* GroupFor(const ExhaustBlowoutClips& clips, Core::CarClass carClass) {
    switch (carClass) {
    case Core::CarClass::AmericanMuscle:
        return &clips.americanMuscle;
    case Core::CarClass::Elite:
        return &clips.eliteCars;
    case Core::CarClass::F1:
        return &clips.f1Cars;
    case Core::CarClass::Road:
        return &clips.roadCars;
    case Core::CarClass::Super:
        return &clips.superCars;
    default:
        return nullptr;
    }
}

// Shares its name with the overload for cars; the type of the class argument decides which of the
// two is called.
const ExhaustsBlowoutClipsGroup* GroupFor(const ExhaustBlowoutClips& clips, Core::HeavyTruckClass truckClass) {
    switch (truckClass) {
    case Core::HeavyTruckClass::Road:
        return &clips.roadHeavyTrucks;
    case Core::HeavyTruckClass::Sport:
        return &clips.sportHeavyTrucks;
    default:
        return nullptr;
    }
}

} // namespace

void ClipsGroup::SetVolume(float value) {
    // A volume of 1.4 is stored as 1, and one of -0.2 as 0.
    volume = Utility::Clamp01(value);
}

void LevelledClipsGroup::Describe(host::Fields& fields) {
    fields("low", low);
    fields("medium", medium);
    fields("high", high);
    fields("volume", volume);
}

void ImpactClips::SetClipsVolume(float value) {
    clipsVolume = Utility::Clamp01(value);
}

void ImpactClips::Describe(host::Fields& fields) {
    fields("cars", cars);
    fields("walls", walls);
    fields("glassCrack", glassCrack);
    fields("glassShatter", glassShatter);
    fields("metalFences", metalFences);
    fields("roadCones", roadCones);
    fields("roadMisc", roadMisc);
    fields("roadSigns", roadSigns);
    fields("clipsVolume", clipsVolume);
}

void GearShiftingClips::Describe(host::Fields& fields) {
    fields("up", up);
    fields("down", down);
    fields("volume", volume);
}

void ExhaustsBlowoutClipsGroup::Describe(host::Fields& fields) {
    fields("gurgle", gurgle);
    fields("pop", pop);
    fields("volume", volume);
}

// The groups come from the toolkit's settings, and the vehicle only steers the choice: a Car whose
// class is F1 gets the address of f1Cars there.
const ExhaustsBlowoutClipsGroup* ExhaustBlowoutClips::GetGroup(Core::Vehicle& vehicle) {
    const Core::BehaviourModule* behaviour = vehicle.Behaviour();
    // The order matters, since IsValid may be called only once the module is known to exist.
    if (!behaviour || !behaviour->IsValid())
        return nullptr;

    const ExhaustBlowoutClips& clips = Toolkit::Settings()->exhaustClips;
    switch (behaviour->vehicleType) {
    case Core::VehicleType::Car:
        return GroupFor(clips, behaviour->carClass);
    case Core::VehicleType::HeavyTruck:
        return GroupFor(clips, behaviour->heavyTruckClass);
    }
    // Reached for a vehicle type that has no case above. A car or heavy truck has already returned
    // by then, with null if its class has no group.
    return nullptr;
}

void ExhaustBlowoutClips::Describe(host::Fields& fields) {
    fields("americanMuscle", americanMuscle);
    fields("eliteCars", eliteCars);
    fields("f1Cars", f1Cars);
    fields("roadCars", roadCars);
    fields("superCars", superCars);
    fields("roadHeavyTrucks", roadHeavyTrucks);
    fields("sportHeavyTrucks", sportHeavyTrucks);
}

void NOSClipsGroup::Describe(host::Fields& fields) {
    fields("starting", starting);
    fields("active", active);
    fields("volume", volume);
}

// Speeds below 1 are raised to 1, so 0.5 is stored as 1; there is no upper limit.
void TransmissionWhineClip::SetSpeed(float value) {
    speed = Utility::Max(value, 1.0f);
}

void TransmissionWhineClip::Describe(host::Fields& fields) {
    fields("clip", clip);
    fields("speed", speed);
}

// The parameters hide the members of the same name, so the initialisers move from the parameters
// into the members. The frequency goes through its setter instead, which gives a new group the
// same limits as a later change.
TransmissionWhineClipsGroup::TransmissionWhineClipsGroup(std::string name, std::vector<TransmissionWhineClip> clips,
                                                         host::Ref<host::AudioMixerGroup> mixer, float lowPassFreq)
    : name(std::move(name)), clips(std::move(clips)), mixer(mixer) {
    SetDecelerationLowPassFrequency(lowPassFreq);
}

// Keeps the frequency between 10 and 22000, so 5 is stored as 10 and 30000 as 22000.
void TransmissionWhineClipsGroup::SetDecelerationLowPassFrequency(float value) {
    decelerationLowPassFrequency = Utility::Clamp(value, 10.0f, 22000.0f);
}

void TransmissionWhineClipsGroup::SetClutchVolume(float value) {
    clutchVolume = Utility::Clamp01(value);
}

void TransmissionWhineClipsGroup::Describe(host::Fields& fields) {
    fields("name", name);
    // This is a whole list, whose element type has its own Describe above for the clip and its
    // speed.
    fields("clips", clips);
    fields("mixer", mixer);
    fields("decelerationLowPassFrequency", decelerationLowPassFrequency);
    fields("clutchVolume", clutchVolume);
    fields("volume", volume);
}

} // namespace Trevant
