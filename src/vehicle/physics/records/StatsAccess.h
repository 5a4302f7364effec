#pragma once

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"

namespace Trevant::Core {

class Vehicle;

/// The share of a group of wheels as a whole number: 1 only when all of them count, and 0 for an empty group.
constexpr float WholeShare(int count, int groupSize) {
    return groupSize > 0 ? static_cast<float>(count / groupSize) : 0.0f;
}

/// Everything that can be known about a vehicle's state, in one plain record. The vehicle owns it, makes a new one at
/// each restart and rebuilds it at the start of every physics step; the later stages of the step and the timed
/// routines write their own fields into it. Camera, HUD, sound, lamps and AI read the vehicle through it.
///
/// Speeds are km/h, angles degrees, lengths m, torques N·m and powers hp. The average of an empty group is 0.
struct StatsAccess {
    struct FixedUpdateJob;

    StatsAccess() = default;
    /// Takes the sizes of the wheel groups and the facts that stay fixed until the vehicle's next restart.
    explicit StatsAccess(Vehicle& vehicle);

    /// Rebuilds the record, which must be the vehicle's own, from the body and the wheels.
    void FixedUpdate(Vehicle& vehicle);
    /// Puts the engine-speed model back to idle.
    void ResetVehicle(Vehicle& vehicle);
    static void SetEngineBrakeTorque(Vehicle& vehicle, float value);

    // Grip is all or nothing here: these give 0 as soon as one wheel is in the air.
    static float EvaluateGroundedWheelsFriction(Vehicle& vehicle);
    float EvaluateGroundedWheelsFriction(int wheelsCount) const;
    static float EvaluateGroundedWheelsFrictionStiffness(Vehicle& vehicle);
    float EvaluateGroundedWheelsFrictionStiffness(int wheelsCount) const;

    static float EvaluateBrakeTorqueFriction(Vehicle& vehicle, float brakeTorque);
    float EvaluateBrakeTorqueFriction(float brakeTorque, float mass) const;

    // Metres, from velocities in m/s; infinite without grip or without brake torque.
    static float EvaluateBrakingDistance(Vehicle& vehicle, float targetVelocity);
    static float EvaluateBrakingDistance(Vehicle& vehicle, float velocity, float targetVelocity);
    static float EvaluateBrakingDistance(Vehicle& vehicle, float velocity, float targetVelocity, float brakeTorque);
    static float EvaluateBrakingDistance(Vehicle& vehicle, float velocity, float targetVelocity, float brakeTorque,
                                         float gravity);
    float EvaluateBrakingDistance(int wheelsCount, float gravity, float mass) const;
    float EvaluateBrakingDistance(int wheelsCount, float brakeTorque, float gravity, float mass) const;

    // The body.
    host::Vector3 position;
    host::Quaternion rotation;
    host::Vector3 angularVelocity; // rad/s
    host::Vector3 velocity;        // m/s
    host::Vector3 localVelocity;
    host::Vector3 localAngularVelocity;
    host::Vector3 averageSteerWheelsForwardDirection;

    // Contact points, each taken in its own wheel's frame.
    host::Vector3 averageFrontLeftWheelsHitPoint;
    host::Vector3 averageFrontCenterWheelsHitPoint;
    host::Vector3 averageFrontRightWheelsHitPoint;
    host::Vector3 averageRearLeftWheelsHitPoint;
    host::Vector3 averageRearCenterWheelsHitPoint;
    host::Vector3 averageRearRightWheelsHitPoint;

    // Wheels on the ground, and wheels off the road.
    int groundedWheelsCount = 0;
    int groundedFrontWheelsCount = 0;
    int groundedFrontLeftWheelsCount = 0;
    int groundedFrontCenterWheelsCount = 0;
    int groundedFrontRightWheelsCount = 0;
    int groundedRearWheelsCount = 0;
    int groundedRearLeftWheelsCount = 0;
    int groundedRearCenterWheelsCount = 0;
    int groundedRearRightWheelsCount = 0;
    int offRoadingWheelsCount = 0;
    int offRoadingMotorWheelsCount = 0;
    int offRoadingFrontWheelsCount = 0;
    int offRoadingFrontLeftWheelsCount = 0;
    int offRoadingFrontCenterWheelsCount = 0;
    int offRoadingFrontRightWheelsCount = 0;
    int offRoadingRearWheelsCount = 0;
    int offRoadingRearLeftWheelsCount = 0;
    int offRoadingRearCenterWheelsCount = 0;
    int offRoadingRearRightWheelsCount = 0;

