/*
 * Settles which mixer group a vehicle's sound plays through, trying the most specific source
 * first. A group set on the module wins. Failing that, engine and exhaust look to the vehicle's
 * catalogue engine, the transmission to its whine set and then the shared settings, and the
 * remaining sounds to the shared settings directly.
 */
#include "vehicle/audio/AudioMixersModule.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioMixerGroup.h"

namespace Trevant::Core {

AudioMixersModule::AudioMixersModule(Vehicle& vehicle) : vehicle(vehicle) {}

AudioMixersModule::Group AudioMixersModule::Engine() const {
    // With no vehicle or no engine, the unset group itself is returned, so callers can receive
    // null.
    return engine || !vehicle || !vehicle->Engine() ? engine : vehicle->Engine()->Audio().mixerGroups.engine;
}

AudioMixersModule::Group AudioMixersModule::Exhaust() const {
    return exhaust || !vehicle || !vehicle->Engine() ? exhaust : vehicle->Engine()->Audio().mixerGroups.exhaust;
}

AudioMixersModule::Group AudioMixersModule::Transmission() const {
    // A group set here skips the whine lookup, and `OrShared` then hands it straight back.
    const TransmissionWhineClipsGroup* whine = transmission || !vehicle ? nullptr : WhineOf(*vehicle);
    return whine && whine->mixer ? whine->mixer : OrShared(transmission, &Utilities::MixersGroup::transmission);
}

// The member pointer picks the field of the shared groups, so one fallback serves each kind of
// sound. On internal errors the settings are not touched and an unset group stays null.
AudioMixersModule::Group AudioMixersModule::OrShared(Group own, Group Utilities::MixersGroup::*shared) {
    return own || HasInternalErrors() ? own : Settings()->audioMixers.*shared;
}

const TransmissionWhineClipsGroup* AudioMixersModule::WhineOf(Vehicle& vehicle) {
    // Trailers leave before the transmission is dereferenced.
    if (HasInternalErrors() || vehicle.IsTrailer())
        return nullptr;
    const auto& groups = Settings()->transmissionWhineGroups;
    const int index = vehicle.Transmission()->ClipsGroupIndex();
    // An index of -1, or of 3 in a list of 3, gives null. Otherwise the pointer refers into the
    // settings' own list and lasts only as long as that entry does.
    return index >= 0 && index < std::ssize(groups) ? &groups[index] : nullptr;
}

void AudioMixersModule::SetInteriorLowPassFreq(float hertz) {
    interiorLowPassFreq = Utility::Clamp(hertz, 10.0f, 22000.0f);
}

void AudioMixersModule::Describe(host::Fields& fields) {
    fields("engine", engine);
    fields("exhaust", exhaust);
    fields("exhaustEffects", exhaustEffects);
    fields("transmission", transmission);
    fields("brakeEffects", brakeEffects);
    fields("chargersEffects", chargersEffects);
    fields("turbocharger", turbocharger);
    fields("supercharger", supercharger);
    fields("vehicle", vehicle);
    // From here on the bare fields are handed over, so values set through `fields` do not pass the
    // setters' clamping.
    fields("interiorLowPassFreq", interiorLowPassFreq);
    fields("engineVolume", engineVolume);
    fields("exhaustVolume", exhaustVolume);
    fields("exhaustEffectsVolume", exhaustEffectsVolume);
    fields("transmissionVolume", transmissionVolume);
    fields("brakeEffectsVolume", brakeEffectsVolume);
    fields("chargersEffectsVolume", chargersEffectsVolume);
    fields("turbochargerVolume", turbochargerVolume);
    fields("superchargerVolume", superchargerVolume);
}

} // namespace Trevant::Core
