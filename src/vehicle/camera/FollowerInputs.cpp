#include "vehicle/camera/FollowerInputs.h"

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/PlayerControls.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/hud/VehicleUIController.h"

#include "host/graphics/Screen.h"
#include "host/ui/Pointers.h"

#include <algorithm>

namespace Trevant::Core {
namespace {

/// The fingers on the controls drive, and one that landed anywhere else looks around meanwhile: the first such finger
/// gives the movement, as a share of the screen. Taking the first finger of all, or none while a control is held,
/// would leave a phone player unable to glance aside while driving, and would turn the view by pixels, further on a
/// larger screen.
host::Vector2 LookingMovement(std::span<const host::Touch> touches) {
    const auto looking = std::ranges::find_if(touches, [](const host::Touch& touch) {
        return touch.phase != host::TouchPhase::Ended && !host::Pointers::Holds(touch.id);
    });
    if (looking == touches.end())
        return host::Vector2::zero;
    const host::Vector2 screen = host::Screen::Size();
    return {looking->movement.x * touchScreen.x / screen.x, looking->movement.y * touchScreen.y / screen.y};
}

} // namespace

void FollowerInputsSheet::Update() {
    if (HasInternalErrors())
        return;
    if (Settings()->inputSystem == InputSystem::InputsManager)
        UpdateInputsManager();
    else
        UpdateLegacyInputs();
    UpdateMobileInputs();
}

template <class Controls>
void FollowerInputsSheet::Read(const Controls& controls) {
    const PlayerInputOptions& names = *Settings();
    const std::span<const host::Touch> touches = controls.Touches();

    MouseMovement = AnyMobilePresetInputInUse ? host::Vector2::zero : controls.MouseMovement();
    CameraView = {controls.Value(names.sidewaysCameraViewInput), controls.Value(names.forwardCameraViewInput)};
    ChangeCameraWasPressed = controls.Down(names.changeCameraButtonInput);
    OrbitMouseButton = follower && follower->HasCameras() &&
                       controls.MouseButtonHeld(follower->Stats().currentCamera.orbitMouseButton);
    ForwardCameraViewWasPressed = controls.Down(names.forwardCameraViewInput);
    SidewaysCameraViewWasPressed = controls.Down(names.sidewaysCameraViewInput);
    TouchUsed = !touches.empty();
    TouchMovement = LookingMovement(touches);
    AnyKeyWasPressed = controls.AnyDown() || AnyMobilePresetInputWasPressed;
}

void FollowerInputsSheet::UpdateInputsManager() {
    // The input manager runs only for as long as the registry does.
    if (Manager())
        Read(MappedControls{Manager()->PlayerGamepadIndex()});
}

void FollowerInputsSheet::UpdateLegacyInputs() {
    Read(LegacyControls{});
}

void FollowerInputsSheet::UpdateMobileInputs() {
    UI::MobileInputPreset* layout = UI::VehicleUIController::TouchLayoutInCharge();
    if (!layout)
        return;
    AnyMobilePresetInputInUse = layout->AnyInputInUse();
    AnyMobilePresetInputWasPressed = layout->AnyInputWasPressed();
    ChangeCameraWasPressed = layout->ChangeCamera().WasPressed();
}

FollowerInputsAccess::FollowerInputsAccess(const FollowerInputsSheet& sheet)
    : mouseMovement(sheet.MouseMovement), touchMovement(sheet.TouchMovement), cameraView(sheet.CameraView),
      changeCameraWasPressed(sheet.ChangeCameraWasPressed), orbitMouseButton(sheet.OrbitMouseButton),
      forwardCameraViewWasPressed(sheet.ForwardCameraViewWasPressed),
      sidewaysCameraViewWasPressed(sheet.SidewaysCameraViewWasPressed), touchUsed(sheet.TouchUsed),
      anyKeyWasPressed(sheet.AnyKeyWasPressed), anyMobilePresetInputInUse(sheet.AnyMobilePresetInputInUse),
      anyMobilePresetInputWasPressed(sheet.AnyMobilePresetInputWasPressed) {}

} // namespace Trevant::Core