    // Friction.
    float averageFrontWheelsForwardFrictionStiffness = 0;
    float averageRearWheelsForwardFrictionStiffness = 0;
    float averageWheelsForwardFrictionStiffness = 0;
    float averageFrontWheelsSidewaysFrictionStiffness = 0;
    float averageRearWheelsSidewaysFrictionStiffness = 0;
    float averageWheelsForwardFriction = 0;           // each tire's curve at its present slip
    float averageWheelsSidewaysFrictionStiffness = 0; // reserved

    // Slip, and the slip at which the tires grip best.
    float averageFrontWheelsForwardExtremumSlip = 0;
    float averageFrontWheelsForwardSlip = 0;
    float averageFrontWheelsSidewaysExtremumSlip = 0;
    float averageFrontWheelsSidewaysSlip = 0;
    float averageRearWheelsForwardExtremumSlip = 0;
    float averageRearWheelsForwardSlip = 0;
    float averageRearWheelsSidewaysExtremumSlip = 0;
    float averageRearWheelsSidewaysSlip = 0;
    float averageLeftWheelsForwardExtremumSlip = 0;
    float averageLeftWheelsForwardSlip = 0;
    float averageLeftWheelsSidewaysExtremumSlip = 0;
    float averageLeftWheelsSidewaysSlip = 0;
    float averageCenterWheelsForwardExtremumSlip = 0;
    float averageCenterWheelsForwardSlip = 0;
    float averageCenterWheelsSidewaysExtremumSlip = 0;
    float averageCenterWheelsSidewaysSlip = 0;
    float averageRightWheelsForwardExtremumSlip = 0;
    float averageRightWheelsForwardSlip = 0;
    float averageRightWheelsSidewaysExtremumSlip = 0;
    float averageRightWheelsSidewaysSlip = 0;
    float averageMotorWheelsSmoothSidewaysSlip = 0;
    float averageFrontWheelsSmoothSidewaysSlip = 0;
    float averageRearWheelsSmoothForwardSlip = 0;
    float averageRearWheelsSmoothSidewaysSlip = 0;
    float averageSteerWheelsSidewaysSlip = 0;
    float averageNonSteerWheelsSidewaysSlip = 0;
    float averageMotorWheelsForwardSlip = 0;
    float averageMotorLeftWheelsForwardExtremumSlip = 0;
    float averageMotorLeftWheelsForwardSlip = 0;
    float averageMotorCenterWheelsForwardExtremumSlip = 0;
    float averageMotorCenterWheelsForwardSlip = 0;
    float averageMotorRightWheelsForwardExtremumSlip = 0;
    float averageMotorRightWheelsForwardSlip = 0;
    float averageMotorWheelsSidewaysSlip = 0;

    // Tread speeds, negative when turning backwards.
    float averageFrontLeftWheelsSpeed = 0;
    float averageFrontCenterWheelsSpeed = 0;
    float averageFrontRightWheelsSpeed = 0;
    float averageRearLeftWheelsSpeed = 0;
    float averageRearCenterWheelsSpeed = 0;
    float averageRearRightWheelsSpeed = 0;
    float averageMotorWheelsSpeed = 0;
    float averageLeftMotorWheelsSpeed = 0;
    float averageCenterMotorWheelsSpeed = 0;
    float averageRightMotorWheelsSpeed = 0;
    float averageNonMotorWheelsSpeed = 0;
    float averageMotorWheelsRPM = 0;
    float averageFrontLeftWheelsSpeedAbs = 0;
    float averageFrontCenterWheelsSpeedAbs = 0;
    float averageFrontRightWheelsSpeedAbs = 0;
    float averageRearLeftWheelsSpeedAbs = 0;
    float averageRearCenterWheelsSpeedAbs = 0;
    float averageRearRightWheelsSpeedAbs = 0;
    float averageMotorWheelsSpeedAbs = 0;
    float averageLeftMotorWheelsSpeedAbs = 0;
    float averageCenterMotorWheelsSpeedAbs = 0;
    float averageRightMotorWheelsSpeedAbs = 0;
    float averageNonMotorWheelsSpeedAbs = 0;
    float averageMotorWheelsRPMAbs = 0;

    // Radii as worn; the mean over all wheels is of the radii as new.
    float averageMotorWheelsRadius = 0;
    float averageFrontLeftWheelsRadius = 0;
    float averageFrontCenterWheelsRadius = 0;
    float averageFrontRightWheelsRadius = 0;
    float averageRearLeftWheelsRadius = 0;
    float averageRearCenterWheelsRadius = 0;
    float averageRearRightWheelsRadius = 0;
    float averageWheelsRadius = 0;
    float averageWheelsBrakeTorque = 0;

