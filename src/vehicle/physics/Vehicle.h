#pragma once

#include "vehicle/ai/VehicleAIBehaviour.h"
#include "vehicle/catalogue/VehicleEngineAccess.h"
#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/core/settings/SettingsEditorFoldout.h"
#include "vehicle/physics/ProblemsAccess.h"
#include "vehicle/physics/WheelGroups.h"
#include "vehicle/physics/records/BehaviourAccess.h"
#include "vehicle/physics/records/InputsAccess.h"
#include "vehicle/physics/records/StatsAccess.h"
#include "vehicle/physics/records/TransmissionAccess.h"
#include "vehicle/zones/ZoneList.h"

#include "utilities/MultiAxisIntervals.h"

#include "host/math/Bounds.h"
#include "host/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class HingeJoint;
class MeshRenderer;
class RigidBody;
} // namespace host

namespace Trevant::Base {
class VehicleCharger;
class VehicleEngine;
class VehicleExhaust;
class VehicleLight;
class VehicleTrailer;
class VehicleTrailerLink;
class VehicleWeatherZone;
} // namespace Trevant::Base

namespace Trevant::VFX {
class VehicleWheelSpin;
}

namespace Trevant::Core {

class AudioMixersModule;
class BehaviourModule;
class BrakeModule;
class SFXSheet;
class DriverIKModule;
class InteriorModule;
class StabilityModule;
class SteeringModule;
class SuspensionModule;
class TransmissionModule;
class VehicleChassis;
class VehicleVFXSheet;
class VehicleWheel;
struct GroundAccess;
struct StabilityAccess;
struct SteeringAccess;
struct WheelAccess;
struct WheelStatsAccess;

/// One simulated car or heavy truck, and the base of a trailer. Lives on the vehicle's root object.
///
/// It restarts when it is created or enabled, and is inert until a restart has passed the setup checks. From then on
/// it reads the driver and works the gearbox once a frame, and in each physics step writes the steer angle, motor
/// torque and brake torque that its wheels apply later in the same step.
///
/// The class is spread over several sources, one for each heading of its private steps.
class Vehicle : public ToolkitBehaviour {
public:
    using Train = Core::Train;
    using VehicleType = Core::VehicleType;
    using CarClass = Core::CarClass;
    using HeavyTruckClass = Core::HeavyTruckClass;
    using Aspiration = Core::Aspiration;
    using BehaviourModule = Core::BehaviourModule;
    using BrakeModule = Core::BrakeModule;
    using TransmissionModule = Core::TransmissionModule;
    using SteeringModule = Core::SteeringModule;
    using StabilityModule = Core::StabilityModule;
    using InteriorModule = Core::InteriorModule;
    using DriverIKModule = Core::DriverIKModule;
    using LightList = std::vector<std::shared_ptr<Base::VehicleLight>>;
    using InputsAccess = Core::InputsAccess;
    using StatsAccess = Core::StatsAccess;
    using ProblemsAccess = Core::ProblemsAccess;
    using BehaviourAccess = Core::BehaviourAccess;
    using BrakeAccess = Core::BrakeAccess;
    using TransmissionAccess = Core::TransmissionAccess;
    using SteeringAccess = Core::SteeringAccess;
    using StabilityAccess = Core::StabilityAccess;
    using AudioMixersModule = Core::AudioMixersModule;
    using SFXSheet = Core::SFXSheet;
    using VFXSheet = VehicleVFXSheet;

    static constexpr int executionOrder = -50;
    // Forward gears count from 0.
    static constexpr int reverseGear = -2;
    static constexpr int neutralGear = -1;

    Vehicle();
    ~Vehicle() override;

    // Setting up.

    /// Rebuilds the run-time state of the vehicle and of everything on it.
    void Restart();
    /// Whether a restart may go on. Creates the scene's registry, for the next attempt, when there is none.
    bool TryRestart();
    /// Rebuilds the vehicle's own run-time state only.
    void RestartAlone();
    void Initialize();
    /// Also gives the body its mass and drag, and stops it.
    host::Ref<host::RigidBody> GetOrCreateRigidbody();
    void RefreshLayersAndTags();
    /// Makes sure that a vehicle with pivots for its driver has the group "IKPivots" under its chassis.
    void RefreshIKPivots();
    void RefillFuelTank();
    ProblemsAccess Problems();

