/*
 * Divides an input torque between two outputs by a rule that follows from the differential's type.
 * `Initialize` or `SetType` selects the rule into `splitTorqueDelegate`; `Step` then feeds it the
 * current input torque, speeds and inertias, and the rule writes both output torques. The built-in
 * rules share one signature and ignore the values they have no use for. Under each of them the two
 * outputs add up to the input torque.
 */
#include "vehicle/physics/drivetrain/VehicleDifferential.h"

#include "vehicle/internal/ToolkitDebug.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"

#include <limits>
#include <stdexcept>

namespace Trevant::Core {

namespace {

constexpr float leastInertia = std::numeric_limits<float>::epsilon();

// With a bias of 0.6, a torque of 100 gives 40 to A and 60 to B.
void SplitByBias(float inputTorque, float biasAB, float& outputTorqueA, float& outputTorqueB) {
    outputTorqueA = (1 - biasAB) * inputTorque;
    outputTorqueB = biasAB * inputTorque;
}

} // namespace

void VehicleDifferential::OpenTorqueSplit(float inputTorque, float, float, float, float, float, float biasAB, float,
                                          float, float, float, float& outputTorqueA, float& outputTorqueB) {
    SplitByBias(inputTorque, biasAB, outputTorqueA, outputTorqueB);
}

void VehicleDifferential::LockingTorqueSplit(float inputTorque, float angularVelocityA, float angularVelocityB,
                                             float inertiaA, float inertiaB, float, float biasAB, float stiffness,
                                             float, float, float, float& outputTorqueA, float& outputTorqueB) {
    if (host::Approximately(stiffness, 0))
        return SplitByBias(inputTorque, biasAB, outputTorqueA, outputTorqueB);

    // Starts from an even split, not from the bias. At a stiffness of 0.5, a lead of 0.05 rad/s
    // leaves A a quarter of the torque, and one of 0.1 rad/s leaves it nothing.
    const float shareA = Utility::Clamp01((angularVelocityB - angularVelocityA) * 10 * stiffness + 0.5f);
    outputTorqueA = shareA * inputTorque;
    outputTorqueB = (1 - shareA) * inputTorque;

    const float inertia = inertiaA + inertiaB;
    // `Initialize` sets both inertias to 0, past the lower bound of their setters, and the shares
    // below would then divide by zero.
    if (inertia == 0)
        return;
    // The speed at which both would turn if joined: inertias of 1 and 3 at 10 and 6 rad/s give 7.
    // At a stiffness of 0.5 the corrections are then -1.5 and 1.5, if the limit allows. They are
    // equal and opposite, and the common limit keeps them so, which leaves the total unchanged.
    const float common = inertiaA / inertia * angularVelocityA + inertiaB / inertia * angularVelocityB;
    const float limit = std::abs(inputTorque);
    outputTorqueA += host::Clamp((common - angularVelocityA) * inertiaA * stiffness, -limit, limit);
    outputTorqueB += host::Clamp((common - angularVelocityB) * inertiaB * stiffness, -limit, limit);
}

void VehicleDifferential::LSDTorqueSplit(float inputTorque, float angularVelocityA, float angularVelocityB, float,
                                         float, float, float biasAB, float stiffness, float powerRamp, float coastRamp,
                                         float slipTorque, float& outputTorqueA, float& outputTorqueB) {
    if (host::Approximately(slipTorque, 0) || (host::Approximately(powerRamp, 0) && host::Approximately(coastRamp, 0)))
        return SplitByBias(inputTorque, biasAB, outputTorqueA, outputTorqueB);

    const float ramp = inputTorque < 0 ? coastRamp : powerRamp;
    const float speeds = std::abs(angularVelocityA) + std::abs(angularVelocityB);
    // Relative, from -1 to 1: 12 and 8 rad/s give 0.2. Two outputs at rest count as even.
    const float lead = speeds != 0 ? (angularVelocityA - angularVelocityB) / speeds : 0;
    // Moving at most half keeps either output from changing sign. With a ramp of 1, a stiffness of
    // 0.5, a slip torque of 1000 and a lead of 0.2, the transfer is 100, so an input of 400
    // becomes 100 and 300; an input of 150 caps it at 75 and becomes 0 and 150.
    const float limit = std::abs(inputTorque) / 2;
    const float transfer = host::Clamp(ramp * lead * stiffness * slipTorque, -limit, limit);
    // On the overrun the same signs brake the faster output harder: -400 with a transfer of 12.5
    // becomes -212.5 and -187.5.
    outputTorqueA = inputTorque / 2 - transfer;
    outputTorqueB = inputTorque / 2 + transfer;
}

void VehicleDifferential::SetType(VehicleDifferentialType value) {
    type = value;
    RefreshSplitTorqueDelegate();
}

const VehicleDifferential::SplitTorque& VehicleDifferential::SplitTorqueDelegate() {
    // Outside play the result may be empty, since selecting a rule here could also turn `type`
    // from `Custom` into `Open`.
    if (!splitTorqueDelegate && host::Application::IsPlaying())
        RefreshSplitTorqueDelegate();
    return splitTorqueDelegate;
}

// An empty rule is accepted too, and `Step` then throws until another is selected.
void VehicleDifferential::SetSplitTorqueDelegate(SplitTorque rule) {
    if (type == VehicleDifferentialType::Custom)
        splitTorqueDelegate = std::move(rule);
    else
        ToolkitDebug::Warning("Cannot set differential `SplitTorqueDelegate` unless `type` is set to `Custom`.");
}

void VehicleDifferential::SetBiasAB(float share) {
    biasAB = Utility::Clamp01(share);
}

void VehicleDifferential::SetGearRatio(float ratio) {
    gearRatio = std::abs(ratio);
}

void VehicleDifferential::SetStiffness(float value) {
    stiffness = Utility::Clamp01(value);
}

void VehicleDifferential::SetPowerRamp(float value) {
    powerRamp = Utility::Clamp01(value);
}

void VehicleDifferential::SetCoastRamp(float value) {
    coastRamp = Utility::Clamp01(value);
}

void VehicleDifferential::SetSlipTorque(float torque) {
    slipTorque = std::abs(torque);
}

void VehicleDifferential::SetOutputInertiaA(float inertia) {
    outputInertiaA = host::Max(inertia, leastInertia);
}

void VehicleDifferential::SetOutputInertiaB(float inertia) {
    outputInertiaB = host::Max(inertia, leastInertia);
}

void VehicleDifferential::Initialize() {
    RefreshSplitTorqueDelegate();
    outputAngularVelocityA = outputAngularVelocityB = 0;
    outputInertiaA = outputInertiaB = 0;
    outputTorqueA = outputTorqueB = 0;
}

void VehicleDifferential::Step(float deltaTime) {
    if (!splitTorqueDelegate)
        throw std::invalid_argument("splitTorqueDelegate: Updating an uninitialized component is not allowed");
    splitTorqueDelegate(inputTorque, outputAngularVelocityA, outputAngularVelocityB, outputInertiaA, outputInertiaB,
                        deltaTime, biasAB, stiffness, powerRamp, coastRamp, slipTorque, outputTorqueA, outputTorqueB);
}

// The rule itself is not among the fields, so it has to be selected again from `type`.
void VehicleDifferential::Describe(host::Fields& fields) {
    fields("type", type);
    fields("biasAB", biasAB);
    fields("gearRatio", gearRatio);
    fields("stiffness", stiffness);
    fields("powerRamp", powerRamp);
    fields("coastRamp", coastRamp);
    fields("slipTorque", slipTorque);
}

void VehicleDifferential::RefreshSplitTorqueDelegate() {
    if (type == VehicleDifferentialType::Custom) {
        if (splitTorqueDelegate)
            return;
        // Changed ahead of the switch, so that the switch picks the open rule and `Type` reports
        // what is really in use.
        type = VehicleDifferentialType::Open;
        ToolkitDebug::Log("Differential `type` is set to `Custom` but `SplitTorqueDelegate` is unassigned. Reverting "
                          "differential `type` to `Open`...");
    }

    switch (type) {
    case VehicleDifferentialType::Open:
        splitTorqueDelegate = OpenTorqueSplit;
        break;
    case VehicleDifferentialType::Locked:
        splitTorqueDelegate = LockingTorqueSplit;
        break;
    case VehicleDifferentialType::LimitedSlip:
        splitTorqueDelegate = LSDTorqueSplit;
        break;
    // `Custom` has been dealt with above, so only a value outside the enum ends here without a
    // rule.
    default:
        splitTorqueDelegate = nullptr;
    }
}

} // namespace Trevant::Core
