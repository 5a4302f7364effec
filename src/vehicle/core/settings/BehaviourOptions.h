#pragma once

#include "host/assets/Enum.h"

namespace host {
class Fields;
}

namespace Trevant {

enum class SteeringInterpolation { Instant, Linear, Exponential };
HOST_ENUM(SteeringInterpolation, Instant, Linear, Exponential)

enum class CounterSteerType { PhysicsAndVisuals, VisualsOnly };
HOST_ENUM(CounterSteerType, PhysicsAndVisuals, VisualsOnly)

/// The Behaviour section of `ToolkitSettings`: which parts of the simulation run, and the limits of a vehicle's tuning.
struct BehaviourOptions {
    using SteeringInterpolation = Trevant::SteeringInterpolation;
    using CounterSteerType = Trevant::CounterSteerType;

    bool useDownforce = true;
    bool useDownforceWhenNotGrounded = false;
    bool useAirAntiRoll = true;     // damps roll in the air
    float airAntiRollIntensity = 1; // factor of that damping
    bool useDrag = true;
    bool useChassisWings = true;
    bool useAntiGroundColliders = true; // stored only
    bool useEngineMass = true;          // added to the vehicle's
    bool useWheelsMass = true;          // likewise

    SteeringInterpolation steeringInterpolation = SteeringInterpolation::Exponential;
    float steerIntensity = 1;        // rate at which the steering nears its target
    float steerReleaseIntensity = 5; // rate at which it returns
    float maximumSteerAngle = 45;    // degrees
    float minimumSteerAngle = 5;     // degrees

    bool useSuspensionAdjustments = true; // camber, caster, toe and side offset apply
    float maximumCamberAngle = 10;        // degrees
    float maximumCasterAngle = 10;        // degrees
    float maximumToeAngle = 10;           // degrees
    float maximumSideOffset = 0.25f;      // m
    bool sideOffsetAffectHandling = true; // the offset moves the collider, not just the model

    bool useNOS = true;
    bool useNOSReload = true; // the bottles refill
    bool useNOSDelay = true;
    float NOSDelay = 0.75f;        // s from the press to the boost
    bool useProgressiveNOS = true; // the boost fades as a bottle empties
    bool useOneShotNOS = false;    // one press fires a whole bottle
    bool useLaunchControl = true;

    bool useCounterSteer = true;
    CounterSteerType counterSteerType = CounterSteerType::PhysicsAndVisuals;
    int counterSteerPriority = -1;   // -1, 0 or 1: how the aid and the driver's steering mix
    float counterSteerIntensity = 1; // factor of the aid
    float counterSteerDamping = 25;  // 1/s
    bool useDynamicSteering = true;  // the steer angle moves between its two limits

    bool UseAdditionalMass() const { return useWheelsMass || useEngineMass; }

    void Describe(host::Fields& fields);
};

} // namespace Trevant