    // Parts and modules. A module is made on first use, and is null where a trailer has none.

    host::Ref<host::RigidBody> Rigidbody() const { return rigidbody; }
    host::Ref<VehicleChassis> Chassis() const { return chassis; }
    /// Ignores a chassis that does not lie under the vehicle.
    void SetChassis(host::Ref<VehicleChassis> value);
    host::Ref<Base::VehicleTrailerLink> TrailerLink();
    /// The vehicle itself, when it is a trailer.
    host::Ref<Base::VehicleTrailer> TrailerInstance();
    /// Null on a trailer, which ignores the setter too.
    std::vector<Base::VehicleExhaust>* Exhausts() { return isTrailer ? nullptr : &exhausts; }
    void SetExhausts(std::vector<Base::VehicleExhaust> list);
    const LightList& Lights() const { return lights; }
    void SetLights(LightList list) { lights = std::move(list); }

    BehaviourModule* Behaviour();
    TransmissionModule* Transmission();
    SteeringModule* Steering();
    SuspensionModule* FrontSuspension();
    SuspensionModule* RearSuspension();
    AudioMixersModule* AudioMixers();
    StabilityModule* Stability();
    void SetStability(std::shared_ptr<StabilityModule> module);
    InteriorModule* Interior();
    DriverIKModule* DriverIK();
    Base::VehicleEngine* Engine();
    Base::VehicleCharger* Turbocharger();
    Base::VehicleCharger* Supercharger();

    // What it is, and how it is doing.

    bool IsTrailer() const { return isTrailer; }
    /// A trailer answers for the vehicle that tows it.
    bool IsElectric();
    /// Whether it is a template and no part of the scene.
    bool IsPrefab() const;
    /// A hitched trailer mirrors the vehicle that tows it.
    const InputsAccess& Inputs();
    const StatsAccess& Stats() const { return stats; }
    /// "R", "N" (during a change too), or the forward gear counted from 1.
    const std::string& CurrentGearToString() const { return currentGearToString; }
    float TopSpeed();

    // Size and weight.

    /// Of all renderers, unrotated, with the centre in the vehicle's space.
    const host::Bounds& Bounds();
    /// The same box, moved along with the vehicle.
    const host::Bounds& WorldBounds();
    /// Of the chassis' renderers, with the centre in the chassis' space.
    const host::Bounds& ChassisBounds();
    /// Where the chassis was when it was last measured.
    const host::Bounds& ChassisWorldBounds();
    void RefreshBounds();
    float ChassisWeight();
    float WheelsWeight() const;
    float AdditionalWeight();
    /// Derives the height of the centre of mass from the vehicle's shape.
    void RefreshWeightHeight();
    void RefreshWeightHeight(StabilityModule& module);
    void ResetWeightHeight() { RefreshWeightHeight(); }

    // Wheels.

    const WheelList& Wheels() const { return wheels; }
    void SetWheels(WheelList list);
    void RefreshWheels();
    /// While editing, shows the suspension's adjustments on the models.
    void RefreshWheelsRenderers();

    const WheelList& SteerWheels() { return Groups().steerWheels; }
    const WheelList& NonSteerWheels() { return Groups().nonSteerWheels; }
    const WheelList& MotorWheels() { return Groups().motorWheels; }
    const WheelList& MotorLeftWheels() { return Groups().motorLeftWheels; }
    const WheelList& MotorCenterWheels() { return Groups().motorCenterWheels; }
    const WheelList& MotorRightWheels() { return Groups().motorRightWheels; }
    const WheelList& NonMotorWheels() { return Groups().nonMotorWheels; }
    const WheelList& FrontWheels() { return Groups().frontWheels; }
    const WheelList& RearWheels() { return Groups().rearWheels; }
    const WheelList& LeftWheels() { return Groups().leftWheels; }
    const WheelList& CenterWheels() { return Groups().centerWheels; }
    const WheelList& RightWheels() { return Groups().rightWheels; }
    const WheelList& FrontLeftWheels() { return Groups().frontLeftWheels; }
    const WheelList& FrontCenterWheels() { return Groups().frontCenterWheels; }
    const WheelList& FrontRightWheels() { return Groups().frontRightWheels; }
    const WheelList& RearLeftWheels() { return Groups().rearLeftWheels; }
    const WheelList& RearCenterWheels() { return Groups().rearCenterWheels; }
    const WheelList& RearRightWheels() { return Groups().rearRightWheels; }
    const std::vector<host::Ref<VFX::VehicleWheelSpin>>& WheelSpins();
    Train Drivetrain();
    Train Steertrain();

