#pragma once

#include "vehicle/core/Toolkit.h"

#include "host/math/Vector2.h"

namespace Trevant::Core {

/// Reads the player's camera controls from the devices and from the touch layout in use. Its rig makes it on first
/// use, and drops it at a restart.
class FollowerInputsSheet final : Toolkit {
public:
    explicit FollowerInputsSheet(host::Ref<VehicleFollower> follower) : follower(follower) {}

    void Update();

    // A finger on a touch control must not orbit too, so both movements are zero while one is in use.
    host::Vector2 MouseMovement;
    host::Vector2 TouchMovement; // of the first finger
    host::Vector2 CameraView;    // the sideways and the forward view axes
    bool ChangeCameraWasPressed = false;
    bool OrbitMouseButton = false; // held
    bool ForwardCameraViewWasPressed = false;
    bool SidewaysCameraViewWasPressed = false;
    bool TouchUsed = false;
    bool AnyKeyWasPressed = false;
    // These two are read last, so they act on the others a frame later.
    bool AnyMobilePresetInputInUse = false;
    bool AnyMobilePresetInputWasPressed = false;

private:
    void UpdateInputsManager();
    void UpdateLegacyInputs();
    void UpdateMobileInputs();
    template <class Controls>
    void Read(const Controls& controls);

    host::Ref<VehicleFollower> follower;
};

/// One frame of the input sheet, copied for the rig's jobs.
struct FollowerInputsAccess {
    host::Vector2 mouseMovement;
    host::Vector2 touchMovement;
    host::Vector2 cameraView;
    bool changeCameraWasPressed = false;
    bool orbitMouseButton = false;
    bool forwardCameraViewWasPressed = false;
    bool sidewaysCameraViewWasPressed = false;
    bool touchUsed = false;
    bool anyKeyWasPressed = false;
    bool anyMobilePresetInputInUse = false;
    bool anyMobilePresetInputWasPressed = false;

    FollowerInputsAccess() = default;
    FollowerInputsAccess(const FollowerInputsSheet& sheet);
};

} // namespace Trevant::Core
