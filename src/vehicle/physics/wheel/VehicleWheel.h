#pragma once

#include "vehicle/catalogue/WheelColliderFrictionCurve.h"
#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/physics/wheel/SuspensionModule.h"
#include "vehicle/physics/wheel/WheelModule.h"
#include "vehicle/zones/ZoneList.h"

#include "host/physics/WheelCollider.h"

#include <memory>
#include <string>

namespace host {
class Material;
}

namespace Trevant::Base {
class VehicleDamageZone;
class VehicleTireCompound;
class VehicleTrailer;
} // namespace Trevant::Base

namespace Trevant::VFX {
class SpinMaterialModule;
class VehicleWheelSpin;
} // namespace Trevant::VFX

namespace Trevant::Core {

class BrakeModule;
class GroundModule;
class Vehicle;
class VehicleGroundMapper;
class WheelVFXSheet;
class WheelSFXSheet;
struct WheelAccess;
struct WheelStatsAccess;

/// One wheel with its tire, brake and spring. In each physics step it hands its vehicle's torques and steer angle to a
/// wheel collider, with the grip that the compound, the ground and the tire's state allow; late in each frame it poses
/// the visible wheel. Lives on an object of its own at the wheel's resting centre, and is restarted by its vehicle.
class VehicleWheel final : public ToolkitBehaviour {
public:
    using Side = WheelSide;
    using DriveTrain = WheelDriveTrain;
    using EditorFoldout = WheelEditorFoldout;
    using WheelModule = Core::WheelModule;
    using SuspensionModule = Core::SuspensionModule;
    using SFXSheet = WheelSFXSheet;
    using WheelAccess = Core::WheelAccess;
    using WheelStatsAccess = Core::WheelStatsAccess;
    using VFXSheet = WheelVFXSheet;
    using FrictionCurve = Base::WheelColliderFrictionCurve;

    static constexpr int executionOrder = -40;

    /// Throws when the wheel lies under no vehicle, or is not in its vehicle's list.
    void Restart();
    void Initialize();
    /// Holds the wheel on full brake until the driver next gives throttle.
    void ResetWheel();

    // Where the wheel belongs. Each is empty while there is no vehicle, or no entry for this wheel.
    const host::Ref<Vehicle>& VehicleInstance();
    host::Ref<Base::VehicleTrailer> TrailerInstance();
    int ModuleIndex();
    WheelModule* Module();
    void SetModule(std::shared_ptr<WheelModule> value);
    SuspensionModule* Suspension();
    const host::Ref<host::WheelCollider>& Collider() const { return collider; }
    /// The blur on the brake disc, if it has one.
    host::Ref<VFX::VehicleWheelSpin> BrakeDiscSpinModule();

    /// The compound is remembered by name, so it is found again when the catalogue is reordered.
    Base::VehicleTireCompound* TireCompound();
    int TireCompoundIndex();
    void SetTireCompoundIndex(int index);

    // The tire's size. What has not been set is measured from the model on first use.
    float Radius();
    float RimRadius();
    int Diameter();
    void SetDiameter(int inches);
    float Width();
    void SetWidth(float metres);
    float Height();
    void SetHeight(float metres);
    int Aspect();
    void SetAspect(int percent);
    void RefreshWidth();
    void RefreshTireThickness();
    float Inertia() const { return mass * 0.5f * (currentRadius * currentRadius); }

    /// From 1 when new to 0, where the wheel runs on its rim.
    float TireHealth() const { return tireHealth; }
    void SetTireHealth(float value);
    void DamageWheel() { SetTireHealth(0); }
    void RepairWheel() { SetTireHealth(1); }
    // The zones that the vehicle is in. Each acts while this tire touches the ground inside it.
    void AddDamageZone(const host::Ref<Base::VehicleDamageZone>& zone) { damageZones.Add(zone); }
    void RemoveDamageZone(const host::Ref<Base::VehicleDamageZone>& zone) { damageZones.Remove(zone); }

