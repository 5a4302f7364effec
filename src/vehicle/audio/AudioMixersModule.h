#pragma once

#include "vehicle/audio/MixersGroup.h"
#include "vehicle/core/Toolkit.h"

#include "utilities/Numeric.h"

namespace Trevant {
struct TransmissionWhineClipsGroup;
}

namespace Trevant::Core {

class Vehicle;

/// Which mixer group each of a vehicle's sounds goes to, and how loud. The vehicle owns it. A group that is not set
/// here is taken from the engine or from the settings.
class AudioMixersModule : Toolkit {
public:
    using Group = host::Ref<host::AudioMixerGroup>;

    AudioMixersModule() = default;
    explicit AudioMixersModule(Vehicle& vehicle);

    bool IsValid() const { return static_cast<bool>(vehicle); }

    Group Engine() const;
    Group Exhaust() const;
    Group Transmission() const;
    Group ExhaustEffects() const { return OrShared(exhaustEffects, &Utilities::MixersGroup::exhaustEffects); }
    Group BrakeEffects() const { return OrShared(brakeEffects, &Utilities::MixersGroup::brakeEffects); }
    Group ChargersEffects() const { return OrShared(chargersEffects, &Utilities::MixersGroup::chargersEffects); }
    Group Turbocharger() const { return OrShared(turbocharger, &Utilities::MixersGroup::turbocharger); }
    Group Supercharger() const { return OrShared(supercharger, &Utilities::MixersGroup::supercharger); }

    /// The settings' whine that the vehicle's transmission names; null when it names none that exists.
    static const TransmissionWhineClipsGroup* WhineOf(Vehicle& vehicle);

    float InteriorLowPassFreq() const { return interiorLowPassFreq; }
    void SetInteriorLowPassFreq(float hertz);

    // Each volume is kept within [0, 1].
    float EngineVolume() const { return engineVolume; }
    void SetEngineVolume(float value) { engineVolume = Utility::Clamp01(value); }
    float ExhaustVolume() const { return exhaustVolume; }
    void SetExhaustVolume(float value) { exhaustVolume = Utility::Clamp01(value); }
    float ExhaustEffectsVolume() const { return exhaustEffectsVolume; }
    void SetExhaustEffectsVolume(float value) { exhaustEffectsVolume = Utility::Clamp01(value); }
    float TransmissionVolume() const { return transmissionVolume; }
    void SetTransmissionVolume(float value) { transmissionVolume = Utility::Clamp01(value); }
    float BrakeEffectsVolume() const { return brakeEffectsVolume; }
    void SetBrakeEffectsVolume(float value) { brakeEffectsVolume = Utility::Clamp01(value); }
    float ChargersEffectsVolume() const { return chargersEffectsVolume; }
    void SetChargersEffectsVolume(float value) { chargersEffectsVolume = Utility::Clamp01(value); }
    float TurbochargerVolume() const { return turbochargerVolume; }
    void SetTurbochargerVolume(float value) { turbochargerVolume = Utility::Clamp01(value); }
    float SuperchargerVolume() const { return superchargerVolume; }
    void SetSuperchargerVolume(float value) { superchargerVolume = Utility::Clamp01(value); }

    void Describe(host::Fields& fields);

    Group engine;
    Group exhaust;
    Group exhaustEffects;
    Group transmission;
    Group brakeEffects;
    Group chargersEffects;
    Group turbocharger;
    Group supercharger;

private:
    static Group OrShared(Group own, Group Utilities::MixersGroup::*shared);

    host::Ref<Vehicle> vehicle;
    float interiorLowPassFreq = 5000; // Hz; the listener's cutoff while the camera is in the cabin
    float engineVolume = 1;
    float exhaustVolume = 1;
    float exhaustEffectsVolume = 1;
    float transmissionVolume = 1;
    float brakeEffectsVolume = 1;
    float chargersEffectsVolume = 1;
    float turbochargerVolume = 1;
    float superchargerVolume = 1;
};

} // namespace Trevant::Core
