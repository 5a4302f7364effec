/*
 * Models the engine's speed for one step, along with the rev limiter, exhaust effects and
 * stalling. The limiter is decided first from the last step's engine speed, and its flags then
 * shape the wheel and throttle components. Those components persist in the state record and move
 * towards their targets at limited rates, after which FollowModel blends them into the new engine
 * speed. Pops, gurgles and stalls are only raised as requests in the record.
 */
#include "vehicle/physics/records/FixedUpdateJob.h"

#include "vehicle/physics/records/BehaviourAccess.h"
#include "vehicle/physics/records/InputsAccess.h"
#include "vehicle/physics/records/TransmissionAccess.h"

#include "utilities/Utility.h"

#include <bit>

// The engine's speed is not integrated from torque. It follows a blend of four components, each a fraction of the range
// from idle to the red line: the wheels' while the clutch is closed, the throttle's while it is open, the clutch's own
// lag between the two, and the starter's on top.

namespace Trevant::Core {

namespace {

// MoveTowards is linear, so a full clutch movement takes about 1 / 6.85 = 0.15 s.
constexpr float clutchRate = 6.853526f;   // 1/s
constexpr float starterRate = 6.3600316f; // 1/s

/// In [0, 1), from one round of xorshift.
float Chance(std::uint32_t seed) {
    // A seed of 0 stays 0 through all the shifts and gives a chance of 0, so the caller has to
    // vary the seed.
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    // The upper 23 bits become the mantissa of a float in [1, 2), and subtracting 1 moves it to
    // [0, 1). With only the top bit set, the result is 1.5 - 1 = 0.5.
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(1.0f) | seed >> 9) - 1;
}

} // namespace

void StatsAccess::FixedUpdateJob::RunEngine() {
    // 1 for a six-cylinder engine with a horsepower to the kilogram. Larger ones rev more eagerly.
    const float engineSize = behaviourAccess.power / engineAccess.mass * engineAccess.cylinderCount / 6;
    RunLimiter(engineSize, Chance(randomSeed));

    const bool hasHeadroom = stats.engineRPM < engineAccess.redlineRPM || stats.isElectric;
    // Runs from 0, with the clutch pressed and no headroom, to 2, with it released below the red
    // line.
    const float freedom = 1 - inputs.Clutch + (hasHeadroom ? 1 : 0);
    stats.rawClutchRPM = host::MoveTowards(stats.rawClutchRPM, inputs.Clutch, deltaTime * clutchRate);
    // The wheels go first because the throttle blends in their new value, and the starter reads
    // both.
    FollowWheels();
    FollowThrottle(engineSize, freedom);
    FollowStarter();
    FollowModel(engineSize, freedom);

    if (Stalls())
        stats.requestEngineStall = true;
}

void StatsAccess::FixedUpdateJob::RunLimiter(float engineSize, float chance) {
    const bool launching = stats.isLaunchControlActive;
    // The pedal raises the launch limit slightly: a torque peak at 4000 rpm gives 4100 at full
    // throttle.
    const bool overLaunchLimit = launching && stats.engineRPM > behaviourAccess.peakTorqueRPM + inputs.RawFuel * 100;
    const bool engages =
        behaviourAccess.useRevLimiter && (overLaunchLimit || stats.engineRPM > engineAccess.overRevRPM);

    if (engages && stats.isElectric) {
        stats.isRevLimited = false;
        // An electric motor is limited by pedal position rather than by a cut and recovery. With
        // 9000 and 10000 rpm, limiting begins at 90% pedal.
        stats.isRevLimiting = inputs.RawFuel >= engineAccess.overRevRPM / engineAccess.maximumRPM;
    } else if (engages) {
        stats.isRevLimiting = true;
        // Launch control can engage the limiter well below the over-rev speed, and then this stays
        // false.
        stats.isRevLimited = stats.engineRPM >= engineAccess.overRevRPM;
        if (behaviourAccess.useExhaustEffects && !launching && chance < behaviourAccess.exhaustFlameEmissionProbability)
            stats.requestExhaustPop = true;
    } else if (stats.isRevLimiting && !LimiterHolds(engineSize)) {
        stats.isRevLimiting = false;
        if (inputs.FuelPedalWasReleased && !stats.isElectric && !launching)
            stats.requestExhaustGurgle = true;
    } else {
        PopInNeutral(chance);
    }
}

