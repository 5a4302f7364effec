/*
 * Drives one physics step over the shared state record and works out everything except the wheel
 * sums and the engine's speed. Each stage writes results into the record that later stages read,
 * so the order of calls in Execute matters. Some values, such as the engine speed and the previous
 * grounded state, are carried over from the step before. Trailers pass through the same stages
 * with zero gear targets but skip the engine.
 */
#include "vehicle/physics/records/FixedUpdateJob.h"

#include "vehicle/physics/records/BehaviourAccess.h"
#include "vehicle/physics/records/InputsAccess.h"
#include "vehicle/physics/records/TransmissionAccess.h"

#include "utilities/Utility.h"

#include <algorithm>

namespace Trevant::Core {

namespace {

// At a step of 0.02 s the smoothed slip closes 5 * 0.02 = 10% of the gap.
constexpr float slipSmoothingRate = 5;   // 1/s
constexpr float slowestFlightSpeed = 10; // km/h; any slower is a drop, not a jump

} // namespace

// SumUpWheels must precede FindGround, SmoothSlips and the wheel power, which use its sums.
// RaiseFlags needs the targets from FindGearTargets, and still sees the engine speed of the
// previous step.
void StatsAccess::FixedUpdateJob::Execute() {
    MeasureBody();
    SumUpWheels();
    FindGround();
    SmoothSlips();
    // Scales the rated power by the share of torque at the wheels: 300 * 200 / 400 = 150.
    stats.wheelPower = stats.isTrailer ? 0 : behaviourAccess.power * stats.wheelTorque / behaviourAccess.torque;

    FindGearTargets();
    RaiseFlags();
    stats.brakingDistance =
        stats.EvaluateBrakingDistance(static_cast<int>(wheelStats.size()), gravity, behaviourAccess.curbWeight);

    if (!stats.isTrailer)
        RunEngine();
}

void StatsAccess::FixedUpdateJob::MeasureBody() {
    const host::Vector3& velocity = stats.velocity;
    const bool isStill = velocity.x == 0 && velocity.y == 0 && velocity.z == 0;
    const host::Quaternion toLocal = host::Inverse(stats.rotation);
    stats.localVelocity = isStill ? host::Vector3::zero : toLocal * velocity;
    stats.localAngularVelocity = isStill ? host::Vector3::zero : toLocal * stats.angularVelocity;
    stats.currentSpeed = velocity.Magnitude() * Utility::speedPerVelocity;
}

void StatsAccess::FixedUpdateJob::FindGround() {
    // The air time is reset on leaving full contact, not on landing, so the length of the last
    // jump stays readable until the next one.
    if (stats.oldIsFullyGrounded && !stats.isFullyGrounded)
        stats.lastAirTime = 0;
    stats.oldIsFullyGrounded = stats.isFullyGrounded;

    if (stats.isGrounded) {
        // The ground under the most wheels wins, and a tie goes to the lowest index. Counters of
        // 1, 3 and 0 give index 1.
        stats.groundIndex = static_cast<int>(std::ranges::max_element(groundsAppearance) - groundsAppearance.begin());
    } else {
        stats.groundIndex = -1;
        if (stats.localVelocity.z * Utility::speedPerVelocity > slowestFlightSpeed)
            stats.lastAirTime += deltaTime;
    }
    // groundIndex is -1 in the air, so this copy exists for uses that need a valid array index.
    stats.clampedGroundIndex = std::max(stats.groundIndex, 0);
}

void StatsAccess::FixedUpdateJob::SmoothSlips() {
    const auto smooth = [this](float& smoothed, float current) {
        smoothed = Utility::Lerp(smoothed, current, deltaTime * slipSmoothingRate);
    };
    smooth(stats.averageMotorWheelsSmoothSidewaysSlip, stats.averageMotorWheelsSidewaysSlip);
    smooth(stats.averageFrontWheelsSmoothSidewaysSlip, stats.averageFrontWheelsSidewaysSlip);
    smooth(stats.averageRearWheelsSmoothForwardSlip, stats.averageRearWheelsForwardSlip);
    smooth(stats.averageRearWheelsSmoothSidewaysSlip, stats.averageRearWheelsSidewaysSlip);
}

void StatsAccess::FixedUpdateJob::FindGearTargets() {
    if (stats.isTrailer) {
        stats.firstMinTargetSpeed = stats.minTargetSpeed = stats.targetSpeed = 0;
        return;
    }

    const TransmissionAccess& transmission = transmissionAccess;
    const int gear = stats.currentGear;
    // Taken from the first gear whatever gear is engaged, because RaiseFlags compares it with the
    // wheels while the engine is starting.
    stats.firstMinTargetSpeed = transmission.minSpeedTargets.at(0);
    if (inputs.Direction < 0) {
        stats.minTargetSpeed = transmission.reverseMinSpeedTarget;
        stats.targetSpeed = transmission.reverseSpeedTarget;
    } else {
        stats.minTargetSpeed = transmission.minSpeedTargets.at(gear);
        stats.targetSpeed = transmission.overrideGearShiftUpSpeeds.at(gear)
                                ? transmission.gearShiftUpOverrideSpeeds.at(gear)
                                : transmission.speedTargets.at(gear);
    }
}

void StatsAccess::FixedUpdateJob::RaiseFlags() {
    const bool isIdling = stats.isTrailer || stats.engineRPM <= engineAccess.minimumRPM;
    stats.isStationary = stats.isNeutral && isIdling && host::Round(stats.currentSpeed) < 1;

    const bool isInGear = inputs.Direction != 0;
    const float wheelsSpeed = stats.averageMotorWheelsSpeedAbs;
    // 1 with the clutch released and 0 with it fully pressed, when no wheel speed reaches the gear
    // checks.
    const float grip = 1 - inputs.Clutch;
    const bool outrunsStarter =
        !stats.isTrailer && !stats.isElectric && stats.isEngineStarting && wheelsSpeed > stats.firstMinTargetSpeed;
    // The red line belongs to the target speed, so the scaling leaves a margin up to the over-rev
    // speed. With a target of 40, 6000 and 6600 rpm, the flag needs more than 44.
    const bool outrunsGear = stats.isEngineRunning && isInGear &&
                             engineAccess.redlineRPM * wheelsSpeed * grip / engineAccess.overRevRPM > stats.targetSpeed;
    stats.isOverRev = outrunsStarter || outrunsGear;
    stats.isUnderRev = !stats.isTrailer && (stats.isEngineRunning || stats.isEngineStarting) && isInGear &&
                       wheelsSpeed * grip < stats.minTargetSpeed;
}

} // namespace Trevant::Core
