/*
 * Turns mouse movement into a pitch of the camera and a yaw of the whole walker, then walks along
 * the axes that the yaw has just set, which is why Look comes before Walk.
 */
#include "city/samples/CharacterControl.h"

#include "city/samples/Walking.h"
#include "host/assets/Fields.h"
#include "host/input/Devices.h"

namespace Carvik {

using namespace host;

void CharacterControl::OnFirstFrame() {
    Devices::Current().SetCursorLocked(true);
    charController = GetComponent<CharacterController>();
    cam = Transform().Find("Camera");
}

void CharacterControl::OnFrame() {
    constexpr float hurryFactor = 1.4f;

    Look();
    Walk(*charController, LegacyInput::Axis("Horizontal"), LegacyInput::Axis("Vertical"),
         IsHurrying() ? speed * hurryFactor : speed);
}

void CharacterControl::Look() {
    constexpr float steepest = 70.0f; // degrees

    xRotation -= LegacyInput::RawAxis("Mouse Y");
    // Only the pitch that is shown is limited: at an xRotation of 80 the camera stays at 70.
    cam->SetLocalEulerAngles({Clamp(xRotation, -steepest, steepest), 0.0f, 0.0f});
    Transform().Rotate(Vector3::up * LegacyInput::RawAxis("Mouse X"));
}

void CharacterControl::Describe(Fields& fields) {
    fields("speed", speed);
}

} // namespace Carvik