    // As of the last refresh of the wheels.
    host::Vector3 WheelsLocalPosition() const { return groups.wheelsLocalPosition; }
    host::Vector3 FrontWheelsLocalPosition() const { return groups.frontWheelsLocalPosition; }
    host::Vector3 RearWheelsLocalPosition() const { return groups.rearWheelsLocalPosition; }
    host::Vector3 LeftWheelsLocalPosition() const { return groups.leftWheelsLocalPosition; }
    host::Vector3 CenterWheelsLocalPosition() const { return groups.centerWheelsLocalPosition; }
    host::Vector3 RightWheelsLocalPosition() const { return groups.rightWheelsLocalPosition; }
    host::Vector3 FrontLeftWheelsLocalPosition() const { return groups.frontLeftWheelsLocalPosition; }
    host::Vector3 FrontCenterWheelsLocalPosition() const { return groups.frontCenterWheelsLocalPosition; }
    host::Vector3 FrontRightWheelsLocalPosition() const { return groups.frontRightWheelsLocalPosition; }
    host::Vector3 RearLeftWheelsLocalPosition() const { return groups.rearLeftWheelsLocalPosition; }
    host::Vector3 RearCenterWheelsLocalPosition() const { return groups.rearCenterWheelsLocalPosition; }
    host::Vector3 RearRightWheelsLocalPosition() const { return groups.rearRightWheelsLocalPosition; }

    host::Vector3 WheelsPosition() const { return ToWorld(groups.wheelsLocalPosition); }
    host::Vector3 FrontWheelsPosition() const { return ToWorld(groups.frontWheelsLocalPosition); }
    host::Vector3 RearWheelsPosition() const { return ToWorld(groups.rearWheelsLocalPosition); }
    host::Vector3 LeftWheelsPosition() const { return ToWorld(groups.leftWheelsLocalPosition); }
    host::Vector3 CenterWheelsPosition() const { return ToWorld(groups.centerWheelsLocalPosition); }
    host::Vector3 RightWheelsPosition() const { return ToWorld(groups.rightWheelsLocalPosition); }
    host::Vector3 FrontLeftWheelsPosition() const { return ToWorld(groups.frontLeftWheelsLocalPosition); }
    host::Vector3 FrontCenterWheelsPosition() const { return ToWorld(groups.frontCenterWheelsLocalPosition); }
    host::Vector3 FrontRightWheelsPosition() const { return ToWorld(groups.frontRightWheelsLocalPosition); }
    host::Vector3 RearLeftWheelsPosition() const { return ToWorld(groups.rearLeftWheelsLocalPosition); }
    host::Vector3 RearCenterWheelsPosition() const { return ToWorld(groups.rearCenterWheelsLocalPosition); }
    host::Vector3 RearRightWheelsPosition() const { return ToWorld(groups.rearRightWheelsLocalPosition); }