    // Grip. A factor counts once, when the friction curves are next built.
    void MultiplyForwardFrictionStiffness(float factor) { forwardFrictionStiffnessMultiplier *= std::abs(factor); }
    void MultiplySidewaysFrictionStiffness(float factor) { sidewaysFrictionStiffnessMultiplier *= std::abs(factor); }
    const FrictionCurve& CurrentWheelColliderForwardFriction() const { return forwardFriction; }
    const FrictionCurve& CurrentWheelColliderSidewaysFriction() const { return sidewaysFriction; }
    float CurrentWheelColliderForwardFrictionStiffness() const;
    float CurrentWheelColliderSidewaysFrictionStiffness() const;
    float ForwardFrictionStiffness() const { return CurrentWheelColliderForwardFrictionStiffness(); }
    float SidewaysFrictionStiffness() const { return CurrentWheelColliderSidewaysFrictionStiffness(); }

    /// Asks the collider, and refreshes `IsGrounded`. All zero in the air.
    host::WheelHit GetWheelHit();
    const host::WheelHit& HitInfo() const { return hitInfo; }
    void SetHitInfo(const host::WheelHit& hit) { hitInfo = hit; }
    const host::WheelHit& LateHitInfo() const { return lateHitInfo; }
    bool IsGrounded() const { return isGrounded; }
    bool IsOffRoading() const { return isOffRoading; }
    const host::Ref<VehicleGroundMapper>& GroundMapper() const { return groundMapper; }
    const host::Ref<host::Collider>& GroundCollider() const { return groundCollider; }
    /// -1 in the air, and on a surface that cannot be mapped.
    int CurrentGroundIndex() const { return currentGroundIndex; }
    int ClampedCurrentGroundIndex() const { return currentGroundIndex < 0 ? 0 : currentGroundIndex; }
    int ClampedCurrentGroundMapIndex() const { return groundMapIndex; }

    // Motion, as of the last step.
    const host::Vector3& LocalVelocity() const { return localVelocity; }
    const host::Vector3& LateLocalVelocity() const { return lateLocalVelocity; }
    const host::Vector3& RelativeVelocity() const { return relativeVelocity; }
    float CurrentRadius() const { return currentRadius; }
    float RPM() const { return rpm; }
    float AngularVelocity() const { return angularVelocity; }
    float Speed() const { return speed; }
    float CurrentSteerAngle() const { return currentSteerAngle; }
    float CurrentFakeSteerAngle() const { return currentFakeSteerAngle; }
    float CamberAngle() const { return camberAngle; }
    float CasterAngle() const { return casterAngle; }
    float ToeAngle() const { return toeAngle; }

    /// The larger of the two slips.
    float TotalSlip() const { return totalSlip; }
    /// How far that lies past the extremum: 0 while the tire grips, 1 in a full slide.
    float TotalSlipFactor() const { return totalSlipFactor; }
    float AverageExtremumSlip() const { return averageExtremumSlip; }

    float TireTemperature() const { return tireTemperature; }
    float RimTemperature() const { return rimTemperature; }
    float BrakeTemperature() const { return brakeTemperature; }
    /// From 0 at the brake's heat threshold to 1 a whole unit above it.
    float BrakeTorqueLoss() const { return brakeTorqueLoss; }

    // Where the visible wheel was put in this frame, before camber.
    const host::Vector3& PosePosition() const { return position; }
    const host::Quaternion& PoseRotation() const { return rotation; }
    /// Poses the visible wheel while the game is not running.
    void RefreshRenderers();
    const std::string& GetRimMaterialEmissionColorPropertyName();
    void RefreshRimMaterialEmissionColorPropertyName() { rimMaterialEmissionColorPropertyName.clear(); }
    /// Outlines the tire, the rim and the suspension.
    void DrawGizmosSelected();

    void Describe(host::Fields& fields) override;

    std::shared_ptr<SFXSheet> sfx; // there whenever the wheel is awake

    float mass = 40;         // kg
    float tireThickness = 3; // the radius that a tire loses as it wears out, cm

    // Written by the vehicle before the wheel's step.
    float motorTorque = 0; // N·m
    float brakeTorque = 0; // N·m
    float steerAngle = 0;  // degrees

    // The vehicle's own, carried from one step to the next.
    float antiLockRelease = 0; // share of the brake torque that the anti-lock brakes hold back
    float tractionCut = 0;     // share of the drive that the traction control holds back for a lasting spin

