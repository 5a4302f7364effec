#pragma once

#include "vehicle/core/Toolkit.h"

#include "host/math/Vector2.h"

namespace Trevant::Core {

/// A drag across the same share of any screen turns the view as far as it does across this many pixels here.
inline constexpr host::Vector2 touchScreen{1280, 720};

/// Reads the player's camera controls from the devices and from the touch layout in use. Its rig makes it on first
/// use, and drops it at a restart.
class FollowerInputsSheet final : Toolkit {
public:
    explicit FollowerInputsSheet(host::Ref<VehicleFollower> follower) : follower(follower) {}

    void Update();

    host::Vector2 MouseMovement; // zero while a touch control is in use, so that a click on one does not orbit too
    host::Vector2 TouchMovement; // of the first finger that holds no control, as on a screen of `touchScreen`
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
