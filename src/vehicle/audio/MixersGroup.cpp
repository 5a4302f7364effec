/*
 * Passes each mixer group to `host::Fields` under its member's name, for the shared set and for
 * one engine's pair.
 */
#include "vehicle/audio/MixersGroup.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioMixerGroup.h"

namespace Trevant::Utilities {

void MixersGroup::Describe(host::Fields& fields) {
    fields("chargersEffects", chargersEffects);
    fields("exhaustEffects", exhaustEffects);
    fields("transmission", transmission);
    fields("brakeEffects", brakeEffects);
    fields("supercharger", supercharger);
    fields("turbocharger", turbocharger);
    fields("wheelEffects", wheelEffects);
    fields("NOS", NOS);
    fields("environmentalEffects", environmentalEffects);
}

// `AudioMixersModule` returns these two as they are when the vehicle sets none; unlike the other
// groups, they have no shared fallback.
void EngineMixersGroup::Describe(host::Fields& fields) {
    fields("engine", engine);
    fields("exhaust", exhaust);
}

} // namespace Trevant::Utilities
