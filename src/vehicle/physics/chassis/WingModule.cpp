/*
 * Drives a wing from its resting pose towards the target of the condition in force, and scales its
 * downforce and drag by the way covered. Movement and forces both go through
 * `GetCurrentBehaviour`, which keeps the last condition in `lastBehaviour`, so a released wing
 * still has a module to time its return. `UpdateParent` binds the wing to its chassis and parent;
 * `IsValid` fails while either is unknown.
 */
#include "vehicle/physics/chassis/WingModule.h"

#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

#include <algorithm>

namespace Trevant::Core {

using Condition = VehicleChassisWingBehaviour;

namespace {

constexpr float coastingThrottle = 0.05f; // below this the driver has lifted off

} // namespace

WingModule::WingModule(host::Ref<VehicleChassis> chassis, int index)
    : speed(chassis, index), brake(chassis, index), steer(chassis, index), decel(chassis, index), chassis(chassis) {}

// The target poses are relative to `parent`, so a wing hung elsewhere counts as invalid until
// `UpdateParent` has run. The chassis' own transform is excluded because moving it would move the
// whole body.
bool WingModule::IsValid() const {
    return transform && parent && chassis && transform->Parent() == parent && transform != &chassis->Transform() &&
           transform->LiesUnder(chassis->Transform());
}

WingModule::BehaviourModule* WingModule::GetDefaultBehaviour() {
    for (BehaviourModule* module : {&brake, &steer, &speed, &decel})
        FillWingIndex(*module);
    return ModuleOf(DefaultCondition());
}

WingModule::BehaviourModule* WingModule::GetCurrentBehaviour() {
    // Without its index a steering module would choose its pose by speed instead of by steering.
    for (BehaviourModule* module : {&brake, &steer, &speed, &decel})
        FillWingIndex(*module);

    if (IsFixedWing() || lastBehaviour == Condition::None)
        lastBehaviour = DefaultCondition();
    else if (const Condition active = ActiveCondition(); active != Condition::None)
        lastBehaviour = active;

    BehaviourModule* module = ModuleOf(lastBehaviour);
    if (module && !module->chassis)
        module->chassis = chassis;
    return module;
}

// Validity comes first because `Travelled` uses the transform and the chassis unchecked.
float WingModule::CurrentDownforce() {
    return !IsValid() ? 0 : IsFixedWing() ? fixedDownforce : Travelled(&BehaviourModule::Downforce);
}

float WingModule::CurrentDrag() {
    return !IsValid() ? 0 : IsFixedWing() ? fixedDrag : Travelled(&BehaviourModule::Drag);
}

void WingModule::UpdateParent(host::Ref<VehicleChassis> owner) {
    if (!transform)
        return;
    chassis = owner;
    const host::Ref<host::Transform> newParent = transform->Parent();
    if (!newParent || newParent == parent)
        return;
    for (BehaviourModule* module : {&brake, &steer, &speed, &decel})
        UpdateBehaviourParent(*module, *newParent);
    // Replaced last, since converting each of the four modules starts from the old parent.
    parent = newParent;
}

void WingModule::UpdateBehaviourParent(BehaviourModule& module, const host::Transform& newParent) {
    module.chassis = chassis;
    FillWingIndex(module);
    // On the first binding there is no old space to convert from, so the poses are taken as they
    // stand.
    if (!parent)
        return;
    // Going through world space keeps the target in place: with unrotated, unscaled parents at x =
    // 2 and then x = 5, a pose at x = 1 stands at 3 in the world and becomes -2.
    if (module.localPosition != host::Vector3::zero)
        module.localPosition = newParent.InverseTransformPoint(parent->TransformPoint(module.localPosition));
    if (module.localRotation != host::Vector3::zero)
        module.localRotation = newParent.InverseTransformVector(parent->TransformVector(module.localRotation));
}

void WingModule::Move(float deltaTime) {
    const BehaviourModule* module = GetCurrentBehaviour();
    if (!module)
        return;
    const float currentSpeed = chassis->VehicleInstance()->Stats().currentSpeed;
    const bool isActive = IsActive();
    const host::Vector3 position = isActive ? module->LocalPosition(currentSpeed) : startPosition;
    const auto rotation = host::Quaternion::Euler(isActive ? module->LocalRotation(currentSpeed) : startRotation);

    // Either way the wing covers a share of what remains; the two differ in how they read the time.
    const float time = module->InterpolationTime(currentSpeed);
    const bool isLogarithmic = module->interpolation == BehaviourModule::Interpolation::Logarithmic;
    // For a frame of 0.02 s and a time of 0.5, the logarithmic share is 0.01 and the linear one
    // 0.04. A linear time of 0 jumps straight to the pose.
    const float share = isLogarithmic ? time * deltaTime : time > 0 ? deltaTime / time : 1;
    transform->SetLocalPositionAndRotation(host::Lerp(transform->LocalPosition(), position, share),
                                           host::Slerp(transform->LocalRotation(), rotation, share));
}

void WingModule::Describe(host::Fields& fields) {
    fields("editorFoldout", editorFoldout);
    fields("transform", transform);
    fields("behaviour", behaviour);
    fields("fixedDownforce", fixedDownforce);
    fields("fixedDrag", fixedDrag);
    fields("speed", speed);
    fields("brake", brake);
    fields("steer", steer);
    fields("decel", decel);
    fields("chassis", chassis);
    fields("parent", parent);
    fields("startPosition", startPosition);
    fields("startRotation", startRotation);
}

// Ranks the conditions as `ActiveCondition` does, but looks at the flags alone, not at what the
// vehicle is doing.
Condition WingModule::DefaultCondition() const {
    for (const Condition condition : {Condition::Brake, Condition::Steer, Condition::Speed, Condition::Deceleration}) {
        if (Has(condition))
            return condition;
    }
    return Condition::None;
}

Condition WingModule::ActiveCondition() const {
    if (IsFixedWing())
        return Condition::None;
    Vehicle& vehicle = *chassis->VehicleInstance();
    const InputsAccess& inputs = vehicle.Inputs();
    const StatsAccess& stats = vehicle.Stats();
    const auto isFastEnough = [&](const BehaviourModule& module) {
        return stats.currentSpeed >= module.speedRange.min;
    };

    // Rounding hides slight pedal noise: with a threshold of 0, a brake of 0.004 counts as 0 and
    // leaves the wing inactive.
    if (IsBrakeWing() && isFastEnough(brake) && Utility::Round(inputs.Brake, 2) > brake.activationThreshold)
        return Condition::Brake;
    if (IsSteerWing() && isFastEnough(steer) &&
        std::abs(Utility::Round(stats.steerAngle, 2)) > steer.activationThreshold)
        return Condition::Steer;
    // Needs no input besides speed, so from its minimum up it hides deceleration on a wing that
    // has both flags.
    if (IsSpeedWing() && isFastEnough(speed))
        return Condition::Speed;
    if (IsDecelWing() && isFastEnough(decel) && inputs.RawFuel < coastingThrottle)
        return Condition::Deceleration;
    return Condition::None;
}

WingModule::BehaviourModule* WingModule::ModuleOf(Condition condition) {
    switch (condition) {
    case Condition::Brake:
        return &brake;
    case Condition::Steer:
        return &steer;
    case Condition::Speed:
        return &speed;
    case Condition::Deceleration:
        return &decel;
    default:
        return nullptr;
    }
}

// Finds the wing by address, so one outside its chassis' list gets no index. An index once set is
// kept, so code that reorders the list must renew it.
void WingModule::FillWingIndex(BehaviourModule& module) const {
    if (module.wingIndex >= 0 || !chassis)
        return;
    const std::vector<WingModule>& wings = chassis->wings;
    const auto found = std::ranges::find_if(wings, [this](const WingModule& wing) { return &wing == this; });
    if (found != wings.end())
        module.wingIndex = static_cast<int>(found - wings.begin());
}

float WingModule::Travelled(float (BehaviourModule::*fullValue)(float) const) {
    const BehaviourModule* module = GetCurrentBehaviour();
    if (!module)
        return 0;
    const float currentSpeed = chassis->VehicleInstance()->Stats().currentSpeed;
    // The share of the way from rest to target: halfway out, a full value of 100 yields 50. After
    // release the last module still applies, so the force fades as the wing returns.
    const float travel =
        Utility::InverseLerp(startPosition, module->LocalPosition(currentSpeed), transform->LocalPosition());
    return (module->*fullValue)(currentSpeed)*travel;
}

} // namespace Trevant::Core