    // Engine and gearbox.
    bool isNeutral = false;
    bool isEngineRunning = false;
    bool isEngineStarting = false;
    bool isEngineStall = false;
    float currentGearSpeedTarget = 0;
    float currentGearMinSpeedTarget = 0;
    float currentGearRatio = 0;
    bool isReversing = false;
    bool isChangingGear = false;
    bool isChangingGearUp = false;
    bool isChangingGearDown = false;
    bool isNOSActive = false;
    int currentGear = 0; // forward gear from 0; also 0 in neutral and reverse

    // Driver aids and steering.
    bool isABSActive = false;
    bool isESPActive = false;
    bool isTCSActive = false;
    bool isOverSteering = false;  // reserved
    bool isUnderSteering = false; // reserved
    bool isLaunchControlActive = false;
    float steerAngle = 0;
    float rawSteerAngle = 0;     // before speed narrows it
    float maximumSteerAngle = 0; // at the present speed
    float counterSteerHelper = 0;

    // Nitrous, boost and fuel.
    float NOS = 0;       // left in all bottles
    float bottleNOS = 0; // left in the bottle in use
    float NOSBoost = 0;
    float engineBoost = 0;     // the charger's spool, 0 to 1
    float fuelConsumption = 0; // l/100 km
    float fuelTank = 0;        // l

    // Lamps and weather.
    bool isLightsOn = false;
    bool isHighBeamHeadlightsOn = false;
    bool isInteriorLightsOn = false;
    bool isSignalLeftLightsOn = false;
    bool isSignalRightLightsOn = false;
    bool isHazardLightsOn = false;
    bool inDarknessWeatherZone = false;
    bool inFogWeatherZone = false;

    // The vehicle as a whole.
    bool isRevLimiting = false; // the limiter is cutting the throttle
    bool isStationary = false;  // standing in neutral at idle
    bool isDrifting = false;    // reserved
    bool isOverRev = false;
    bool isUnderRev = false;
    bool isGrounded = false;
    bool isFullyGrounded = false;
    bool isOffRoading = false;
    bool isFullyOffRoading = false;
    int groundIndex = 0; // the ground under most wheels, -1 in the air
    int clampedGroundIndex = 0;
    float brakingDistance = 0; // with the brake torque now applied
    float engineTorque = 0;
    float rawEngineTorque = 0; // the curve's value, before boost, throttle and limiter
    float enginePower = 0;
    float rawEnginePower = 0;
    float engineBrakeTorque = 0; // at the wheels
    float wheelTorque = 0;       // mean over the motor wheels
    float wheelPower = 0;
    float engineRPM = 0;
    float currentSpeed = 0;
    float lastAirTime = 0;                            // s
    float averageMotorWheelsFrictionStiffnessSqr = 0; // forward times sideways
    int groundedSteerWheelsCount = 0;
    int groundedMotorWheelsCount = 0;
    int groundedNonSteerWheelsCount = 0;
    float firstMinTargetSpeed = 0; // at idle in first gear
    float minTargetSpeed = 0;      // at idle in the present gear
    float targetSpeed = 0;         // where the present gear runs out

    // The engine-speed model. Its four components are fractions of the range from idle to the red line.
    float rawFuelRPM = 0;
    float rawStarterRPM = 0;
    float rawWheelsRPM = 0;
    float rawClutchRPM = 0;
    float rawEngineRPM = 0;     // the speed that engineRPM follows
    float engineRPMInertia = 0; // how fast it follows, 1/s
    bool isRevLimited = false;  // the limiter was reached at the over-rev speed

    // Fixed at the restart.
    int steerWheelsCount = 0;
    int nonSteerWheelsCount = 0;
    int motorWheelsCount = 0;
    int motorLeftWheelsCount = 0;
    int motorCenterWheelsCount = 0;
    int motorRightWheelsCount = 0;
    int nonMotorWheelsCount = 0;
    int frontWheelsCount = 0;
    int rearWheelsCount = 0;
    int leftWheelsCount = 0;
    int centerWheelsCount = 0;
    int rightWheelsCount = 0;
    int frontLeftWheelsCount = 0;
    int frontCenterWheelsCount = 0;
    int frontRightWheelsCount = 0;
    int rearLeftWheelsCount = 0;
    int rearCenterWheelsCount = 0;
    int rearRightWheelsCount = 0;
    bool isElectric = false;
    bool isTrailer = false;
    bool isManualGearbox = false;
    bool isManualTransmission = false;

    // Carried from step to step.
    float exhaustPopRPM = 0; // where the next pop fires as the revs fall; 0 when none is armed
    float handlingRate = 0;  // the rate that the physics sub-steps were last set from
    bool oldIsFullyGrounded = false;
    bool useEngineStall = false;
    bool useGearLimiter = false;

    // Raised by the job, and cleared once the vehicle has served them.
    bool requestEngineStall = false;
    bool requestExhaustGurgle = false;
    bool requestExhaustPop = false;
};

} // namespace Trevant::Core
