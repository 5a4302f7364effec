/*
 * Copies an engine and its sound settings into plain values that can be read without the engine. A
 * null engine leaves the initial values in place.
 */
#include "vehicle/catalogue/VehicleEngineAccess.h"

namespace Trevant::Base {

EngineAudioAccess::EngineAudioAccess(const EngineAudioModule& module)
    : outputs(module.outputs), celerationType(module.celerationType), lowRPMVolume(module.lowRPMVolume),
      maxRPMDistortion(module.maxRPMDistortion), overRPMDistortion(module.overRPMDistortion),
      decelLowPassFrequency(module.decelLowPassFrequency), useAccelLowPass(module.useAccelLowPass),
      accelLowPassFrequency(module.accelLowPassFrequency), accelLowPassRPMEnd(module.accelLowPassRPMEnd),
      useLowPassDamping(module.useLowPassDamping), lowPassDamping(module.lowPassDamping) {}

VehicleEngineAccess::VehicleEngineAccess(VehicleEngine* engine) {
    if (!engine)
        return;
    type = engine->Type();
    fuelType = engine->FuelType();
    mass = engine->Mass();
    minimumRPM = engine->MinimumRPM();
    redlineRPM = engine->RedlineRPM();
    overRevRPM = engine->OverRevRPM();
    maximumRPM = engine->MaximumRPM();
    power = engine->Power();
    // Both peak getters may derive a missing value and store it in the engine, which is why the
    // pointer is not const. Make these copies where no other thread is using the same engine.
    peakPowerRPM = engine->PeakPowerRPM();
    torque = engine->Torque();
    peakTorqueRPM = engine->PeakTorqueRPM();
    cylinderCount = engine->CylinderCount();
    isElectric = engine->IsElectric();
    audio = engine->Audio();
}

} // namespace Trevant::Base
