/*
 * Limits writes to the camera rig's options, and lists the stored options by name for
 * host::Fields. Two public switches decide which writes count: useSmoothCameraChange opens the
 * change time, and shakePrecision opens either the per-axis shake pair or the single multipliers.
 * A switch therefore has to be set before the values that depend on it, since a dropped write is
 * not kept for later.
 */
#include "vehicle/camera/FollowerOptions.h"

#include "utilities/Vectors.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

void FollowerOptions::SetCameraChangeTime(float value) {
    // The lower bound keeps a smooth change longer than 0 s, so that AdvanceChange divides by it
    // instead of cutting: 0 or -2 is stored as the float epsilon, about 1.2e-7.
    if (useSmoothCameraChange)
        cameraChangeTime = Utility::Max(value, std::numeric_limits<float>::epsilon());
}

void FollowerOptions::SetShakeIntensity(const host::Vector2& value) {
    if (ShakesByAxis())
        shakeIntensity = Utility::ClampInfinity(value);
}

void FollowerOptions::SetShakeSpeed(const host::Vector2& value) {
    if (ShakesByAxis())
        shakeSpeed = Utility::ClampInfinity(value);
}

void FollowerOptions::SetShakeIntensityMultiplier(float value) {
    if (!ShakesByAxis())
        shakeIntensityMultiplier = Utility::Max(value, 0.0f);
}

void FollowerOptions::SetShakeSpeedMultiplier(float value) {
    if (!ShakesByAxis())
        shakeSpeedMultiplier = Utility::Max(value, 0.0f);
}

void FollowerOptions::SetShowcaseHeightRandomization(float value) {
    // Scales the drift's frequency, not its height: 0 holds the view at a constant height, and 10
    // gives about 1.08 rad/s in PlaceShowcase.
    showcaseHeightRandomization = Utility::Clamp(value, 0.0f, 10.0f);
}

// The members go in directly, past the getters: cameraChangeTime shows its stored number even
// while CameraChangeTime() reads 0.
void FollowerOptions::Describe(host::Fields& fields) {
    fields("useSmoothCameraChange", useSmoothCameraChange);
    fields("ignorePivotsSmoothing", ignorePivotsSmoothing);
    fields("autoSetDimensions", autoSetDimensions);
    fields("shakePrecision", shakePrecision);
    fields("weight", weight);
    fields("cameraChangeTime", cameraChangeTime);
    fields("distance", distance);
    fields("distanceMultiplier", distanceMultiplier);
    fields("height", height);
    fields("heightMultiplier", heightMultiplier);
    fields("idleHeightMultiplier", idleHeightMultiplier);
    fields("idleMaximumSpeed", idleMaximumSpeed);
    fields("lookPointOffset", lookPointOffset);
    fields("shakeIntensity", shakeIntensity);
    fields("shakeSpeed", shakeSpeed);
    fields("shakeIntensityMultiplier", shakeIntensityMultiplier);
    fields("shakeSpeedMultiplier", shakeSpeedMultiplier);
    fields("mouseOrbitIntensity", mouseOrbitIntensity);
    fields("rotationDamping", rotationDamping);
    fields("heightDamping", heightDamping);
    fields("obstaclesMask", obstaclesMask);
    fields("obstaclesOffset", obstaclesOffset);
    fields("showcaseTimeout", showcaseTimeout);
    fields("showcaseSpeed", showcaseSpeed);
    fields("showcaseDistanceMultiplier", showcaseDistanceMultiplier);
    fields("showcaseHeightMultiplier", showcaseHeightMultiplier);
    fields("showcaseFieldOfView", showcaseFieldOfView);
    fields("showcaseHeightRandomization", showcaseHeightRandomization);
}

} // namespace Trevant::Core
