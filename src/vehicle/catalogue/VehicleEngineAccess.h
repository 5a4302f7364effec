#pragma once

#include "vehicle/catalogue/VehicleEngine.h"

namespace Trevant::Base {

/// The numbers and flags of an engine's sound settings, copied for jobs. Known as `VehicleEngine::AudioAccess`.
struct EngineAudioAccess {
    EngineOutputType outputs{};
    EngineCelerationType celerationType{};
    float lowRPMVolume = 0;
    float maxRPMDistortion = 0;
    float overRPMDistortion = 0;
    float decelLowPassFrequency = 0;
    bool useAccelLowPass = false;
    float accelLowPassFrequency = 0;
    float accelLowPassRPMEnd = 0;
    bool useLowPassDamping = false;
    float lowPassDamping = 0;

    EngineAudioAccess() = default;
    EngineAudioAccess(const EngineAudioModule& module);
};

/// An engine copied for jobs. All zero when there is no engine.
struct VehicleEngineAccess {
    EngineType type{};
    EngineFuelType fuelType{};
    float mass = 0;
    float minimumRPM = 0;
    float redlineRPM = 0;
    float overRevRPM = 0;
    float maximumRPM = 0;
    float power = 0;
    float peakPowerRPM = 0;
    float torque = 0;
    float peakTorqueRPM = 0;
    int cylinderCount = 0;
    bool isElectric = false;
    EngineAudioAccess audio;

    VehicleEngineAccess() = default;
    VehicleEngineAccess(VehicleEngine* engine);
    VehicleEngineAccess(const std::shared_ptr<VehicleEngine>& engine) : VehicleEngineAccess(engine.get()) {}
};

} // namespace Trevant::Base
