// What the follower notices: obstacles, and the zones that it is in.

#include "vehicle/ai/VehicleAIPathFollower.h"

#include "vehicle/physics/Vehicle.h"
#include "vehicle/zones/VehicleAIZone.h"

#include "utilities/Numeric.h"

#include "host/physics/Collider.h"

namespace Trevant::AI {

using host::Quaternion;
using host::Vector3;
using enum ObstacleSensors::Sensor;

namespace {

// Turns five rays and the zones around the vehicle into steering, brake, handbrake and nitrous
// requests. Each update casts the rays, then adds up steering from the diagonal and side ones,
// along with how strongly it should override the path. Trigger callbacks keep the zone lists
// between updates, and Zones reads them against the vehicle's bounds. The results are only stored
// here; Steering and Inputs apply them later in the same update.
constexpr float widestHalfAngle = 45; // between the front ray and a diagonal one at a standstill, degrees

} // namespace

void VehicleAIPathFollower::ObstacleDetection() {
    if (obstacleDetectionMethod == ObstacleDetectionMethod::Raycasts)
        ObstacleRaycastDetection();
}

void VehicleAIPathFollower::ObstacleRaycastDetection() {
    // A metre for each km/h is what the vehicle covers in 3.6 s. The longer the rays, the narrower their fan.
    const float halfWidth = vehicleExtents.x;
    // A ray is at least half the vehicle's width long, which keeps the root below from going
    // negative.
    const float length = Utility::Max(halfWidth, vehicleInstance->Stats().currentSpeed);
    // With a half width of 1 and a length of 2 this is 30 / 2 = 15 degrees. At a standstill the
    // division by zero gives infinity, whose arctangent is 90 degrees, hence 45.
    const float halfAngle =
        std::atan(halfWidth / std::sqrt(length * length - halfWidth * halfWidth)) / 2 * host::radiansToDegrees;
    CastSensors(length, halfAngle);

    // Both are cleared first because the steps below add to them.
    sensorsSteeringInput = sensorsSteeringInputIntensity = 0;
    // A rigid body straight ahead adds no braking here; only other colliders do.
    sensorsBrakeInput = sensors.Hit(Front).body ? 0 : sensors.Closeness(Front);
    SteerFromDiagonalSensors(halfAngle / widestHalfAngle);
    SteerFromSideSensors();
    for (const auto sensor : {FrontLeft, FrontRight, Left, Right}) {
        // At a power of 3, a closeness of 0.5 adds 0.125 and one of 0.9 adds 0.729. The sum may
        // pass 1, and Steering clamps it. Rays without a hit are skipped, since a power of 0 would
        // turn even a closeness of 0 into 1.
        if (sensors.Hit(sensor))
            sensorsSteeringInputIntensity += std::pow(sensors.Closeness(sensor), sensorsIntensityPower);
    }
}

void VehicleAIPathFollower::CastSensors(float length, float halfAngle) {
    const float steerAngle =
        vehicleInstance->Stats().maximumSteerAngle * Utility::Clamp(normalSteeringInput, -1.0f, 1.0f);
    // The wider the fan, the less it turns with the wheels: a half angle of 15 leaves two thirds
    // of the steering angle, and 45 leaves none.
    frontSensorsRotation = Quaternion::Euler(0, (1 - halfAngle / widestHalfAngle) * steerAngle, 0);

    const Vector3 forward = Transform().Forward();
    const Vector3 right = Transform().Right();
    const Vector3 center = vehicleInstance->Transform().TransformPoint(vehicleCenter);
    const Vector3 nose = center + forward * vehicleExtents.z;
    const Vector3 toSide = right * vehicleExtents.x;
    const auto ray = [&](Vector3 origin, Vector3 direction, float distance) {
        return host::RaycastCommand{origin, direction, distance, obstaclesLayerMask, host::Triggers::Ignore};
    };
    const auto fanned = [&](float angle) {
        return frontSensorsRotation * (Quaternion::Euler(Transform().Up() * angle) * forward);
    };
    // The results are read back by sensor name, so the rays must keep this order. The side rays
    // start at the flanks and reach only half the vehicle's width.
    sensors.Cast({ray(nose, frontSensorsRotation * forward, length), ray(nose - toSide, fanned(-halfAngle), length),
                  ray(nose + toSide, fanned(halfAngle), length), ray(center - toSide, -right, vehicleExtents.x),
                  ray(center + toSide, right, vehicleExtents.x)},
                 sensorsMaximumHits, Transform());
}

/// As the fan spreads, the diagonal rays weigh more like the side ones, and are blended where the nearer one ruled.
void VehicleAIPathFollower::SteerFromDiagonalSensors(float spread) {
    const auto weight = [&](ObstacleSensors::Sensor sensor) {
        const float ahead =
            sensors.Hit(sensor).body ? diagonalSensorsDynamicSteerIntensity : diagonalSensorsSteerIntensity;
        return Utility::LerpUnclamped(ahead, sideSensorsSteerIntensity, spread);
    };
    const float leftCloseness = sensors.Closeness(FrontLeft);
    const float rightCloseness = sensors.Closeness(FrontRight);
    const float fromLeft = leftCloseness * weight(FrontLeft);
    // Positive steers right, so an obstacle on the right counts as negative.
    const float fromRight = -rightCloseness * weight(FrontRight);

    // Closeness of 0.8 left and 0.4 right puts the blend at 0.3, so 0.2 and -0.1 give 0.11, where
    // the nearer side alone would give 0.2. Equal closeness and weights cancel out.
    const float blend = Utility::Lerp(fromLeft, fromRight, (rightCloseness + 1 - leftCloseness) / 2);
    const float nearer = rightCloseness > leftCloseness ? fromRight : fromLeft;
    sensorsSteeringInput += Utility::LerpUnclamped(nearer, blend, spread);
}

void VehicleAIPathFollower::SteerFromSideSensors() {
    sensorsSteeringInput += (sensors.Closeness(Left) - sensors.Closeness(Right)) * sideSensorsSteerIntensity;
}

// A null result tells both callbacks to ignore the collider, either because it is no zone or
// because the follower has not started.
VehicleAIPathFollower::AIZones* VehicleAIPathFollower::ListFor(const host::Ref<VehicleAIZone>& zone) {
    if (!hasStarted || !zone)
        return nullptr;
    switch (zone->zoneType) {
    case AIZoneType::Brake:
        return &brakeZones;
    case AIZoneType::Handbrake:
        return &handbrakeZones;
    case AIZoneType::NOS:
        return &nosZones;
    }
    return nullptr;
}

void VehicleAIPathFollower::OnTriggerEnter(host::Collider& other) {
    const auto zone = other.GetComponent<VehicleAIZone>();
    if (AIZones* zones = ListFor(zone))
        zones->Add(zone);
}

// The list is chosen by the zone's present type, so that must not change while the vehicle is
// inside.
void VehicleAIPathFollower::OnTriggerExit(host::Collider& other) {
    const auto zone = other.GetComponent<VehicleAIZone>();
    if (AIZones* zones = ListFor(zone))
        zones->Remove(zone);
}

void VehicleAIPathFollower::Zones() {
    const Core::StatsAccess& stats = vehicleInstance->Stats();
    const host::Bounds& bounds = vehicleInstance->WorldBounds();
    const auto handbrakeZone = handbrakeZones.FirstOverlapping(bounds);
    const auto brakeZone = brakeZones.FirstOverlapping(bounds);
    const auto nosZone = nosZones.FirstOverlapping(bounds);

    // The handbrake is pulled only until the rear wheels slip as much as the zone asks.
    const bool pullsHandbrake =
        handbrakeZone && stats.averageRearWheelsForwardSlip < handbrakeZone->HandbrakeSlipTarget();
    const bool brakes = brakeZone && stats.currentSpeed > brakeZone->BrakeSpeedTarget();
    zonesHandbrakeInput = pullsHandbrake ? handbrakeZone->BrakingIntensity() : 0;
    zonesBrakeInput = brakes ? brakeZone->BrakingIntensity() : 0;
    // Being in a brake or handbrake zone rules out nitrous, even when that zone asks for no
    // braking at the moment.
    zonesNOSInput = nosZone && !brakeZone && !handbrakeZone && stats.NOS > nosZone->MinimumNOSTarget();
}

} // namespace Trevant::AI
