#pragma once

#include "utilities/Enums.h"
#include "utilities/Numeric.h"

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/scene/Layers.h"

namespace host {
class Fields;
}

namespace Trevant::Core {

/// What a scene's author sets on the camera rig, for all presets alike. The rig derives from it, and shows its jobs
/// this part only. A setter never rejects a value: it brings it into range.
class FollowerOptions {
public:
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Utility::Clamp01(value); }
    /// 0, and not settable, without smooth changes.
    float CameraChangeTime() const { return useSmoothCameraChange ? cameraChangeTime : 0; }
    void SetCameraChangeTime(float value);

    // Where a follower sits and looks.
    float Distance() const { return distance; }
    void SetDistance(float value) { distance = Utility::Max(value, 0.0f); }
    float DistanceMultiplier() const { return distanceMultiplier; }
    void SetDistanceMultiplier(float value) { distanceMultiplier = Utility::Clamp(value, 0.5f, 10.0f); }
    float Height() const { return height; }
    void SetHeight(float value) { height = Utility::Max(value, 0.0f); }
    float HeightMultiplier() const { return heightMultiplier; }
    void SetHeightMultiplier(float value) { heightMultiplier = Utility::Clamp(value, 0.5f, 5.0f); }
    float IdleHeightMultiplier() const { return idleHeightMultiplier; }
    void SetIdleHeightMultiplier(float value) { idleHeightMultiplier = Utility::Clamp01(value); }
    float IdleMaximumSpeed() const { return idleMaximumSpeed; }
    void SetIdleMaximumSpeed(float value) { idleMaximumSpeed = Utility::Max(value, 1.0f); }
    host::Vector3 LookPointOffset() const { return lookPointOffset; }
    void SetLookPointOffset(const host::Vector3& value) { lookPointOffset = value; }

    // Shaking. The pair that belongs to the other precision reads as 1, and ignores writes.
    host::Vector2 ShakeIntensity() const { return ShakesByAxis() ? shakeIntensity : host::Vector2::one; }
    void SetShakeIntensity(const host::Vector2& value);
    host::Vector2 ShakeSpeed() const { return ShakesByAxis() ? shakeSpeed : host::Vector2::one; }
    void SetShakeSpeed(const host::Vector2& value);
    float ShakeIntensityMultiplier() const { return ShakesByAxis() ? 1 : shakeIntensityMultiplier; }
    void SetShakeIntensityMultiplier(float value);
    float ShakeSpeedMultiplier() const { return ShakesByAxis() ? 1 : shakeSpeedMultiplier; }
    void SetShakeSpeedMultiplier(float value);

    float MouseOrbitIntensity() const { return mouseOrbitIntensity; }
    void SetMouseOrbitIntensity(float value) { mouseOrbitIntensity = Utility::Max(value, 0.0f); }
    float RotationDamping() const { return rotationDamping; }
    void SetRotationDamping(float value) { rotationDamping = Utility::Max(value, 0.1f); }
    float HeightDamping() const { return heightDamping; }
    void SetHeightDamping(float value) { heightDamping = Utility::Max(value, 0.1f); }

    host::LayerMask ObstaclesMask() const { return obstaclesMask; }
    void SetObstaclesMask(host::LayerMask value) { obstaclesMask = value; }
    float ObstaclesOffset() const { return obstaclesOffset; }
    void SetObstaclesOffset(float value) { obstaclesOffset = Utility::Max(value, 0.0f); }

    // The showcase, which circles a vehicle that has been left standing.
    float ShowcaseTimeout() const { return showcaseTimeout; }
    void SetShowcaseTimeout(float value) { showcaseTimeout = Utility::Max(value, 1.0f); }
    float ShowcaseSpeed() const { return showcaseSpeed; }
    void SetShowcaseSpeed(float value) { showcaseSpeed = Utility::Clamp(value, 0.01f, 5.0f); }
    float ShowcaseDistanceMultiplier() const { return showcaseDistanceMultiplier; }
    void SetShowcaseDistanceMultiplier(float value) { showcaseDistanceMultiplier = Utility::Clamp(value, 0.5f, 10.0f); }
    float ShowcaseHeightMultiplier() const { return showcaseHeightMultiplier; }
    void SetShowcaseHeightMultiplier(float value) { showcaseHeightMultiplier = Utility::Clamp(value, 0.1f, 5.0f); }
    float ShowcaseFieldOfView() const { return showcaseFieldOfView; }
    void SetShowcaseFieldOfView(float value) { showcaseFieldOfView = Utility::Clamp(value, 1.0f, 179.0f); }
    float ShowcaseHeightRandomization() const { return showcaseHeightRandomization; }
    void SetShowcaseHeightRandomization(float value);

    void Describe(host::Fields& fields);

    bool useSmoothCameraChange = true;   // one view blends into the next
    bool ignorePivotsSmoothing = false;  // but not into or out of a pivot's
    bool autoSetDimensions = false;      // distance and height follow the vehicle's size
    Utility::Precision shakePrecision{}; // Simple: one factor for both axes

private:
    bool ShakesByAxis() const { return shakePrecision == Utility::Precision::Advanced; }

    float weight = 1;                   // share of the way to its target that the rig covers in a frame; 0 freezes it
    float cameraChangeTime = 1;         // s
    float distance = 4;                 // m behind the vehicle
    float distanceMultiplier = 2;       // the same in half lengths of the vehicle
    float height = 1.5f;                // m above the vehicle's origin
    float heightMultiplier = 1.5f;      // factor of the height that the vehicle's size gives
    float idleHeightMultiplier = 0.75f; // factor of the height while standing
    float idleMaximumSpeed = 30;        // km/h at which the full height is reached
    host::Vector3 lookPointOffset;      // m

    host::Vector2 shakeIntensity = host::Vector2::one; // factors, sideways and up
    host::Vector2 shakeSpeed = host::Vector2::one;     // factors of an intense impact's frequency
    float shakeIntensityMultiplier = 1;
    float shakeSpeedMultiplier = 1;

    float mouseOrbitIntensity = 1; // factor; for a finger too
    float rotationDamping = 3;     // 1/s
    float heightDamping = 2;       // 1/s

    host::LayerMask obstaclesMask = host::LayerMask::All();
    float obstaclesOffset = 0.05f; // m kept clear of obstacles, the vehicle and the ground

    float showcaseTimeout = 30;            // s of standing before it starts
    float showcaseSpeed = 1;               // degrees/s
    float showcaseDistanceMultiplier = 2;  // factor of three half lengths
    float showcaseHeightMultiplier = 1;    // factor of the half height
    float showcaseFieldOfView = 15;        // degrees
    float showcaseHeightRandomization = 0; // factor of the frequency at which the view drifts up and down
};

} // namespace Trevant::Core