    float WheelBase() const { return groups.wheelBase; }
    float FrontTrack() const { return groups.frontTrack; }
    float RearTrack() const { return groups.rearTrack; }
    int FrontSteerWheelsCount() const { return groups.frontSteerWheelsCount; }
    int FrontMotorWheelsCount() const { return groups.frontMotorWheelsCount; }
    int FrontCenterSteerWheelsCount() const { return groups.frontCenterSteerWheelsCount; }
    int FrontCenterMotorWheelsCount() const { return groups.frontCenterMotorWheelsCount; }
    int RearSteerWheelsCount() const { return groups.rearSteerWheelsCount; }
    int RearMotorWheelsCount() const { return groups.rearMotorWheelsCount; }
    int RearCenterSteerWheelsCount() const { return groups.rearCenterSteerWheelsCount; }
    int RearCenterMotorWheelsCount() const { return groups.rearCenterMotorWheelsCount; }
    bool CanFrontSteer() const { return groups.canFrontSteer; }
    bool CanFrontMotor() const { return groups.canFrontMotor; }
    bool CanRearSteer() const { return groups.canRearSteer; }
    bool CanRearMotor() const { return groups.canRearMotor; }
    bool HasFrontWheels() const { return groups.hasFrontWheels; }
    bool HasRearWheels() const { return groups.hasRearWheels; }
    bool IsFrontMotorAxleBalanced() const { return groups.isFrontMotorAxleBalanced; }
    bool IsFrontSteerAxleBalanced() const { return groups.isFrontSteerAxleBalanced; }
    bool IsRearMotorAxleBalanced() const { return groups.isRearMotorAxleBalanced; }
    bool IsRearSteerAxleBalanced() const { return groups.isRearSteerAxleBalanced; }
    bool IsVerticalAxleBalanced() const { return groups.isVerticalAxleBalanced; }
    bool IsAllBalanced() const { return groups.isAllBalanced; }

    // AI.

    /// Whether it has AI behaviours at all, active or not.
    bool IsAI();
    const std::vector<host::Ref<AI::VehicleAIBehaviour>>& AIBehaviours() const;
    /// The first behaviour.
    host::Ref<AI::VehicleAIBehaviour> AI() const;
    host::Ref<AI::VehicleAIBehaviour> ActiveAIBehaviour();
    int ActiveAIBehaviourIndex() const { return activeAIBehaviourIndex; }
    /// Any negative index means none. Throws for an index past the last behaviour.
    void SetActiveAIBehaviourIndex(int index);
    void RefreshAIBehaviours();
    /// Runs the behaviours of one pass, and tells whether the active one was among them.
    bool UpdateAI(AI::VehicleAIBehaviour::UpdateType updateType);

    // Driving.

    // Each replaces the others, and stays pending until a gear change finishes.
    void RequestGearShiftUp() { gearRequest = GearRequest::Up; }
    void RequestGearShiftDown() { gearRequest = GearRequest::Down; }
    void RequestGearShiftToNeutral() { gearRequest = GearRequest::Neutral; }
    void RequestGearShiftToForward() { gearRequest = GearRequest::Forward; }
    void RequestGearShiftToReverse() { gearRequest = GearRequest::Reverse; }
    /// Takes the place of a change that is under way, unless the gear cannot be had.
    void RequestChangeGear(int gear, bool immediate = false);
    /// Changes to the lowest gear whose shift-up speed, times the factor, is above the speed.
    void RequestSearchGear(float speed, float factor, bool immediate = false);
    /// Where the automatic leaves the gear for the next, km/h.
    float GearShiftSpeed(int gear);
    bool CanShiftDown() const { return canShiftDown; }
    void RefreshGearShiftRPMFactor();
    void RefreshTargetSpeeds();

    void StallEngine();
    bool IsNOSGettingReady() const { return isNOSGettingReady; }
    bool IsNOSReady() const { return isNOSReady; }
    float ApplyCounterSteerHelper(float angle);
    /// Sets the vehicle on its wheels where it is, and lets it pass through others for a while.
    void ResetVehicle();

    // Routines, not yet started.
    host::Routine ChangeGear(int gear, bool immediate);
    host::Routine SearchGear(float speed, float factor, bool immediate);
    host::Routine WaitForShiftDown();
    host::Routine StartEngine();
    host::Routine GetNOSReady();

    void Describe(host::Fields& fields) override;
    virtual void DrawGizmosSelected();

    // Run-time state that the vehicle shares with its records, wheels, sounds and effects.

