#pragma once

#include "vehicle/physics/drivetrain/VehicleDrivetrainComponent.h"

#include "host/assets/Enum.h"

#include <functional>

namespace Trevant::Core {

enum class VehicleDifferentialType { Open, Custom, Locked, LimitedSlip };
HOST_ENUM(VehicleDifferentialType, Open, Custom, Locked, LimitedSlip)

/// Splits a torque between two outputs: A is the left wheels or the front axle, B the right wheels or the rear axle.
/// Owned by a vehicle's transmission. The vehicle describes both outputs, steps it and reads the two torques.
class VehicleDifferential final : public VehicleDrivetrainComponent {
public:
    using SplitRule = void(float inputTorque, float angularVelocityA, float angularVelocityB, float inertiaA,
                           float inertiaB, float deltaTime, float biasAB, float stiffness, float powerRamp,
                           float coastRamp, float slipTorque, float& outputTorqueA, float& outputTorqueB);
    using SplitTorque = std::function<SplitRule>;

    /// By the bias alone.
    static SplitRule OpenTorqueSplit;
    /// Favours the slower output, and pulls both towards their common speed.
    static SplitRule LockingTorqueSplit;
    /// Moves up to half of the torque from the faster output to the slower.
    static SplitRule LSDTorqueSplit;

    VehicleDifferentialType Type() const { return type; }
    /// `Custom` keeps the rule in use until another is set, and falls back to `Open` when there is none.
    void SetType(VehicleDifferentialType value);
    const SplitTorque& SplitTorqueDelegate();
    /// Only for the type `Custom`; otherwise it warns.
    void SetSplitTorqueDelegate(SplitTorque rule);

    float BiasAB() const { return biasAB; }
    void SetBiasAB(float share);
    float GearRatio() const { return gearRatio; }
    void SetGearRatio(float ratio);
    float Stiffness() const { return stiffness; }
    void SetStiffness(float value);
    float PowerRamp() const { return powerRamp; }
    void SetPowerRamp(float value);
    float CoastRamp() const { return coastRamp; }
    void SetCoastRamp(float value);
    float SlipTorque() const { return slipTorque; }
    void SetSlipTorque(float torque);
    float OutputInertiaA() const { return outputInertiaA; }
    void SetOutputInertiaA(float inertia);
    float OutputInertiaB() const { return outputInertiaB; }
    void SetOutputInertiaB(float inertia);

    float OutputAngularVelocity() const override { return (outputAngularVelocityA + outputAngularVelocityB) * 0.5f; }
    float OutputInertia() const override { return outputInertiaA + outputInertiaB; }
    float OutputTorque() const override { return outputTorqueA + outputTorqueB; }

    void Initialize() override;
    /// Throws when no rule has been selected yet.
    void Step(float deltaTime) override;

    void Describe(host::Fields& fields);

    float outputAngularVelocityA = 0; // rad/s
    float outputAngularVelocityB = 0; // rad/s
    float outputTorqueA = 0;          // N·m
    float outputTorqueB = 0;          // N·m

private:
    void RefreshSplitTorqueDelegate();

    VehicleDifferentialType type = VehicleDifferentialType::LimitedSlip;
    float biasAB = 0.5f;      // B's share in an open split
    float gearRatio = 1;      // scales engine braking, not the drive
    float stiffness = 0.5f;   // how firmly it locks, 0 to 1
    float powerRamp = 1;      // locking under drive, 0 to 1
    float coastRamp = 0.125f; // locking on the overrun, 0 to 1
    float slipTorque = 1000;  // N·m
    SplitTorque splitTorqueDelegate;
    float outputInertiaA = 0; // kg·m²
    float outputInertiaB = 0; // kg·m²
};

} // namespace Trevant::Core
