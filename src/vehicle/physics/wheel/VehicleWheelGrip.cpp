/*
 * Turns the tire compound's curves into the friction curves that the collider uses, and takes
 * sideways grip from driven wheels while the vehicle circles under power. BuildFrictionCurves uses
 * up the stiffness multipliers gathered since its last run. Donuts adds to the sideways one, so
 * its result takes effect at the next build.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/SteeringModule.h"

#include "utilities/Utility.h"

#include <utility>

namespace Trevant::Core {

namespace {

/// How sliding moves a curve's two values, and the range that it leaves them in.
struct Softening {
    // The rates are multiplied by the sliding measure and added to the curve's values, and the sum
    // is then held between least and most.
    float extremumRate;
    float asymptoteRate;
    float least;
    float most;
};

// The rear tires keep driving while they spin, which is what holds a drift.
constexpr Softening frontForward{-2, -2, 0.375f, 1.25f};
constexpr Softening rearForward{-1, 1, 0.75f, 1.25f};
constexpr Softening sideways{-1, -1, 0.45f, 1};

constexpr float donutFadeSpeed = 60;    // km/h
constexpr float donutRiseRate = 1.618f; // 1/s
// Comes to about 3.52 per second, so the effect dies away roughly twice as fast as it builds up.
const float donutFallRate = std::pow(donutRiseRate, 2.617924f);

} // namespace

// Read back from the collider, so it includes the speed, multiplier and tire factor of the last
// build.
float VehicleWheel::CurrentWheelColliderForwardFrictionStiffness() const {
    return collider ? collider->ForwardFriction().stiffness : 0;
}

float VehicleWheel::CurrentWheelColliderSidewaysFrictionStiffness() const {
    return collider ? collider->SidewaysFriction().stiffness : 0;
}

void VehicleWheel::BuildFrictionCurves() {
    // Both multipliers are taken before the compound is checked; factors therefore do not pile up
    // while there is none.
    const float forwardMultiplier = std::exchange(forwardFrictionStiffnessMultiplier, 1.0f);
    const float sidewaysMultiplier = std::exchange(sidewaysFrictionStiffnessMultiplier, 1.0f);
    const Base::VehicleTireCompound* compound = TireCompound();
    if (!compound)
        return;

    // Only the sign is used below, so the mixed units do no harm. A locked wheel has no turning
    // direction, and the body's forward velocity stands in. Under Complex friction, 300 rpm with a
    // forward slip of -0.4 has opposite signs and picks the braking curve.
    const float rolling = host::Approximately(rpm, 0) ? localVelocity.z : rpm;
    const bool isBraking = compound->frictionComplexity == Base::FrictionComplexity::Complex &&
                           host::Sign(rolling) != host::Sign(hitInfo.forwardSlip);
    forwardFriction = isBraking ? compound->wheelColliderBrakeFriction : compound->wheelColliderAccelerationFriction;
    sidewaysFriction = compound->wheelColliderSidewaysFriction;
    averageExtremumSlip = Utility::Average(forwardFriction.extremumSlip, sidewaysFriction.extremumSlip);

    const float handlingRate = vehicle->Stability()->HandlingRate();
    // The width goes in as millimetres: 0.225 m becomes 225.
    const float tireFactor = compound->GetStiffness(1, Width() * 1000, Wetness());
    const auto build = [&](const FrictionCurve& curve, const Softening& softening, float multiplier) {
        const auto soften = [&](float value, float rate) {
            // With frontForward, a value of 1 and a sliding measure of 0.2 give 1 - 0.4 = 0.6; a
            // measure of 0.5 would give 0 and is held at 0.375. A handling rate of 1 then restores
            // the curve's own value, and 0 keeps the softened one.
            const float drifting = Utility::Clamp(value + rate * sqrRelativeVelocity, softening.least, softening.most);
            return Utility::Lerp(drifting, value, handlingRate);
        };
        return host::FrictionCurve{.extremumSlip = curve.extremumSlip,
                                   .extremumValue = soften(curve.extremumValue, softening.extremumRate),
                                   .asymptoteSlip = curve.asymptoteSlip,
                                   .asymptoteValue = soften(curve.asymptoteValue, softening.asymptoteRate),
                                   .stiffness = curve.GetStiffness(speed) * multiplier * tireFactor};
    };
    const Softening& forward = Entry().IsFrontWheel() ? frontForward : rearForward;
    collider->SetForwardFriction(build(forwardFriction, forward, forwardMultiplier));
    collider->SetSidewaysFriction(build(sidewaysFriction, sideways, sidewaysMultiplier));
}

void VehicleWheel::Donuts() {
    if (!Entry().IsMotorWheel() || !ToolkitSettings::UsingWheelColliderPhysics())
        return;
    BehaviourModule& behaviour = *vehicle->Behaviour();
    const SteeringModule& steering = *vehicle->Steering();
    const bool crabs = !steering.invertRearSteer && vehicle->Steertrain() == Train::AWD;
    if (crabs || behaviour.vehicleType == VehicleType::HeavyTruck)
        return;

    const StatsAccess& stats = vehicle->stats;
    const float deltaTime = host::Time::FixedDeltaTime();
    const float yawRate = stats.localAngularVelocity.y;
    const bool turnsAsSteered = host::Sign(steerAngle) == host::Sign(yawRate);
    // Moves towards 1 while the body turns the way the wheel steers and towards 0 under
    // counter-steer. A step of 0.02 s closes 2% of the gap.
    donutDirection = Utility::Lerp(donutDirection, turnsAsSteered ? 1.0f : 0.0f, deltaTime);

    // With a Direction of 1, 15 km/h gives 0.75 and anything from 60 km/h up gives 0. A negative
    // product counts as standing still.
    const float slowness = 1 - Utility::Clamp01(stats.currentSpeed * vehicle->inputs.Direction / donutFadeSpeed);
    const float lock = std::abs(steerAngle / steering.MaximumSteerAngle());
    const float power = stats.wheelPower / Utility::Max(vehicle->engineAccess.power, stats.rawEnginePower);
    // Only slip against the sign of the yaw rate counts: at a yaw rate of 1, a slip of -0.3 gives
    // 0.3, and a slip of 0.3 gives 0.
    const float swing = Utility::Clamp01(stats.averageMotorWheelsSmoothSidewaysSlip * -host::Sign(yawRate));
    const float revs = stats.engineRPM / behaviour.PeakTorqueRPM();
    // Being a product, the target is 0 as soon as one factor is. The yaw rate in the divisor is
    // held at 0.1 or more, which rules out a division by zero.
    const float target = slowness * Utility::Clamp01(speed) * lock * power * swing * donutDirection *
                         vehicle->Stability()->HandlingRate() * revs / Utility::Max(std::abs(yawRate), 0.1f);

    const float rate = donutIntensity > target ? donutFallRate : donutRiseRate;
    donutIntensity = Utility::Lerp(donutIntensity, target, deltaTime * rate);
    // An intensity of 0.3 leaves 70% of the sideways stiffness; from 1 up nothing is left.
    MultiplySidewaysFrictionStiffness(Utility::Clamp01(1 - donutIntensity));
}

} // namespace Trevant::Core
