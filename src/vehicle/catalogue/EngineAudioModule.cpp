/*
 * Presents an engine's sound settings to a field visitor, each under a fixed name.
 */
#include "vehicle/catalogue/EngineAudioModule.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioClip.h"

namespace Trevant::Base {

// The names are separate strings, so renaming a member does not change them. A new setting has to
// be added here before a visitor can see it.
void EngineAudioModule::Describe(host::Fields& fields) {
    fields("outputs", outputs);
    fields("celerationType", celerationType);
    fields("startingClip", startingClip);
    fields("folderName", folderName);
    fields("lowRPMVolume", lowRPMVolume);
    fields("maxRPMDistortion", maxRPMDistortion);
    fields("overRPMDistortion", overRPMDistortion);
    fields("decelLowPassFrequency", decelLowPassFrequency);
    fields("useAccelLowPass", useAccelLowPass);
    fields("accelLowPassFrequency", accelLowPassFrequency);
    fields("accelLowPassRPMEnd", accelLowPassRPMEnd);
    fields("useLowPassDamping", useLowPassDamping);
    fields("lowPassDamping", lowPassDamping);
    fields("mixerGroups", mixerGroups);
}

} // namespace Trevant::Base
