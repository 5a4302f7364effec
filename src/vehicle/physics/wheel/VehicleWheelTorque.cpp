#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Utility.h"

#include "host/system/Application.h"

namespace Trevant::Core {

namespace {

constexpr float brakeHeatRate = 0.05f;    // 1/s
constexpr float regenerativeShare = 0.1f; // of the motor's torque, taken back by its regenerative brakes

/// What an engine does to a wheel that would turn it backwards, or turn it after a stall.
float BlockingTorque(Vehicle& vehicle) {
    const StatsAccess& stats = vehicle.stats;
    BehaviourModule& behaviour = *vehicle.Behaviour();
    const float share = stats.isEngineStall ? 1 - Utility::Clamp01(stats.rawEnginePower / behaviour.Power()) : 1;
    return behaviour.Torque() * vehicle.Transmission()->FinalGearRatio() * stats.currentGearRatio *
           (1 - vehicle.inputs.Clutch) * share;
}

float OverRevTorque(const Vehicle& vehicle, float axleTorque) {
    const StatsAccess& stats = vehicle.stats;
    const float speed = std::abs(stats.averageMotorWheelsSpeed);
    const float excess = (stats.currentGearSpeedTarget > 0 ? speed / stats.currentGearSpeedTarget : speed) - 1;
    return Utility::Max(excess, 0.0f) * (1 - vehicle.inputs.Clutch) * axleTorque * stats.currentGearRatio;
}

bool NeedsLaunchHelp(const StatsAccess& stats) {
    return std::abs(stats.averageMotorWheelsSpeed) <= stats.currentGearMinSpeedTarget &&
           (stats.isEngineRunning || stats.isEngineStarting) &&
           (stats.currentGear >= 1 || Toolkit::Settings()->useGearLimiterOnReverseAndFirstGear);
}

/// The idling engine pulls the vehicle up to the gear's lowest speed.
float LaunchTorque(const Vehicle& vehicle, float axleTorque) {
    const StatsAccess& stats = vehicle.stats;
    const InputsAccess& inputs = vehicle.inputs;
    const float lowest = stats.currentGearMinSpeedTarget;
    const float progress = lowest > 0 ? Utility::Clamp01(std::abs(stats.averageMotorWheelsSpeed) / lowest) : 1;
    const float declutched = inputs.Clutch * Utility::Clamp01(1 - std::abs(inputs.Direction) + inputs.ClutchPedal);
    const float heldBack = Utility::Clamp01(declutched + (stats.currentGear == 0 ? inputs.Brake : 0));
    return (1 - progress) * (1 - heldBack) * axleTorque * inputs.Direction *
           Utility::Max(stats.currentGearRatio, 1.0f) / Utility::Clamp01(stats.currentGearRatio);
}

/// The drag of a closed throttle, as much of it as the clutch passes on, fading out as the throttle opens. An open
/// throttle already gets less torque than the curve for as little as it is open, so braking as well would hold a part
/// throttle down to the speed where the pedal matches the power curve; but a pedal barely touched at speed is still
/// nearly a closed one, and a drag gone at its first touch would let the car run on as if let go in neutral. And a
/// slipping clutch still passes some drag: were it to pass none until it caught, a car let go at a crawl, below its
/// gear's lowest speed, would roll on for as long as it is let.
float CoastingTorque(const Vehicle& vehicle, float axleTorque, float finalGearRatio) {
    const StatsAccess& stats = vehicle.stats;
    const InputsAccess& inputs = vehicle.inputs;
    const float closed = 1 - inputs.Opening(inputs.RawFuel);
    if (closed <= 0)
        return 0;
    const Base::VehicleEngineAccess& engine = vehicle.engineAccess;
    const float overrun = closed * Utility::Clamp01(stats.rawEnginePower / engine.power) * (1 - inputs.Clutch);
    return overrun * Utility::Max(engine.torque * finalGearRatio - axleTorque, 0.0f) * stats.currentGearRatio;
}

/// A motor has no drag of its own, but one with regenerative brakes turns generator on a closed pedal, fading out as an
/// engine's drag does, and brakes the wheels through the gear, as much as the clutch passes on. Without it a car let go
/// at a crawl would roll on for as long as it is let. While the brakes are on, the anti-lock has the wheel in hand, and
/// a drag beside the brakes would hold back what it lets go.
float RegenerativeTorque(Vehicle& vehicle) {
    const InputsAccess& inputs = vehicle.inputs;
    if (inputs.Brake > 0 || !vehicle.Behaviour()->UseRegenerativeBrakes())
        return 0;
    return (1 - inputs.Opening(inputs.RawFuel)) * regenerativeShare * vehicle.Behaviour()->Torque() *
           vehicle.Transmission()->FinalGearRatio() * vehicle.stats.currentGearRatio * (1 - inputs.Clutch);
}

} // namespace

void VehicleWheel::Torque() {
    const ToolkitSettings& settings = *Settings();
    BrakeModule* brakes = Brakes();
    brakeTorque = Utility::Clamp(brakeTorque, 0.0f, brakes ? brakes->BrakeTorque() : host::infinity);
    if (settings.useBrakesHeat && settings.brakeHeatAffectPerformance)
        brakeTorque *= 1 - brakeTorqueLoss;

    if (hasResetWheel) {
        motorTorque = 0;
        brakeTorque = brakes ? brakes->BrakeTorque() : 0;
        hasResetWheel = vehicle->Inputs().Fuel <= 0;
    } else if (Entry().IsMotorWheel()) {
        GearLimiter();
    }

    if (collider) {
        collider->SetMotorTorque(motorTorque);
        collider->SetBrakeTorque(brakeTorque);
    }
}

void VehicleWheel::GearLimiter() {
    Vehicle& car = *vehicle;
    const StatsAccess& stats = car.stats;
    const bool isElectric = car.IsElectric();
    const bool turnsTheWrongWay = (rpm >= 0) != (car.inputs.Direction >= 0) && Utility::Round(speed, 1) != 0 &&
                                  Utility::Round(stats.currentSpeed, 1) != 0;

    float engineBrakeTorque = 0;
    if (turnsTheWrongWay || (stats.isEngineStall && !isElectric)) {
        motorTorque = 0;
        engineBrakeTorque = BlockingTorque(car);
    } else if (isElectric) {
        engineBrakeTorque = RegenerativeTorque(car);
    } else {
        TransmissionModule& transmission = *car.Transmission();
        const VehicleDifferential* differential =
            Entry().IsFrontWheel() ? transmission.FrontDifferential() : transmission.RearDifferential();
        const float axleTorque =
            stats.rawEngineTorque * transmission.FinalGearRatio() * (differential ? differential->GearRatio() : 1);

        if (stats.isOverRev)
            engineBrakeTorque = OverRevTorque(car, axleTorque);
        else if (NeedsLaunchHelp(stats))
            motorTorque += LaunchTorque(car, axleTorque);
        else
            engineBrakeTorque = CoastingTorque(car, axleTorque, transmission.FinalGearRatio());
    }

    StatsAccess::SetEngineBrakeTorque(car, engineBrakeTorque);
    brakeTorque += engineBrakeTorque;
}

void VehicleWheel::Angles() {
    const SuspensionModule* suspension = Suspension();
    if (!suspension)
        return;
    // Any write would have the physics mount the collider anew.
    if (const host::Quaternion turn = Transform().LocalRotation(); turn.x != 0 || turn.y != 0 || turn.z != 0)
        Transform().SetLocalRotation(host::Quaternion::identity);

    const ToolkitSettings& settings = *Settings();
    const bool isPlaying = host::Application::IsPlaying();
    if (settings.useSuspensionAdjustments) {
        const float side = WheelPosition();
        casterAngle = Transform().LocalPosition().z >= 0 ? suspension->Caster() : -suspension->Caster();
        toeAngle = suspension->Toe() * side;

        // A wheel with caster leans as it is steered.
        const SteeringModule* steering = vehicle->Steering();
        const float lean =
            steering ? casterAngle * side * (currentSteerAngle + toeAngle) / steering->MaximumSteerAngle() : 0;
        const float limit = settings.maximumCamberAngle;
        camberAngle = Utility::Clamp(-suspension->Camber() - lean, -limit, limit) * side;
    } else if (!isPlaying) {
        camberAngle = casterAngle = toeAngle = 0;
    }

    if (isPlaying && collider)
        collider->SetSteerAngle(currentSteerAngle - toeAngle);
}

void VehicleWheel::HeatBrake() {
    const ToolkitSettings& settings = *Settings();
    BrakeModule* brakes = Brakes();
    if (!settings.useBrakesHeat || !brakes)
        return;

    const float padTorque = brakeTorque - vehicle->stats.engineBrakeTorque;
    const float intensity =
        Utility::Clamp01(padTorque * Utility::Clamp01(std::abs(rpm) * 0.025f) / brakes->BrakeTorque());
    const float gain = Utility::LerpUnclamped(-1.0f, 1.0f, intensity * (std::abs(rpm / 100) + 1));
    const float pace = Utility::Lerp(settings.brakeCoolingSpeed, settings.brakeHeatingSpeed, intensity);
    const float threshold = brakes->BrakeHeatThreshold();
    const float temperature = Utility::Clamp(brakeTemperature + gain * host::Time::DeltaTime() * brakeHeatRate * pace,
                                             0.0f, settings.clampBrakeHeat ? threshold + 1 : host::infinity);
    if (temperature == brakeTemperature)
        return;

    brakeTemperature = temperature;
    brakeTorqueLoss = Utility::InverseLerp(threshold, threshold + 1, temperature);
    if (temperature >= threshold)
        GlowBrakeDisc();
}

} // namespace Trevant::Core
