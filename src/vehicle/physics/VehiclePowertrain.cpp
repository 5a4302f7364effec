// The way of the torque, from the engine through the clutch, the gearbox and the differentials to the wheels.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "utilities/Utility.h"

#include "host/physics/RigidBody.h"

namespace Trevant::Core {

namespace {

/// What a differential sees at one of its outputs.
struct Shaft {
    float angularVelocity = 0; // rad/s
    float inertia = 0;         // kg·m²
};

Shaft MeanShaft(const WheelList& group) {
    Shaft sum;
    for (const auto& wheel : group) {
        sum.angularVelocity += wheel->Instance->AngularVelocity();
        sum.inertia += wheel->Instance->Inertia();
    }
    return group.empty() ? sum : Shaft{sum.angularVelocity / group.size(), sum.inertia / group.size()};
}

Shaft InputShaft(const VehicleDifferential& differential) {
    return {differential.OutputAngularVelocity(), differential.OutputInertia()};
}

void Connect(VehicleDifferential& differential, Shaft a, Shaft b) {
    differential.outputAngularVelocityA = a.angularVelocity;
    differential.outputAngularVelocityB = b.angularVelocity;
    differential.SetOutputInertiaA(a.inertia);
    differential.SetOutputInertiaB(b.inertia);
}

void Drive(VehicleDifferential& differential, float torque) {
    differential.inputTorque = torque;
    differential.Step(host::Time::FixedDeltaTime());
}

// Of the drive, how much more the traction control holds back each second for each unit of slip above its threshold.
constexpr float tractionCatchUp = 12;
// km/h, below which the lasting cut of the traction control holds back no more than a little.
constexpr float tractionHoldSpeed = 4;
// The most of the drive that the lasting cut holds back below that speed.
constexpr float standingTractionCut = 0.15f;

} // namespace

void Vehicle::UpdateEngine() {
    BoostNOS();
    AspirationBoost();
    Torque();
    ChassisTorque();
    Fuel();
}

void Vehicle::Torque() {
    BehaviourModule& module = *Behaviour();
    stats.rawEngineTorque = module.TorqueCurve().Evaluate(stats.engineRPM);
    stats.rawEnginePower = module.PowerCurve().Evaluate(stats.engineRPM);

    const float boost = (module.IsTurbocharged() || module.IsSupercharged() ? engineBoost : 1) + stats.NOSBoost;
    // A throttle barely open at speed gives next to none of the torque, as the drag of a closed one fades out over the
    // same travel: a pedal barely touched then brakes nearly as a closed one, rather than push against the drag.
    const float pedal = Utility::LerpUnclamped(inputs.Fuel, inputs.RawFuel, burnoutIntensity);
    const float throttle = pedal * inputs.Opening(pedal);
    const float uncut = 1 - RevCut() * (1 - burnoutIntensity);
    stats.engineTorque = stats.rawEngineTorque * boost * throttle * uncut;
    stats.enginePower = stats.rawEnginePower * boost * throttle * uncut;

    if (groups.drivetrain != Train::None)
        StepDifferentials(stats.engineTorque * inputs.Direction * module.TorqueOutputScale() *
                          Utility::Clamp01(1 - inputs.Clutch) * Transmission()->Efficiency());

    for (const auto& entry : wheels) {
        VehicleWheel& wheel = *entry->Instance;
        if (entry->IsMotorWheel()) {
            wheel.motorTorque = DriveTorque(*entry);
            TCS(wheel);
        } else {
            wheel.motorTorque = RollingTorque(wheel);
        }
    }
}

/// The share of the torque that is taken away as the engine nears its limit.
float Vehicle::RevCut() {
    const Base::VehicleEngine& engine = *Engine();
    if (!IsElectric() || !Behaviour()->useRevLimiter)
        return Utility::InverseLerp(engine.OverRevRPM(), engine.MaximumRPM(), stats.engineRPM);
    if (stats.currentGear + 1 < Transmission()->GearsCount())
        return Utility::InverseLerp(engine.RedlineRPM(), engine.OverRevRPM(), stats.engineRPM);
    // In its last gear a motor fades out before the red line, which is where the top speed lies.
    return Utility::InverseLerp(2 * engine.RedlineRPM() - engine.OverRevRPM(), engine.RedlineRPM(), stats.engineRPM);
}

void Vehicle::StepDifferentials(float torque) {
    TransmissionModule& gearbox = *Transmission();
    VehicleDifferential* front = gearbox.FrontDifferential();
    VehicleDifferential* rear = gearbox.RearDifferential();
    if (front)
        Connect(*front, MeanShaft(groups.frontLeftWheels), MeanShaft(groups.frontRightWheels));
    if (rear)
        Connect(*rear, MeanShaft(groups.rearLeftWheels), MeanShaft(groups.rearRightWheels));

    if (VehicleDifferential* center = gearbox.CenterDifferential()) {
        Connect(*center, InputShaft(*front), InputShaft(*rear));
        Drive(*center, torque);
        Drive(*front, center->outputTorqueA);
        Drive(*rear, center->outputTorqueB);
    } else {
        Drive(front ? *front : *rear, torque);
    }
}

float Vehicle::DriveTorque(const WheelModule& wheel) {
    TransmissionModule& gearbox = *Transmission();
    const bool front = wheel.IsFrontWheel();
    const VehicleDifferential* differential = front ? gearbox.FrontDifferential() : gearbox.RearDifferential();
    if (!differential)
        return 0; // made a motor wheel since the wheels were last refreshed

    // A wheel in the middle of an axle takes a third, and leaves the rest to the sides.
    const int centerWheels = front ? groups.frontCenterMotorWheelsCount : groups.rearCenterMotorWheelsCount;
    const int sideWheels = (front ? groups.frontMotorWheelsCount : groups.rearMotorWheelsCount) - centerWheels;
    const float sidesShare = centerWheels > 0 ? 2.0f / 3 : 1;
    const float share = wheel.IsLeftWheel()    ? differential->outputTorqueA * sidesShare
                        : wheel.IsRightWheel() ? differential->outputTorqueB * sidesShare
                                               : differential->OutputTorque() / (sideWheels > 0 ? 3 : 1);
    return gearbox.GetGearRatio(inputs.Direction, stats.currentGear, true, !front) * share;
}

/// A small push for an undriven wheel that is being dragged along without turning.
float Vehicle::RollingTorque(const VehicleWheel& wheel) const {
    const bool dragged = stats.currentSpeed >= 1 && std::abs(host::Round(wheel.RPM())) < 1;
    if (!dragged || !ToolkitSettings::UsingWheelColliderPhysics())
        return 0;
    const bool driving =
        Utility::Round(inputs.Brake + inputs.Handbrake, 2) < 0.05f && Utility::Round(inputs.Fuel, 2) > 0.05f;
    return driving ? rigidbody->Mass() * 0.001f : 0;
}

// A cut that only follows the spin leaves an engine of twice a tire's grip spinning it at half again its speed, where
// it grips the less and smokes. So, once the car moves, the traction control also holds back the more, the longer the
// spin stays above its threshold, and gives the drive back as the spin falls below it: the tire is held near the
// threshold. Below a walking pace a wheel that turns at all reads as a full spin, and a car held by a wall or a post
// gains nothing from a drive held back, so there the lasting cut holds back only a little: enough to damp the spin
// that a heavy car's tires break into as it moves off on a slope, not enough to keep a car on a post. A burnout passes
// it as it passes the spin.
// The slip counts along the way that the gear drives: a tire that spins backwards in reverse is held as one that spins
// forwards, where read as it stands the spin went unseen, and a wheel that the over-rev braked to a stop as the car
// backed read as a full spin and cut the whole drive, by turns, in a judder. And backing, a wheel that turns slower
// than the ground gives back the lasting cut no faster than one that rolls, or every such stop gave the whole drive
// back at once.
void Vehicle::TCS(VehicleWheel& wheel) {
    const StabilityModule& aids = *Stability();
    const bool backing = inputs.Direction < 0;
    const float slip = backing ? -wheel.HitInfo().forwardSlip : wheel.HitInfo().forwardSlip;
    const float spin = inputs.RawFuel * slip * (1 - burnoutIntensity);
    const bool acts = stats.isEngineRunning && !stats.isStationary && aids.useTCS;
    stats.isTCSActive = acts && spin > aids.TCSThreshold();
    const float followed = stats.isTCSActive ? Utility::InverseLerp(aids.TCSThreshold(), 1.0f, spin) : 0;
    const float lasting = wheel.tractionCut + ((backing ? Utility::Max(spin, 0.0f) : spin) - aids.TCSThreshold()) *
                                                  tractionCatchUp * host::Time::FixedDeltaTime();
    const float most = stats.currentSpeed >= tractionHoldSpeed ? 1 : standingTractionCut;
    wheel.tractionCut = acts && burnoutIntensity <= 0 ? Utility::Clamp(lasting, 0.0f, most) : 0;
    wheel.motorTorque *= 1 - Utility::Max(followed, wheel.tractionCut * (1 - burnoutIntensity));
}

void Vehicle::ChassisTorque() {
    using Base::EnginePosition;
    if (chassis->engineChassisTorque == VehicleEngineChassisTorque::Off || IsElectric())
        return;

    // An engine over the driven axle lies across the body, and does not roll it.
    const EnginePosition position = chassis->EnginePosition();
    if ((position == EnginePosition::Front && groups.drivetrain == Train::FWD) ||
        (position == EnginePosition::Rear && groups.drivetrain == Train::RWD))
        return;

    const float leverage = position == EnginePosition::MidRear ? 0.5f : 1;
    const float torque = leverage * stats.engineTorque * inputs.Clutch * chassis->EngineChassisTorqueMultiplier();
    rigidbody->AddRelativeTorque(host::Vector3::forward * torque);
}

} // namespace Trevant::Core
