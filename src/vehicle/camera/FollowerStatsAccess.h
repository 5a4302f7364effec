#pragma once

#include "vehicle/camera/VehicleCameraAccess.h"

#include "host/math/Vector3.h"

#include <span>

namespace Trevant::Core {

/// Everything that the camera rig carries from one job to the next, and from frame to frame. The rig owns it, and
/// zeroes it at each restart. Angles are degrees, lengths m and times s; factors run from 0 to 1.
struct FollowerStatsAccess {
    /// Makes an entry of the camera list the current one, and the entry before it the last one.
    void SelectCamera(int index, std::span<const VehicleCameraAccess> cameras, std::span<const int> pivotIndexes);

    /// Whether the current camera has a feature that both kinds offer, each under a bit of its own.
    bool HasFeature(VehicleCamera::FollowerFeature ofFollower, VehicleCamera::PivotFeature ofPivot) const {
        return currentCamera.HasFollowerFeature(ofFollower) || currentCamera.HasPivotFeature(ofPivot);
    }

    // The change of camera. "Last" means the entry before the current one in the list.
    VehicleCameraAccess currentCamera;
    VehicleCameraAccess lastCamera;
    int currentCameraIndex = 0;
    int lastCameraIndex = 0;
    int currentPivotIndex = 0; // among the vehicle's pivots; stale while the camera is a follower
    int lastPivotIndex = 0;
    float cameraChangeTimer = 0;
    float cameraChangeFactor = 0;        // 1 once the change is complete
    float followerPivotChangeFactor = 0; // the same towards a pivot, else 0

    // The vehicle at the last two physics steps, m/s.
    host::Vector3 lastVehicleLocalVelocity;
    host::Vector3 vehicleLocalVelocity;

    // Where a follower sits and looks.
    host::Vector3 lookPoint; // in the world
    float autoHeight = 0;    // while driving
    float targetHeight = 0;
    float currentHeight = 0;
    float autoDistance = 0;
    float targetStuntFactor = 0; // how much the vehicle spins on the spot
    float currentStuntFactor = 0;

    // What the driving does to the view. Pulses are offsets along the vehicle's axes.
    host::Vector3 pulse;
    host::Vector3 pulseMultiplier;
    host::Vector3 smoothPulse;
    float maxTiltAngle = 0;
    float tiltAngle = 0;
    float NOSFieldOfViewFactor = 0;
    float speedFieldOfViewFactor = 0;

    // Shakes, as offsets of the cameras from the rig.
    host::Vector2 impactVelocity; // what is left of the last hit: sideways and up
    host::Vector2 smoothImpactVelocity;
    float speedShake = 0;
    float NOSShake = 0;
    float offRoadShake = 0;
    float forwardSlipShake = 0;
    float brakeSlipShake = 0;
    float sidewaysSlipShake = 0;

    // The orbit: x turns about the vertical, y pitches.
    float mouseOrbitOffset = 0; // this frame's step
    float mouseTargetXOrbitAngle = 0;
    float mouseXOrbitAngle = 0;
    float mouseTargetYOrbitAngle = 0;
    float mouseYOrbitAngle = 0;
    host::Vector3 keysOrbitDirection;
    float keysTargetOrbitAngle = 0;
    float keysOrbitAngle = 0;
    float xOrbitAngle = 0; // of the keys and the mouse together
    float orbitTimer = 0;  // left until the mouse's orbit swings back
    bool mouseOrbitChanged = false;
    bool skippingDistantOrbit = false;

    // The showcase.
    host::Vector3 showcasePosition;
    host::Vector3 showcaseLookPoint;
    float showcaseOrbitAngle = 0;
    float showcaseTimer = 0;
    float showcaseFactor = 0;
    bool canShowcase = false;
    bool showcasing = false;

    // Obstacles.
    host::Vector3 obstaclesCenter;  // where the ray starts
    float obstaclesDistance = 0;    // to the rig, from the centre or from the obstacle in the way
    float maxObstaclesDistance = 0; // from the centre to that obstacle; 0 without one
    int obstacleHitsCount = 0;
    int vehiclesLayerMask = 0;
};

/// Brings an angle into [-180, 180] degrees by whole turns. One that is not finite gives 0.
inline float WrapOrbitAngle(float angle) {
    return host::IsFinite(angle) ? std::remainder(angle, 360.0f) : 0;
}

} // namespace Trevant::Core
