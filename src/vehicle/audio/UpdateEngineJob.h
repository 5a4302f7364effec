#pragma once

#include "vehicle/catalogue/EngineAudioModule.h"

#include "host/math/Vector3.h"

#include <span>
#include <vector>

namespace Trevant::Base {
struct VehicleEngineAccess;
}

namespace Trevant::Core {

struct InputsAccess;
struct StatsAccess;

/// Works out one frame's volume, pitch and filters of every engine and exhaust layer. Lives for that frame.
///
/// A layer fades in from the speed of the one below it to its own, and out again towards the one above.
struct UpdateEngineJob {
    using Layers = std::span<Base::EngineAudioModule::CelerationSourceAccess>;

    void Execute();
    void UpdateCeleration(Layers sources, int index, float volume, bool exhaustSource) const;

    // Carried from frame to frame.
    Layers engineAccelerationSources;
    Layers engineDecelerationSources;
    Layers exhaustsAccelerationSources;
    Layers exhaustsDecelerationSources;
    std::vector<float>& previousRPMDifferences;
    float& accelRPMLowPassFreq; // Hz

    const Base::VehicleEngineAccess& engine;
    const InputsAccess& inputs;
    const StatsAccess& stats;
    bool isElectric = false;
    bool listener = false;
    host::Vector3 listenerLocalPosition;
    host::Vector3 engineCenter;
    host::Vector3 exhaustsCenter;
    float SFXVolume = 1;
    float engineVolume = 1;
    float exhaustVolume = 1;
    float oldEngineRPM = 0;
    float deltaTime = 0;

    // Worked out by `Execute` for all layers.
    float lowPassFreq = 0;         // Hz
    float engineExhaustFactor = 1; // where the listener is: 0 at the engine, 1 at the exhausts
    float distortionLevel = 0;
    bool hasDoubleOutputs = false;

private:
    float AccelLowPassFreq() const;
    float AccelFactor();
    float ListenerPlace() const;
    void UpdateOutput(Layers acceleration, Layers deceleration, float volume, bool exhaustSource) const;
};

} // namespace Trevant::Core