    InputsAccess inputs;
    StatsAccess stats;
    std::vector<GroundAccess> grounds;        // one for each ground of the settings
    std::vector<int> groundsAppearance;       // how many wheels stand on each
    std::vector<WheelAccess> wheelsAccess;    // one for each wheel, as of the restart
    std::vector<WheelStatsAccess> wheelStats; // one for each wheel, as of this step
    Base::VehicleEngineAccess engineAccess;
    BehaviourAccess behaviourAccess;
    TransmissionAccess transmissionAccess;
    host::Ref<host::Transform> SFXParent;
    host::Ref<host::Transform> VFXParent;
    std::shared_ptr<SFXSheet> sfx;            // there whenever the vehicle is awake
    std::shared_ptr<VFXSheet> vfx;            // there whenever the vehicle is awake
    host::Ref<host::HingeJoint> exhaustJoint; // gone once it breaks
    bool exhaustHadJoint = false;
    float burnoutIntensity = 0; // the share of the throttle that gets past the limiter and the aids
    bool isBodyVisible = true;  // false in the dark phases of the blinking after a reset
    bool isAI = false;
    bool isAIActive = false;

protected:
    struct AsTrailer {};
    explicit Vehicle(AsTrailer);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Anticipate(host::Callback pass) const override;
    void OnLateFrame() override;
    void OnContactEnter(const host::Contact& contact) override;
    void OnContactExit(const host::Contact& contact) override;
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend TransmissionModule; // keeps topSpeed in step with its tables

    enum class GearRequest { None, Up, Down, Forward, Neutral, Reverse };

    // Restart.
    bool DisableOnProblemsIn(SettingsEditorFoldout section);
    bool FailsSetupChecks();
    void RestartDrivetrain();
    void RestartStats();
    void MeasureMotorTires();
    void MakeJobCopies();

    // Data.
    const WheelGroups& Groups();
    host::Vector3 ToWorld(const host::Vector3& point) const;
    host::Ref<Vehicle> TowingVehicle();

    // AI.
    void ReadInputs(AI::VehicleAIBehaviour::UpdateType pass);
    void FollowActiveAIBehaviour();

    // Ignition.
    void StartOrShutEngine();
    bool IdleRulesToggleEngine();
    void ShutEngine();
    void Fuel();

    // Boost.
    void BoostNOS();
    void ArmNOS();
    void BurnOrRefillNOS();
    void AspirationBoost();

    // Powertrain.
    void UpdateEngine();
    void Torque();
    float RevCut();
    void StepDifferentials(float torque);
    float DriveTorque(const WheelModule& wheel);
    float RollingTorque(const VehicleWheel& wheel) const;
    void TCS(VehicleWheel& wheel);
    void ChassisTorque();

    // Gearbox.
    void GearBox();
    void LaunchControl();
    float GearboxSpeed() const;
    /// Whether an AI behaviour drives, and so chooses the gears.
    bool ShiftsForTheAI() const { return isAIActive && activeAIBehaviourIndex >= 0; }
    /// Whether the gearbox chooses its gears itself: for the AI, or with the automatic transmission.
    bool ShiftsByItself() const;
    /// Up or down a gear when the speed passes a shift speed, scaled by a share of it.
    void AutoGearboxShiftUpDown(float averageSpeed, float upShare = 1, float downShare = 1);
    /// Whether a throttle let go at speed keeps the gear that it was let go in.
    bool CoastsInGear(float speed) const;
    void ShiftForTheAI(float speed);
    /// Of each gear's shift speed, how far below it the gearbox keeps the gear: less than all of it for an AI driver
    /// that cruises.
    float ShiftDownShare() const;
    float AIPull();
    void ShiftAutomatically(float speed);
    void ShiftFromNeutral(float speed);
    void ShiftFromReverse(float speed);
    void ShiftFromForward(float speed);
    bool AsksForReverse() const;
    bool IsLeftIdling() const;
    float BrakeAgainstThrottle();
    bool GearboxAllowsBurnouts();
    void ShiftManually(float speed);
    void ServeGearRequest();
    void GearShiftUpEffects();

    // Gear change.
    bool CanChangeTo(int gear);
    void BeginGearChange(int gear);
    int GearForTheSpeedNow(int gear);
    void EngageGear(int gear);
    void FinishGearChange();

    // Steering.
    void CounterSteer();
    void Steer();
    void MoveSteeringWheel();
    float BaseSteerAngle(const WheelModule& wheel, float speedShare);

    // Arcade aids.
    void ArcadeSteerHelpers();
    void Burnouts();
    void Donuts();
    void Drift();
    bool CanSlide();
    float DonutTarget();
    host::Vector3 DonutPivot();

    // Brakes.
    void Brakes();
    void ABS();
    void ABS(VehicleWheel& wheel);
    void ESP();
    float FullBrakeTorque(const WheelModule& wheel);

