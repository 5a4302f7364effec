// The brakes, and the two aids that work through them.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "utilities/Utility.h"

#include "host/physics/RigidBody.h"

namespace Trevant::Core {

/// The wheel's share of what its axle's brakes can give.
float Vehicle::FullBrakeTorque(const WheelModule& wheel) {
    return wheel.IsFrontWheel() ? Behaviour()->FrontBrakes()->BrakeTorque() / groups.frontWheels.size()
                                : Behaviour()->RearBrakes()->BrakeTorque() / groups.rearWheels.size();
}

void Vehicle::Brakes() {
    const float rearDemand = inputs.Brake + inputs.Handbrake;
    // The throttle lets driven rear wheels go, for burnouts.
    const float rearRelease =
        groups.drivetrain == Train::RWD ? Utility::Clamp01(1 - inputs.RawFuel + inputs.Handbrake) : 1;

    for (const auto& entry : wheels) {
        VehicleWheel& wheel = *entry->Instance;
        const bool front = entry->IsFrontWheel();
        wheel.brakeTorque =
            FullBrakeTorque(*entry) * (front ? inputs.Brake : Utility::Clamp01(rearDemand) * rearRelease);
        if (wheel.brakeTorque == 0 || !ToolkitSettings::UsingWheelColliderPhysics())
            continue;

        // What is left of a released pedal must not hold a wheel.
        if (front ? std::abs(wheel.brakeTorque) < 10 && Utility::Round(inputs.Brake, 2) == 0
                  : std::abs(host::Round(wheel.RPM())) < 1 && Utility::Round(rearDemand, 2) < 0.01f)
            wheel.brakeTorque = 0;
    }
}

void Vehicle::ABS() {
    stats.isABSActive = false;
    const bool acts = !stats.isStationary && Stability()->useABS;
    for (const auto& wheel : wheels) {
        if (acts)
            ABS(*wheel->Instance);
        else
            wheel->Instance->antiLockRelease = 0;
    }
}

void Vehicle::ABS(VehicleWheel& wheel) {
    const StabilityModule& aids = *Stability();
    wheel.SetHitInfo(wheel.GetWheelHit());
    // The slip alone says how near the tire is to locking. Scaled by the press as well, it would hold a hard press
    // further from the best slip than a lighter one, and so stop it less hard.
    const bool braking = Utility::Clamp01(inputs.Brake + (aids.useHandbrakeABS ? inputs.Handbrake : 0)) > 0;
    const float lock = braking ? std::abs(wheel.HitInfo().forwardSlip) * (1 - burnoutIntensity) : 0;
    stats.isABSActive = lock > aids.ABSThreshold();

    const float bestSlip =
        ToolkitSettings::UsingWheelColliderPhysics() ? wheel.CurrentWheelColliderForwardFriction().extremumSlip : 0.5f;
    const float release = stats.isABSActive && bestSlip > aids.ABSThreshold()
                              ? Utility::InverseLerp(aids.ABSThreshold(), bestSlip, lock)
                              : 0;
    // The slip is a step old, so a release that followed it at once would swing a hard press between all of the torque
    // and none. Going half-way each step holds the wheel near its best slip.
    wheel.antiLockRelease = Utility::Lerp(wheel.antiLockRelease, release, 0.5f);
    wheel.brakeTorque *= 1 - wheel.antiLockRelease;
}

void Vehicle::ESP() {
    const StabilityModule& aids = *Stability();
    stats.isESPActive = false;
    if (!aids.useESP || stats.isStationary || stats.isRevLimiting || stats.currentSpeed < aids.ESPSpeedThreshold() ||
        groups.leftWheels.empty() || groups.rightWheels.empty())
        return;

    // How far the nose points away from the way of travel, beyond what the steering accounts for.
    const host::Vector3 facing = Transform().Forward() * Utility::InvertSign(inputs.Direction < 0);
    const float steered = Settings()->counterSteerType == CounterSteerType::VisualsOnly
                              ? stats.steerAngle
                              : ApplyCounterSteerHelper(stats.steerAngle);
    const float error =
        host::SignedAngle(TravelDirection(rigidbody->Velocity()), facing, Transform().Up()) - steered * 0.5f;
    stats.isESPActive = std::abs(error) >= 2;
    if (!stats.isESPActive)
        return;

    const float correction = Utility::Clamp(error / 90, -1.0f, 1.0f) * aids.ESPStrength();
    for (const auto& entry : wheels) {
        VehicleWheel& wheel = *entry->Instance;
        if (!(entry->IsLeftWheel() || entry->IsRightWheel()) || !wheel.IsGrounded())
            continue;
        const float offset = entry->Model()->LocalPosition().x;
        const int side = (offset > 0) - (offset < 0);
        const float full = FullBrakeTorque(*entry);
        wheel.brakeTorque = Utility::Clamp(wheel.brakeTorque - full * correction * side, 0.0f, full);
    }
}

} // namespace Trevant::Core