// Gives the limiter hysteresis: once engaged, it holds until the engine has dropped by the bounce
// or the pedal is eased, instead of toggling around a single speed.
bool StatsAccess::FixedUpdateJob::LimiterHolds(float engineSize) const {
    const float peakTorqueRPM = behaviourAccess.peakTorqueRPM;
    const bool isPulling = stats.engineRPM >= peakTorqueRPM && inputs.RawFuel > peakTorqueRPM / engineAccess.maximumRPM;
    if (stats.isElectric || !isPulling)
        return false;
    if (stats.isLaunchControlActive)
        return true;

    // An engineSize of 2.5 lies halfway and gives 175 rpm. With an over-rev speed of 7000 the
    // limiter then releases at 6825 at full throttle, but never below the red line.
    const float bounce = Utility::LerpUnclamped(100.0f, 250.0f, Utility::InverseLerp(1.0f, 4.0f, engineSize));
    const float releaseRPM = host::Max(engineAccess.redlineRPM, engineAccess.overRevRPM - bounce);
    return stats.engineRPM >= inputs.RawFuel * releaseRPM &&
           inputs.RawFuel > engineAccess.redlineRPM / engineAccess.maximumRPM;
}

void StatsAccess::FixedUpdateJob::PopInNeutral(float chance) {
    if (!behaviourAccess.useExhaustEffects || !stats.isEngineRunning || stats.isElectric || !stats.isNeutral)
        return;

    if (inputs.FuelPedalWasReleased) {
        // Lifting off arms a pop at a random speed between 55% and 85% of the range. With 1000 and
        // 7000 rpm that is 4300 to 6100, and a chance of 0.5 picks 5200.
        const float lowest = Utility::Lerp(engineAccess.minimumRPM, engineAccess.redlineRPM, 0.55f);
        const float highest = Utility::Lerp(engineAccess.minimumRPM, engineAccess.redlineRPM, 0.85f);
        stats.exhaustPopRPM = lowest + chance * (highest - lowest);
    } else if (stats.exhaustPopRPM > 0 && stats.engineRPM <= stats.exhaustPopRPM) {
        // Pressing the pedal again lowers the odds, and at a pedal value equal to the probability
        // they reach 0.
        if (chance < behaviourAccess.exhaustFlameEmissionProbability - inputs.RawFuel)
            stats.requestExhaustPop = true;
        // Disarmed whether or not it popped, so one lift of the pedal gets one try.
        stats.exhaustPopRPM = 0;
    }
}

void StatsAccess::FixedUpdateJob::FollowWheels() {
    // A combustion engine on its limiter keeps this target, the red line, whatever the wheels do.
    float target = 1;
    if (!stats.isRevLimiting || stats.isElectric) {
        const bool canLug = stats.isEngineRunning && !stats.isEngineStarting && stats.isManualGearbox &&
                            (stats.useEngineStall || stats.useGearLimiter);
        // With stalling enabled the sign matters: rolling against the engaged direction gives a
        // negative speed that drags the engine down.
        const float wheelsSpeed = stats.useEngineStall && !stats.isElectric
                                      ? stats.averageMotorWheelsSpeed * inputs.Direction
                                      : stats.averageMotorWheelsSpeedAbs;
        const float slide =
            Utility::Clamp01(inputs.RawFuel - inputs.Clutch) * std::abs(stats.averageMotorWheelsSidewaysSlip);
        // With targets of 10 and 50, wheels at 30, full efficiency and no slide, the result is 0.5
        // if the engine can lug and 0.6 otherwise. It is unclamped, so fast wheels can push past
        // the red line.
        target = Utility::InverseLerpUnclamped(canLug ? stats.minTargetSpeed : 0.0f, stats.targetSpeed,
                                               wheelsSpeed / transmissionAccess.efficiency + slide);
    }

    // A gearbox that passes nothing on says nothing about the engine's speed.
    if (std::isnan(target))
        return;
    // Twice as fast below the red line, where the whole range takes half a second.
    const float rate = stats.engineRPM < engineAccess.redlineRPM ? 2 : 1;
    stats.rawWheelsRPM = host::MoveTowards(stats.rawWheelsRPM, target, deltaTime * rate);
}

