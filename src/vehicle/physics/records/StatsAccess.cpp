/*
 * Builds and refreshes the vehicle's stats record and answers questions about grip and braking
 * from it. The constructor takes the wheel counts once. Each FixedUpdate then copies the body and
 * the wheels into plain data, hands that to FixedUpdateJob, and afterwards acts on the vehicle
 * where the job asked for it. The static Evaluate functions read the record stored in the vehicle
 * and pass its values on to the overloads that do the arithmetic.
 */
#include "vehicle/physics/records/StatsAccess.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleVFXSheet.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/records/FixedUpdateJob.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelAccess.h"
#include "vehicle/physics/wheel/WheelStatsAccess.h"

#include "utilities/Utility.h"

#include "host/math/Random.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"

namespace Trevant::Core {

namespace {

constexpr float subStepSpeedThreshold = 30; // m/s; moot, as both sides of it get the same count

int Count(const WheelList& wheels) {
    return static_cast<int>(wheels.size());
}

void ConfigureSubSteps(Vehicle& vehicle, float handlingRate) {
    if (!ToolkitSettings::UsingWheelColliderPhysics() || vehicle.Wheels().empty())
        return;
    const int steps = Utility::RoundToInt(Toolkit::Settings()->physicsSubSteps.Lerp(handlingRate));
    vehicle.Wheels().front()->Instance->Collider()->ConfigureSubSteps(subStepSpeedThreshold, steps, steps);
}

void FollowEngine(Vehicle& vehicle) {
    Base::VehicleEngine* engine = vehicle.Engine();
    // The comparison needs the old copy, so it comes before the assignment; afterwards the two
    // would match and a new red line would go unnoticed.
    if (engine && engine->MaximumRPM() != vehicle.engineAccess.maximumRPM)
        vehicle.RefreshGearShiftRPMFactor();
    vehicle.engineAccess = engine;
}

void ReadBody(host::RigidBody& body, StatsAccess& stats) {
    stats.position = body.Position();
    stats.rotation = body.Rotation();
    stats.velocity = body.Velocity();
    stats.angularVelocity = body.AngularVelocity();
    // A sleeping body would not move off under engine power, so it is woken when it is slower than
    // 1 m/s and torque is present. The torque is still the one from before this step's job.
    if (std::abs(stats.engineTorque) > 1 && stats.velocity.SqrMagnitude() < 1)
        body.WakeUp();
}

// Both lists start afresh so that nothing carries over from the last step. The stats keep the
// order of Wheels(), and there is one zeroed entry per ground.
void ReadWheels(Vehicle& vehicle) {
    vehicle.wheelStats.clear();
    for (const auto& wheel : vehicle.Wheels())
        vehicle.wheelStats.emplace_back(*wheel);
    vehicle.groundsAppearance.assign(vehicle.grounds.size(), 0);
}

void ServeRequests(Vehicle& vehicle, StatsAccess& stats) {
    if (stats.requestEngineStall)
        vehicle.StallEngine();
    // A pop wins over a gurgle. If both were raised, the gurgle is dropped, since all three flags
    // are cleared below to keep them from firing again next step.
    if (stats.requestExhaustPop) {
        vehicle.sfx->ExhaustPop();
        vehicle.vfx->ShootExhaustFlames();
    } else if (stats.requestExhaustGurgle) {
        vehicle.sfx->ExhaustGurgle();
    }
    stats.requestEngineStall = stats.requestExhaustGurgle = stats.requestExhaustPop = false;
}

/// So that a trailer's lamps and sounds follow the vehicle that tows it.
void MirrorPowertrain(const StatsAccess& towing, StatsAccess& stats) {
    stats.isEngineRunning = towing.isEngineRunning;
    stats.isEngineStarting = towing.isEngineStarting;
    stats.isEngineStall = towing.isEngineStall;
    stats.isChangingGear = towing.isChangingGear;
    stats.isChangingGearDown = towing.isChangingGearDown;
    stats.isChangingGearUp = towing.isChangingGearUp;
    stats.isNeutral = towing.isNeutral;
    stats.currentGear = towing.currentGear;
    stats.isReversing = towing.isReversing;
    stats.isOverRev = towing.isOverRev;
    stats.isRevLimited = towing.isRevLimited;
    stats.isRevLimiting = towing.isRevLimiting;
    stats.isUnderRev = towing.isUnderRev;
}

// The division is in whole numbers: 4 of 4 wheels give 1, 3 of 4 give 0.
float GroundedFactor(const StatsAccess& stats, int wheelsCount) {
    return WholeShare(Utility::Max(stats.groundedWheelsCount, 1), wheelsCount);
}

} // namespace

// FixedUpdate does not count the groups again, so a change to them needs a new record.
StatsAccess::StatsAccess(Vehicle& vehicle) {
    steerWheelsCount = Count(vehicle.SteerWheels());
    nonSteerWheelsCount = Count(vehicle.NonSteerWheels());
    motorWheelsCount = Count(vehicle.MotorWheels());
    motorLeftWheelsCount = Count(vehicle.MotorLeftWheels());
    motorCenterWheelsCount = Count(vehicle.MotorCenterWheels());
    motorRightWheelsCount = Count(vehicle.MotorRightWheels());
    nonMotorWheelsCount = Count(vehicle.NonMotorWheels());
    frontWheelsCount = Count(vehicle.FrontWheels());
    rearWheelsCount = Count(vehicle.RearWheels());
    leftWheelsCount = Count(vehicle.LeftWheels());
    centerWheelsCount = Count(vehicle.CenterWheels());
    rightWheelsCount = Count(vehicle.RightWheels());
    frontLeftWheelsCount = Count(vehicle.FrontLeftWheels());
    frontCenterWheelsCount = Count(vehicle.FrontCenterWheels());
    frontRightWheelsCount = Count(vehicle.FrontRightWheels());
    rearLeftWheelsCount = Count(vehicle.RearLeftWheels());
    rearCenterWheelsCount = Count(vehicle.RearCenterWheels());
    rearRightWheelsCount = Count(vehicle.RearRightWheels());

    isElectric = vehicle.IsElectric();
    isTrailer = vehicle.IsTrailer();
    // isTrailer must be set before this line, as it keeps a trailer from being asked for its
    // transmission.
    isManualGearbox = !isTrailer && vehicle.Transmission()->Gearbox() == GearboxType::Manual;
    isManualTransmission = Toolkit::Settings()->ManualTransmission();
}

void StatsAccess::FixedUpdate(Vehicle& vehicle) {
    if (const float rate = vehicle.Stability()->HandlingRate(); rate != handlingRate) {
        handlingRate = rate;
        ConfigureSubSteps(vehicle, rate);
    }
    if (!isTrailer)
        FollowEngine(vehicle);
    // The job works from these copies, so the body and the wheels must be read before it runs.
    ReadBody(*vehicle.Rigidbody(), *this);
    ReadWheels(vehicle);
    const ToolkitSettings& settings = *Toolkit::Settings();
    useEngineStall = settings.useEngineStalling;
    useGearLimiter = settings.useGearLimiterOnReverseAndFirstGear;

    // The seed is drawn anew each step; its range is never negative, so the cast to unsigned keeps
    // the value. Gravity goes in as a magnitude, without its direction.
    FixedUpdateJob{.wheelsAccess = vehicle.wheelsAccess,
                   .wheelStats = vehicle.wheelStats,
                   .groundsAppearance = vehicle.groundsAppearance,
                   .stats = *this,
                   .engineAccess = vehicle.engineAccess,
                   .behaviourAccess = vehicle.behaviourAccess,
                   .transmissionAccess = vehicle.transmissionAccess,
                   .inputs = vehicle.inputs,
                   .deltaTime = host::Time::FixedDeltaTime(),
                   .gravity = host::Physics::Gravity().Magnitude(),
                   .randomSeed = static_cast<std::uint32_t>(host::Random::Range(0, std::numeric_limits<int>::max()))}
        .Execute();

    // Requests can be served only once the job has raised them. A trailer copies the towing
    // vehicle's state instead, and without a connected vehicle it keeps what it has.
    if (!isTrailer)
        ServeRequests(vehicle, *this);
    else if (const host::Ref<Vehicle> towing = vehicle.TrailerInstance()->Joint().ConnectedVehicle())
        MirrorPowertrain(towing->stats, *this);
}

// The raw and the followed engine speed get the same value, so engineRPM does not glide down from
// its old one. The fuel, starter and wheel parts go to 0 and the clutch part to 1.
void StatsAccess::ResetVehicle(Vehicle& vehicle) {
    rawEngineRPM = engineRPM = vehicle.engineAccess.minimumRPM;
    rawFuelRPM = rawStarterRPM = rawWheelsRPM = 0;
    rawClutchRPM = 1;
    averageMotorWheelsRPM = averageMotorWheelsSpeed = 0;
}

void StatsAccess::SetEngineBrakeTorque(Vehicle& vehicle, float value) {
    vehicle.stats.engineBrakeTorque = value;
}

float StatsAccess::EvaluateGroundedWheelsFriction(Vehicle& vehicle) {
    return vehicle.stats.EvaluateGroundedWheelsFriction(Count(vehicle.Wheels()));
}

float StatsAccess::EvaluateGroundedWheelsFriction(int wheelsCount) const {
    return averageWheelsForwardFriction * GroundedFactor(*this, wheelsCount);
}

float StatsAccess::EvaluateGroundedWheelsFrictionStiffness(Vehicle& vehicle) {
    return vehicle.stats.EvaluateGroundedWheelsFrictionStiffness(Count(vehicle.Wheels()));
}

float StatsAccess::EvaluateGroundedWheelsFrictionStiffness(int wheelsCount) const {
    return averageWheelsForwardFrictionStiffness * GroundedFactor(*this, wheelsCount);
}

float StatsAccess::EvaluateBrakeTorqueFriction(Vehicle& vehicle, float brakeTorque) {
    return vehicle.stats.EvaluateBrakeTorqueFriction(brakeTorque, vehicle.ChassisWeight());
}

// A torque of 300 N·m on a radius of 0.3 m is 1000 N at the tread; divided by a mass of 1000 it
// gives 1.
float StatsAccess::EvaluateBrakeTorqueFriction(float brakeTorque, float mass) const {
    return brakeTorque / (averageWheelsRadius * mass);
}

// Each of these overloads fills in one missing argument, first the present speed, then the applied
// brake torque, then gravity, and calls the next.
float StatsAccess::EvaluateBrakingDistance(Vehicle& vehicle, float targetVelocity) {
    return EvaluateBrakingDistance(vehicle, vehicle.stats.velocity.Magnitude(), targetVelocity);
}

float StatsAccess::EvaluateBrakingDistance(Vehicle& vehicle, float velocity, float targetVelocity) {
    return EvaluateBrakingDistance(vehicle, velocity, targetVelocity, vehicle.stats.averageWheelsBrakeTorque);
}

float StatsAccess::EvaluateBrakingDistance(Vehicle& vehicle, float velocity, float targetVelocity, float brakeTorque) {
    return EvaluateBrakingDistance(vehicle, velocity, targetVelocity, brakeTorque,
                                   host::Physics::Gravity().Magnitude());
}

float StatsAccess::EvaluateBrakingDistance(Vehicle& vehicle, float velocity, float targetVelocity, float brakeTorque,
                                           float gravity) {
    // The weaker of tire grip and brakes sets the limit: 0.9 from the tires and 1 from the brakes
    // give 0.9.
    const float friction =
        Utility::Min(EvaluateGroundedWheelsFriction(vehicle), EvaluateBrakeTorqueFriction(vehicle, brakeTorque));
    return Utility::BrakingDistance(velocity, targetVelocity, friction, gravity);
}

float StatsAccess::EvaluateBrakingDistance(int wheelsCount, float gravity, float mass) const {
    return EvaluateBrakingDistance(wheelsCount, averageWheelsBrakeTorque, gravity, mass);
}

float StatsAccess::EvaluateBrakingDistance(int wheelsCount, float brakeTorque, float gravity, float mass) const {
    const float friction =
        Utility::Min(EvaluateGroundedWheelsFriction(wheelsCount), EvaluateBrakeTorqueFriction(brakeTorque, mass));
    // currentSpeed is in km/h and the formula takes m/s, so 72 becomes 20. This overload needs no
    // Vehicle, only the record and plain numbers.
    return Utility::BrakingDistance(currentSpeed / Utility::speedPerVelocity, friction, gravity);
}

} // namespace Trevant::Core
