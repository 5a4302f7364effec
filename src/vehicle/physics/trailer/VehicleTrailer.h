#pragma once

#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BrakeModule.h"
#include "vehicle/physics/trailer/JointModule.h"
#include "vehicle/physics/trailer/TrailerModules.h"

namespace host {
class ConfigurableJoint;
}

namespace Trevant::Base {

/// A vehicle without engine, gearbox, steering or driver. It hitches itself to a free link that comes near its
/// coupling, lifts its stands while it is towed, and lowers them before it lets go. Lives on the trailer's root object.
///
/// It restarts as any vehicle does, but has a frame and a physics step of its own.
class VehicleTrailer final : public Core::Vehicle {
public:
    using JointModule = Base::JointModule;
    using BehaviourModule = TrailerBehaviourModule;
    using FollowerModifierModule = Base::FollowerModifierModule;
    using FollowerModifierAccess = Base::FollowerModifierAccess;
    using ComponentsModule = TrailerComponentsModule;

    static constexpr int executionOrder = -20;

    VehicleTrailer() : Vehicle(AsTrailer{}) {}

    /// The trailer's own share of a restart, which `Vehicle::Restart` runs.
    void Restart();
    void Initialize();

    JointModule& Joint() { return joint; }
    BehaviourModule& Behaviour() { return trailerBehaviour; }
    FollowerModifierModule& FollowerModifier() { return followerModifier; }
    /// Null while `useBrakes` is off.
    BrakeModule* Brakes() { return useBrakes ? &trailerBrakes : nullptr; }

    /// While editing, reading takes the stands' present pose as the idle one.
    host::Ref<host::Transform> Stands();
    /// Ignores stands that do not lie under the chassis.
    void SetStands(host::Ref<host::Transform> value);

    // Without stands these read as zero, and cannot be written.
    host::Vector3 StandsIdleLocalPosition();
    void SetStandsIdleLocalPosition(const host::Vector3& position);
    host::Quaternion StandsIdleLocalRotation();
    void SetStandsIdleLocalRotation(const host::Quaternion& rotation);
    /// The idle position, when none was given.
    host::Vector3 StandsLiftedLocalPosition();
    void SetStandsLiftedLocalPosition(const host::Vector3& position);
    host::Quaternion StandsLiftedLocalRotation();
    void SetStandsLiftedLocalRotation(const host::Quaternion& rotation);
    float StandsLiftTime();
    void SetStandsLiftTime(float seconds);

    /// Lowers the stands, and then lets go of the hitch.
    void UnlinkTrailer() { StartRoutine(StartUnlinkingTrailer()); }
    host::Routine StartUnlinkingTrailer();
    host::Ref<host::ConfigurableJoint> AddOrGetLinkJoint(host::Ref<VehicleTrailerLink> link);
    void RemoveLinkJoint();

    void Describe(host::Fields& fields) override;
    void DrawGizmosSelected() override;

    bool LiftStands = false; // which way the stands are to go
    bool useBrakes = false;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    void StandsLift();
    bool StandsSlide();
    bool StandsSwing();
    void Torque();

    void Linking();
    void EaseAnchor();
    void ForgetLink();
    host::Ref<VehicleTrailerLink> SearchForLink();
    host::Ref<VehicleTrailerLink> SearchPass(bool& addedDetector);
    void LinkTo(VehicleTrailerLink& link);
    void AdoptStability(Vehicle& tow);
    host::Vector3 CouplingPoint() const;

    host::Ref<host::Transform> stands;
    host::Quaternion standsIdleLocalRotation;
    host::Quaternion standsLiftedLocalRotation;
    host::Vector3 standsIdleLocalPosition;
    host::Vector3 standsLiftedLocalPosition;
    float standsLiftTime = 2; // either way, s
    JointModule joint;
    BehaviourModule trailerBehaviour;
    BrakeModule trailerBrakes;
    FollowerModifierModule followerModifier;

    host::Ref<host::ConfigurableJoint> linkJoint;
    host::Ref<VehicleTrailerLink> linkJustBroke; // blocks the search until the two have moved apart
    float standsLiftPositionFactor = 0;          // 0 down to 1 lifted
    float standsLiftRotationFactor = 0;          // likewise
};

} // namespace Trevant::Base