void StatsAccess::FixedUpdateJob::FollowThrottle(float engineSize, float freedom) {
    const float idle = engineAccess.minimumRPM;
    const float redline = engineAccess.redlineRPM;
    // Without a working limiter the throttle itself has to stop at the torque peak during launch
    // control; otherwise RunLimiter does the holding.
    const float launch = stats.isElectric || !behaviourAccess.useRevLimiter
                             ? Utility::InverseLerp(idle, redline, behaviourAccess.peakTorqueRPM)
                             : 1;
    const auto limit = [&](float rpm) {
        return stats.isLaunchControlActive ? launch : Utility::InverseLerpUnclamped(idle, redline, rpm);
    };

    // Stays 0 during an upshift or a combustion limiter cut, so the throttle component falls as if
    // the pedal were lifted.
    float target = 0;
    if (!stats.isChangingGearUp && !stats.isRevLimiting)
        target = Utility::Lerp(stats.rawWheelsRPM, inputs.RawFuel * limit(engineAccess.maximumRPM), inputs.Clutch);
    else if (!stats.isChangingGearUp && stats.isElectric)
        target = limit(engineAccess.overRevRPM);

    // The cap rises from 2 to 4 with freedom, so an engineSize of 3 gains at most 2 when freedom
    // is 0 and 3 when it is 1.
    const float topGain = host::Max(1.0f, host::Min(engineSize, Utility::Lerp(0.5f, 1.0f, freedom) * 4));
    const float gain = Utility::Lerp(1.0f, topGain, inputs.RawFuel + stats.engineRPM / redline);
    const float shiftTime = transmissionAccess.shiftDelay +
                            Utility::Average(transmissionAccess.clutchInDelay, transmissionAccess.clutchOutDelay);
    // During a shift the rate depends on the shift's length rather than the pedal: 0.3 s gives
    // 0.15 / 0.3 * 0.5 = 0.25.
    const float rate = stats.isChangingGear ? 0.15f / shiftTime * 0.5f : Utility::Lerp(0.25f, 1.0f, inputs.RawFuel);
    stats.rawFuelRPM = host::MoveTowards(stats.rawFuelRPM, target, gain * rate * deltaTime);
}

void StatsAccess::FixedUpdateJob::FollowStarter() {
    if (stats.isElectric || (stats.isEngineRunning && !stats.isEngineStarting)) {
        stats.rawStarterRPM = 0;
        return;
    }

    const float turning = Utility::Lerp(stats.rawWheelsRPM + inputs.Brake, stats.rawFuelRPM, inputs.Clutch);
    // The starter adds only what is missing to reach idle. With 900 and 6000 rpm idle is 0.15 of
    // the red line, so a turning of 0.05 leaves 0.10.
    const float cranking = Utility::Clamp01(engineAccess.minimumRPM / engineAccess.redlineRPM - turning);
    stats.rawStarterRPM =
        Utility::Lerp(stats.rawStarterRPM, stats.isEngineStarting ? cranking : 0.0f, deltaTime * starterRate);
}

void StatsAccess::FixedUpdateJob::FollowModel(float engineSize, float freedom) {
    // While the engine is off or starting, the range begins at 0, so that a blend of 0 means
    // standstill.
    const float idle = stats.isEngineRunning && !stats.isEngineStarting ? engineAccess.minimumRPM : 0;
    const float blend = Utility::Lerp(stats.rawWheelsRPM, stats.rawFuelRPM, stats.rawClutchRPM) + stats.rawStarterRPM;
    stats.rawEngineRPM = Utility::LerpUnclamped(idle, engineAccess.redlineRPM, blend);
    stats.engineRPMInertia =
        Utility::Lerp(25.0f, 50.0f, freedom * Utility::InverseLerpUnclamped(1.0f, 4.0f, engineSize));

    const float lugging = stats.isManualTransmission && stats.useGearLimiter ? 0.5f : 1;
    // With stalling enabled there is no floor, which lets the engine speed sink far enough for
    // Stalls to notice.
    const float floor = stats.useEngineStall ? 0 : idle * lugging;
    const float ceiling = Utility::Average(engineAccess.overRevRPM, engineAccess.maximumRPM);
    const float capped = stats.rawEngineRPM < ceiling ? stats.rawEngineRPM : ceiling;
    // The inertia acts as a follow rate: at 0.02 s, a value of 25 closes half of the gap.
    stats.engineRPM = Utility::Lerp(stats.engineRPM, host::Max(floor, capped), deltaTime * stats.engineRPMInertia);
}

bool StatsAccess::FixedUpdateJob::Stalls() const {
    const bool canStall = stats.useEngineStall && stats.isManualGearbox && !stats.isElectric;
    const bool isDriving = stats.isEngineRunning && !stats.isEngineStarting && !stats.isNeutral && inputs.Clutch < 1;
    if (!canStall || !isDriving)
        return false;

    // Wheels at 4 with a minimum of 10 give 0.4 and stall the engine with the clutch released. A
    // half-pressed clutch at idle speed lifts this to 0.7 and saves it.
    const float ofWheels = stats.averageMotorWheelsSpeed * inputs.Direction / stats.minTargetSpeed;
    const float shareOfIdle = Utility::Lerp(ofWheels, stats.engineRPM / engineAccess.minimumRPM, inputs.Clutch);
    return shareOfIdle < 0.5f;
}

} // namespace Trevant::Core