    std::shared_ptr<VFXSheet> vfx; // there whenever the wheel is awake

private:
    friend WheelModule;
    friend WheelAccess;

    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Like `Module`, but throws when there is none.
    WheelModule& Entry();
    /// Null on a trailer without brakes.
    BrakeModule* Brakes();
    /// -1 on the left, 0 in the middle and 1 on the right.
    float WheelPosition() { return static_cast<float>(Entry().side); }

    void CreateCollider();
    void FitParts(WheelModule& module);

    void Calculations();
    void TakeSteerAngle();
    void MeasureMotion();
    host::Vector3 ContactVelocity(const host::WheelHit& hit) const;
    void RefreshGround(const host::Transform& probe);
    void FindGroundMapper(host::Collider& touched);
    void SampleTerrain(const host::Vector3& point);
    float Wetness() const;
    void BuildFrictionCurves();
    void SyncSuspension();
    void Handling(int groundIndex);
    float WornRadius();
    void WearTire(const GroundModule& ground);
    void Blast();
    void HeatTire(const GroundModule& ground);
    void DamageTrigger(const host::Ref<Base::VehicleDamageZone>& zone);
    void Donuts();

    void Torque();
    void GearLimiter();
    void Angles();

    void LateCalculations();
    void Renderers();
    void Pose(host::Transform& part, const host::Quaternion& partRotation, float yaw);
    void HeatBrake();
    void GlowBrakeDisc();
    void HeatRim(const WheelModule& module);

    // Stored. A size of 0 is measured or derived when it is first needed.
    float radius = 0;           // m
    float width = 0;            // m
    int aspect = 0;             // sidewall height as a percentage of the width
    float height = 0;           // of the sidewall, m
    int diameter = 0;           // of the rim, inches
    int tireCompoundIndex = -1; // in the settings' compounds; -1 for none
    std::string tireCompoundName;
    int moduleIndex = -1; // in the vehicle's wheels

    host::Ref<Vehicle> vehicle;
    host::Ref<host::WheelCollider> collider;
    float sideOffset = 0; // as applied to the collider, m
    bool hasResetWheel = false;

    host::WheelHit hitInfo;
    host::WheelHit lateHitInfo;
    host::Ref<VehicleGroundMapper> groundMapper;
    host::Ref<host::Collider> groundCollider;
    int currentGroundIndex = -1;
    int groundMapIndex = 0; // the mapper's slot under the wheel
    bool isGrounded = false;
    bool isOffRoading = false;

    host::Vector3 localVelocity;     // of the body at the contact point, in the wheel's frame, m/s
    host::Vector3 lateLocalVelocity; // the same for the frame's hit
    host::Vector3 relativeVelocity;  // of the body as a whole, in the wheel's frame, m/s
    float currentRadius = 0;         // m
    float rpm = 0;
    float angularVelocity = 0;       // rad/s
    float speed = 0;                 // of the tread, km/h
    float currentSteerAngle = 0;     // degrees, as are the four below
    float currentFakeSteerAngle = 0; // what the model shows when counter-steering is for show
    float camberAngle = 0;
    float casterAngle = 0;
    float toeAngle = 0;

    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;
    float forwardFrictionStiffnessMultiplier = 1;
    float sidewaysFrictionStiffnessMultiplier = 1;
    float sqrRelativeVelocity = 0; // lingering measure of sliding and wheelspin, which softens the curves
    float averageExtremumSlip = 0;
    float totalSlip = 0;
    float totalSlipFactor = 0;
    float donutIntensity = 0;
    float donutDirection = 0;

    Base::ZoneList<Base::VehicleDamageZone> damageZones;
    float tireHealth = 0;
    float tireTemperature = 0;  // 0 to 1
    float rimTemperature = 0;   // 0 to 1
    float brakeTemperature = 0; // on the scale of the brake's heat threshold
    float brakeTorqueLoss = 0;

    host::Vector3 position;         // of the model in this frame
    host::Quaternion rotation;      // likewise
    float wheelRotationFromRPM = 0; // degrees
    host::Ref<host::Material> brakeDiscMaterial;
    std::shared_ptr<VFX::SpinMaterialModule> brakeDiscSpinMaterial;
    host::Ref<host::Material> rimEdgeMaterial;
    std::string rimMaterialEmissionColorPropertyName;
};

} // namespace Trevant::Core
