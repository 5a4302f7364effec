#pragma once

#include "vehicle/physics/chassis/WingBehaviourModule.h"

namespace host {
class Transform;
}

namespace Trevant::Core {

/// The conditions that move a wing, as flags. With none it is fixed.
enum class VehicleChassisWingBehaviour { None = 0, Speed = 1, Brake = 2, Deceleration = 4, Steer = 8 };
HOST_FLAGS(VehicleChassisWingBehaviour)

/// One wing of a body, fixed or moving. Lives in its chassis' list. Where several conditions hold, braking comes
/// first, then steering, speed and deceleration.
class WingModule {
public:
    using BehaviourModule = WingBehaviourModule;

    WingModule() = default;
    WingModule(host::Ref<VehicleChassis> chassis, int index);

    /// Whether the wing's object lies under the chassis, and still has the parent that its poses refer to.
    bool IsValid() const;
    bool IsFixedWing() const { return behaviour == VehicleChassisWingBehaviour::None; }
    bool IsSpeedWing() const { return Has(VehicleChassisWingBehaviour::Speed); }
    bool IsBrakeWing() const { return Has(VehicleChassisWingBehaviour::Brake); }
    bool IsDecelWing() const { return Has(VehicleChassisWingBehaviour::Deceleration); }
    bool IsSteerWing() const { return Has(VehicleChassisWingBehaviour::Steer); }

    bool IsSpeedActive() const { return ActiveCondition() == VehicleChassisWingBehaviour::Speed; }
    bool IsBrakeActive() const { return ActiveCondition() == VehicleChassisWingBehaviour::Brake; }
    bool IsSteerActive() const { return ActiveCondition() == VehicleChassisWingBehaviour::Steer; }
    bool IsDecelActive() const { return ActiveCondition() == VehicleChassisWingBehaviour::Deceleration; }
    bool IsActive() const { return ActiveCondition() != VehicleChassisWingBehaviour::None; }

    /// Null for a fixed wing.
    BehaviourModule* GetDefaultBehaviour();
    /// The active one, or else the last: a wing returns to rest the way that it went out.
    BehaviourModule* GetCurrentBehaviour();

    // In proportion to how far the wing has travelled.
    float CurrentDownforce();
    float CurrentDrag();

    // The resting pose; zero while the wing is not valid.
    host::Vector3 StartPosition() const { return IsValid() ? startPosition : host::Vector3::zero; }
    void SetStartPosition(const host::Vector3& value) { startPosition = value; }
    host::Vector3 StartRotation() const { return IsValid() ? startRotation : host::Vector3::zero; }
    void SetStartRotation(const host::Vector3& degrees) { startRotation = degrees; }

    /// Binds the wing to a chassis, and carries its target poses over if its object has a new parent.
    void UpdateParent(host::Ref<VehicleChassis> owner);
    void UpdateBehaviourParent(BehaviourModule& module, const host::Transform& newParent);

    /// Moves a valid, moving wing one frame towards its target pose.
    void Move(float deltaTime);

    void Describe(host::Fields& fields);

    bool editorFoldout = false;
    host::Ref<host::Transform> transform;
    VehicleChassisWingBehaviour behaviour = VehicleChassisWingBehaviour::None;
    float fixedDownforce = 100; // N
    float fixedDrag = 100;      // 1/s
    BehaviourModule speed;
    BehaviourModule brake;
    BehaviourModule steer;
    BehaviourModule decel;

private:
    bool Has(VehicleChassisWingBehaviour flag) const { return host::HasFlags(behaviour, flag); }
    VehicleChassisWingBehaviour DefaultCondition() const;
    VehicleChassisWingBehaviour ActiveCondition() const;
    BehaviourModule* ModuleOf(VehicleChassisWingBehaviour condition);
    void FillWingIndex(BehaviourModule& module) const;
    float Travelled(float (BehaviourModule::*fullValue)(float) const);

    host::Ref<VehicleChassis> chassis;
    host::Ref<host::Transform> parent; // the space of the target poses
    VehicleChassisWingBehaviour lastBehaviour = VehicleChassisWingBehaviour::None;
    host::Vector3 startPosition;
    host::Vector3 startRotation;
};

} // namespace Trevant::Core