    // Bounds.
    void WeightDistribution();
    host::Vector3 CenterOfMass() const;

    // Body.
    void AntiSwayBars();
    void AirAntiRoll();
    void Aerodynamics();
    host::Vector3 TravelDirection(const host::Vector3& velocity) const;

    // Lights.
    void LightInputs();
    void SwitchHighBeam();
    void SwitchIndicators();
    void BlinkIndicators();

    // Zones.
    void RefreshWeatherZones();

    // Reset.
    void VehicleReset();
    float DistanceToGround();
    void BeginGhostPeriod();
    void EndGhostPeriod();
    void ShowBody(bool visible);

    const bool isTrailer = false;

    WheelList wheels;
    host::Ref<host::RigidBody> rigidbody;
    host::Ref<VehicleChassis> chassis;
    std::vector<Base::VehicleExhaust> exhausts;
    std::vector<host::Ref<AI::VehicleAIBehaviour>> aiBehaviours;
    int activeAIBehaviourIndex = 0; // -1 for none
    std::shared_ptr<BehaviourModule> behaviour;
    std::shared_ptr<TransmissionModule> transmission;
    std::shared_ptr<SteeringModule> steering;
    std::shared_ptr<SuspensionModule> frontSuspension;
    std::shared_ptr<SuspensionModule> rearSuspension;
    std::shared_ptr<StabilityModule> stability;
    std::shared_ptr<InteriorModule> interior;
    std::shared_ptr<DriverIKModule> driverIK;
    LightList lights;
    std::shared_ptr<AudioMixersModule> audioMixers;

    WheelGroups groups;
    std::vector<host::Ref<VFX::VehicleWheelSpin>> wheelSpins;
    host::Ref<Base::VehicleTrailerLink> trailerLink;
    int lastActiveAIBehaviourIndex = -1;
    float topSpeed = 0; // km/h; 0 until asked for

    host::Bounds bounds, worldBounds, chassisBounds, chassisWorldBounds;
    Utility::Interval2 COMInterval; // where the centre of mass may lie: along z, and along y
    float weightDistribution = 0;   // as applied to the body
    float weightHeight = 0;         // as applied to the body

    float autoShutDownTimer = 0;  // s spent standing with nothing pressed
    float engineBoost = 0;        // what the chargers multiply the torque by
    float NOSRegenerateTimer = 0; // s since the nitrous last burned
    bool isNOSGettingReady = false;
    bool isNOSReady = false;
    bool isOneShotNOSActive = false;

    host::RoutineId gearRoutine;
    GearRequest gearRequest = GearRequest::None;
    std::string currentGearToString;
    float gearShiftRPMFactor = 0; // the shift point, as a share of the engine's highest speed
    bool canShiftDown = true;
    float heldPedal = 0;  // the throttle pedal's travel over the last second, by which an AI driver's gearbox shifts
    float speedGain = 0;  // km/h a second, lately, by which it tells a pull from a cruise
    float gainedFrom = 0; // the speed of the frame before, km/h
    bool coastsPastItsGear = false; // the throttle let go at speed has kept a gear that the speed now is below

    float steeringWheel = 0; // the driver's steering after smoothing, -1 to 1
    float steerAngle = 0;    // of the last wheel steered, before its limit
    host::Quaternion steerDirection;
    host::Quaternion velocityDirection;
    float oldYEulerAngle = 0;
    float donutIntensity = 0;
    float donutDirection = 0; // rises to 1 while the body turns the way it is steered
    float orgAverageMotorWheelsFrictionStiffnessSqr = 0;

    bool isSignalLeftLightsOn = false; // the switches; the state record has the lamps
    bool isSignalRightLightsOn = false;
    float sideSignalLightsTimer = 0; // s into the blink
    bool switchHighBeamHeadlightsButtonDoublePressed = false;

    Base::ZoneList<Base::VehicleWeatherZone> darknessWeatherZones, fogWeatherZones;

    float resetTimer = 0;     // s spent on the side or the roof
    float resetMeshTimer = 0; // s of the ghost period left
    std::vector<host::Ref<host::MeshRenderer>> vehicleRenderers;
};

} // namespace Trevant::Core
