#pragma once

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/physics/chassis/WingModule.h"

#include "utilities/Enums.h"

#include <optional>
#include <vector>

namespace Trevant::Base {
class VehicleFollowerPivot;
}

namespace Trevant::Core {

class Vehicle;

enum class VehicleEngineChassisTorque { Off, Auto, AlwaysOn };
HOST_ENUM(VehicleEngineChassisTorque, Off, Auto, AlwaysOn)

/// A vehicle's body: where the engine sits, the exhaust that shakes with it, and the wings. Lives on a child of the
/// vehicle, which restarts it. On a trailer, whatever concerns an engine reads as nothing and cannot be set.
class VehicleChassis final : public ToolkitBehaviour {
public:
    using WingModule = Core::WingModule;
    using PivotList = std::vector<host::Ref<Base::VehicleFollowerPivot>>;

    static constexpr int executionOrder = -70;

    void Restart();
    /// Puts the wings and the exhaust back to rest.
    void Initialize();

    const host::Ref<Vehicle>& VehicleInstance();

    Base::EnginePosition EnginePosition() const { return isTrailer ? Base::EnginePosition::Front : enginePosition; }
    /// A new position also resets the offset.
    void SetEnginePosition(Base::EnginePosition value);
    float EnginePositionOffset() const { return isTrailer ? 0 : enginePositionOffset; }
    void SetEnginePositionOffset(float value);
    /// In the chassis' space.
    host::Vector3 EngineCenterPosition();
    void RecalculateEnginePosition();
    float EngineChassisTorqueMultiplier() const { return engineChassisTorqueMultiplier; }
    void SetEngineChassisTorqueMultiplier(float value);

    host::Ref<host::Transform> ExhaustModel() const { return isTrailer ? nullptr : exhaustModel; }
    /// Ignores a model that is not under the chassis.
    void SetExhaustModel(host::Ref<host::Transform> value);
    host::Vector3 ExhaustShakeIntensity() const { return isTrailer ? host::Vector3::zero : exhaustShakeIntensity; }
    void SetExhaustShakeIntensity(const host::Vector3& value);

    /// The camera pivots under the body, gathered on first use. Null on a trailer.
    const PivotList* FollowerPivots();
    const PivotList* CameraPivots() { return FollowerPivots(); }
    /// Gathers them anew, and in a scene moves them under one child.
    void RefreshFollowerPivots();

    // The sums of the last physics step.
    float CurrentWingsDownforce() const { return currentWingsDownforce; }
    void SetCurrentWingsDownforce(float value) { currentWingsDownforce = value; }
    float CurrentWingsDrag() const { return currentWingsDrag; }
    void SetCurrentWingsDrag(float value) { currentWingsDrag = value; }

    /// Lets the `ignoredColliders` pass through every mapped ground, or stops them again.
    void IgnoreColliders(bool ignore);
    void IgnoreCollider(const host::Ref<host::Collider>& collider, bool ignore);

    /// Marks the engine's centre.
    void DrawGizmosSelected();

    void Describe(host::Fields& fields) override;

    VehicleEngineChassisTorque engineChassisTorque = VehicleEngineChassisTorque::Auto; // whether revving rocks the body
    std::vector<WingModule> wings;
    std::vector<host::Ref<host::Collider>> ignoredColliders; // low parts that must not catch on the ground
    Utility::Precision exhaustShakingPrecision{};            // Simple: one intensity for all three axes

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void RecordWings();
    void ApplyWingForces();
    void ShakeExhaust();

    Base::EnginePosition enginePosition = Base::EnginePosition::Front;
    host::Ref<host::Transform> exhaustModel;
    std::optional<PivotList> followerPivots;
    host::Vector3 exhaustShakeIntensity = host::Vector3::one; // factor along each axis
    float engineChassisTorqueMultiplier = 1;                  // factor of the engine's reaction torque
    float enginePositionOffset = 0;                           // 0 at the end of the body to 1 at its centre

    host::Ref<Vehicle> vehicle;
    bool isTrailer = false; // as of the last restart
    host::Vector3 engineCenterPosition;
    host::Vector3 exhaustRestPosition;
    std::vector<host::Vector3> wingCenters; // in the chassis' space
    float currentWingsDownforce = 0;
    float currentWingsDrag = 0;
};

} // namespace Trevant::Core
