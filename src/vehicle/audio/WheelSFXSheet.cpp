/*
 * Turns the state of one wheel into the volume and pitch of looping sources, frame by frame. The
 * constructor makes the sources, and an update then silences the ground just left, sets the brake,
 * and runs and levels the loops of the ground underneath. The list of sources follows the order of
 * the settings' grounds, so one index serves both. Loops are paused and resumed, while the burst
 * is a single play on request.
 */
#include "vehicle/audio/WheelSFXSheet.h"

#include "vehicle/audio/VehicleAudio.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/GroundModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Numeric.h"

#include "host/system/Errors.h"

namespace Trevant::Core {

using Utilities::VehicleAudio;
using Utility::Clamp01;

namespace {

// Forward and brake slip are measured from here up to 1: a slip of 0.525 gives (0.525 - 0.05) /
// 0.95 = 0.5.
constexpr float silentSlip = 0.05f;

/// Pauses a loop rather than stop it, so that it does not begin with the same moment each time.
void KeepRunning(WheelSFXSheet::Source loop, bool running) {
    if (!loop || loop->source->IsPlaying() == running)
        return;
    if (!running)
        loop->PauseAndDisable();
    else if (loop->source->Position() > 0)
        loop->UnPauseAndEnable();
    else
        loop->PlayAndEnable();
}

// Tire and rim loops are switched apart, so that a wheel without tire health changes from one set
// to the other; false for both quiets the whole ground.
void KeepRunning(const WheelSFXSheet::GroundSources& ground, bool tire, bool rim) {
    for (const auto& loop :
         {ground.forwardSkidSource, ground.brakeSkidSource, ground.sidewaysSkidSource, ground.rollSource})
        KeepRunning(loop, tire);
    for (const auto& loop : {ground.flatSkidSource, ground.flatRollSource})
        KeepRunning(loop, rim);
}

} // namespace

WheelSFXSheet::WheelSFXSheet(VehicleWheel& owner) {
    // Leaving here keeps `wheel` empty, which `Update` tests before it touches any source.
    if (HasInternalErrors() || !owner.VehicleInstance())
        return;
    const ToolkitSettings& settings = *Settings();
    const auto wheelEffects = settings.audioMixers.wheelEffects;
    wheel = owner;
    brakeSource = VehicleAudio::NewAudioSource(
        wheel, "BrakeSFX", settings.brakeClip,
        {.minDistance = 4, .maxDistance = 10, .loop = true, .mixerGroup = settings.audioMixers.brakeEffects});
    tireExplosionSource = VehicleAudio::NewAudioSource(
        wheel, "TireExplosionSFX", settings.tireExplosionClip,
        {.minDistance = 5, .maxDistance = 50, .volume = settings.SFXVolume, .mixerGroup = wheelEffects});

    for (const GroundModule& ground : Settings()->Grounds()) {
        // A missing clip gives an empty entry rather than a shorter list, and the helpers that run
        // and level the loops skip it.
        const auto loop = [&](const char* suffix, host::Ref<host::AudioClip> clip) -> Source {
            const VehicleAudio::Setup setup{
                .minDistance = 5, .maxDistance = 35, .loop = true, .mixerGroup = wheelEffects};
            return clip ? VehicleAudio::NewAudioSource(wheel, ground.Name() + suffix, clip, setup) : nullptr;
        };
        groundSources.push_back({loop("ForwardSkidSFX", ground.forwardSkidClip),
                                 loop("BrakingSkidSFX", ground.brakeSkidClip),
                                 loop("SidewaysSkidSFX", ground.sidewaysSkidClip), loop("RollSFX", ground.rollClip),
                                 loop("FlatSkidSFX", ground.flatSkidClip), loop("FlatRollSFX", ground.flatRollClip)});
    }
}

void WheelSFXSheet::Update() {
    if (HasInternalErrors() || !wheel || !wheel->VehicleInstance())
        return;
    // The exchange stores the new index and hands back the old one. From ground 2 into the air,
    // `left` is 2 and its loops pause; on landing, `left` is -1 and there is nothing to pause.
    if (const int left = std::exchange(currentGround, wheel->CurrentGroundIndex()); left != currentGround && left >= 0)
        KeepRunning(host::At(groundSources, left), false, false);
    // Comes before the test for a ground, so the brake is also heard on a wheel that has none.
    UpdateBrake();
    if (currentGround < 0)
        return;

    const GroundSources& sources = host::At(groundSources, currentGround);
    const bool hasTire = wheel->TireHealth() > 0;
    KeepRunning(sources, hasTire, !hasTire);
    UpdateLevels(sources);
}

void WheelSFXSheet::UpdateBrake() {
    const InputsAccess& inputs = wheel->VehicleInstance()->Inputs();
    // The spin counts in full from 40 rpm. Half a brake at 20 rpm gives 0.5 * 0.5 = 0.25, before
    // the torque loss and the settings' volume; a wheel at rest gives 0, which pauses the loop.
    const float volume = Clamp01(inputs.Brake + inputs.Handbrake) * Clamp01(std::abs(wheel->RPM()) * 0.025f) *
                         wheel->BrakeTorqueLoss() * Settings()->SFXVolume;
    brakeSource->source->SetVolume(volume);
    KeepRunning(brakeSource, !host::Approximately(volume, 0));
}

void WheelSFXSheet::UpdateLevels(const GroundSources& sources) {
    const float loudness = Settings()->SFXVolume * host::At(Settings()->Grounds(), currentGround).Volume();
    const auto set = [loudness](Source loop, float volume, float pitch) {
        if (!loop)
            return;
        loop->source->SetVolume(volume * loudness);
        loop->source->SetPitch(pitch);
    };

    // Slip is taken relative to the direction of spin, so that reversing works alike: at negative
    // rpm a slip of -0.4 becomes 0.4 and feeds the forward skid, not the brake skid.
    const float slipAlongSpin = wheel->HitInfo().forwardSlip * (wheel->RPM() >= 0 ? 1.0f : -1.0f);
    const float forwardSlip = Utility::InverseLerp(silentSlip, 1.0f, Clamp01(slipAlongSpin));
    const float brakeSlip = Utility::InverseLerp(silentSlip, 1.0f, Clamp01(-slipAlongSpin));
    const float sidewaysSlip = std::abs(wheel->HitInfo().sidewaysSlip);
    const float speed = std::abs(wheel->Speed());
    const auto rolling = [&](float volumePerSpeed) {
        // Rolling gives way to skidding: at a speed of 50 and 0.01 per unit the volume is 0.5, and
        // a slip factor of 0.5 halves it to 0.25.
        return wheel->IsGrounded() ? Utility::Lerp(Clamp01(speed * volumePerSpeed), 0.0f, wheel->TotalSlipFactor()) : 0;
    };

    set(sources.forwardSkidSource, forwardSlip, forwardSlip);
    set(sources.brakeSkidSource, brakeSlip, brakeSlip);
    set(sources.sidewaysSkidSource, sidewaysSlip,
        Clamp01(sidewaysSlip / wheel->CurrentWheelColliderSidewaysFriction().extremumSlip));
    set(sources.rollSource, rolling(0.01f), forwardSlip + 1);
    set(sources.flatSkidSource, Clamp01(wheel->TotalSlipFactor()), Clamp01(wheel->TotalSlip()));
    set(sources.flatRollSource, rolling(0.02f), Clamp01(speed * 0.1f));
}

void WheelSFXSheet::ExplodeTire() {
    if (!tireExplosionSource || !Settings()->useDamage || !Settings()->useWheelHealth)
        return;
    // Set again for each burst, as the settings' volume may differ from the one the source was
    // made with.
    tireExplosionSource->source->SetVolume(Settings()->SFXVolume);
    tireExplosionSource->PlayOnceAndDisable();
}

} // namespace Trevant::Core
