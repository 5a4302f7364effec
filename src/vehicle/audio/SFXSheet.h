#pragma once

#include "vehicle/audio/EngineLayers.h"

namespace Trevant {
struct LevelledClipsGroup;
}

namespace Trevant::Base {
class VehicleCharger;
}

namespace Trevant::Core {

class AudioMixersModule;

/// Every sound of one vehicle but those of its wheels. The vehicle makes a new sheet at each restart, and updates it
/// late in each frame. A source whose clip is missing stays silent, or is absent and skipped wherever it would play.
class SFXSheet : Toolkit {
public:
    using Source = host::Ref<VehicleAudioSource>;
    using Sources = Utilities::AudioSources;

    /// The sounds of hitting one kind of thing.
    struct LevelledSourcesGroup {
        Sources low;
        Sources medium;
        Sources high;
    };

    struct ImpactSources {
        LevelledSourcesGroup cars;
        LevelledSourcesGroup walls;
    };

    struct ExhaustsBlowoutSourcesGroup {
        Sources gurgle;
        Sources pop;
    };

    struct GearShiftingSources {
        Sources up;
        Sources down;
    };

    struct NOSSourcesGroup {
        Sources starting;
        Sources active;
    };

    struct ChargerSources {
        Source gearBlowout;
        Source fuelBlowout;
        Source revBlowout;
        Source idle;
        Source active;
    };

    /// Builds as much as the vehicle has parts for; nothing while the settings have internal errors.
    explicit SFXSheet(Vehicle& vehicle);

    /// At most once a frame, and only while the scene has a listener.
    void Update();

    // Sounds that play once. Those that pick a source at random return it.
    void EngineStart();
    Source ExhaustGurgle();
    Source ExhaustPop();
    Source GearboxShiftUp() { return GearboxShift(gearShiftingSources.up); }
    Source GearboxShiftDown() { return GearboxShift(gearShiftingSources.down); }
    void TurbochargerGearBlowout();
    void TurbochargerFuelBlowout();
    void TurbochargerRevBlowout();
    void SuperchargerGearBlowout();
    void SuperchargerFuelBlowout();
    void SuperchargerRevBlowout();
    Source NOSStart();
    void IndicatorChange();
    void CarImpact(float relativeVelocityMagnitudeSqr, const host::Vector3& position);
    void WallImpact(float relativeVelocityMagnitudeSqr, const host::Vector3& position);

    EngineLayers engineAcceleration;
    EngineLayers engineDeceleration;
    EngineLayers exhaustsAcceleration;
    EngineLayers exhaustsDeceleration;
    ChargerSources turbocharger;
    ChargerSources supercharger;
    ImpactSources impactSources;
    ExhaustsBlowoutSourcesGroup exhaustBlowoutSources;
    GearShiftingSources gearShiftingSources;
    NOSSourcesGroup NOSSources;
    std::vector<EngineLayers::CelerationSource> transmissionWhiningSources; // their `rpm` is a road speed, km/h
    Source engineStartingSource;
    Source reversing;
    Source indicator;
    Source wind;
    Source NOS; // the one of the active nitrous sources that is in use

private:
    using Setup = Utilities::VehicleAudio::Setup;

    // Building.
    Source Make(std::string name, host::Ref<host::AudioClip> clip, const Setup& setup) const;
    Sources MakeEach(std::string_view name, std::span<const host::Ref<host::AudioClip>> clips,
                     const Setup& setup) const;
    LevelledSourcesGroup MakeImpacts(const LevelledClipsGroup& clips) const;
    ChargerSources MakeCharger(const std::string& name, const Base::VehicleCharger* charger,
                               host::Ref<host::AudioMixerGroup> blowoutGroup) const;
    void BuildEngine();
    void ReportSilence(const EngineLayers& layers, const std::string& folder) const;
    void BuildCombustionEffects(const host::Vector3& gearbox);
    void BuildTransmission(const host::Vector3& gearbox);

    // Each frame.
    void UpdateEngine();
    void UpdateExhaust();
    void UpdateChargers();
    void UpdateTurbocharger(float revs, float loudness);
    void UpdateSupercharger(float revs, float loudness);
    void UpdateNOS();
    void UpdateTransmission();
    void UpdateWhine(float maximumTargetSpeed);
    void UpdateWind();

    // Playing.
    const AudioMixersModule& Mixers() const;
    bool HasNOS() const;
    static Source Pick(const Sources& sources);
    /// The volume is scaled by the settings'.
    static Source PlayOnce(Source source, float volume);
    Source ExhaustBlowout(const Sources& sources);
    Source GearboxShift(const Sources& sources);
    static void Impact(const LevelledSourcesGroup& sources, float volume, float speedSqr,
                       const host::Vector3& position);

    host::Ref<Vehicle> vehicle;
    host::Vector3 engineCenter; // in the chassis' space
    host::Vector3 exhaustsCenter;
    std::vector<float> previousRPMDifferences;
    float accelRPMLowPassFreq = 0; // Hz
    float oldEngineRPM = 0;
    int frameCount = 0; // of the last update
};

} // namespace Trevant::Core
