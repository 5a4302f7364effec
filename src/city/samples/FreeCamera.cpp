/*
 * Turns first and flies second, so a frame's movement follows the view just set. The movement is
 * scaled by the frame time, which keeps the speed independent of the frame rate.
 */
#include "city/samples/FreeCamera.h"

#include "city/samples/Walking.h"
#include "host/assets/Fields.h"
#include "host/input/Mouse.h"
#include "host/physics/RigidBody.h"

namespace Carvik {

using namespace host;

void FreeCamera::OnFirstFrame() {
    // The body is optional. With its rotation frozen, physics does not turn it against the mouse.
    if (const Ref<RigidBody> body = GetComponent<RigidBody>())
        body->SetFreezeRotation(true);
}

void FreeCamera::OnFrame() {
    if (LegacyInput::MouseButtonHeld(static_cast<int>(MouseButton::Right)))
        Turn();
    Fly();
}

void FreeCamera::Turn() {
    constexpr float steepest = 89.5f; // degrees

    const float yaw = Transform().LocalEulerAngles().y + LegacyInput::Axis("Mouse X") * mouseSensitivityX;
    // Pitch is summed in rotY instead of being read back from the transform, so the clamp works on
    // a signed angle.
    rotY = Clamp(rotY + LegacyInput::Axis("Mouse Y") * mouseSensitivityY, -steepest, steepest);
    Transform().SetLocalEulerAngles({-rotY, yaw, 0.0f});
}

void FreeCamera::Fly() {
    const Vector3 input{LegacyInput::Axis("Horizontal"), 0.0f, LegacyInput::Axis("Vertical")};
    if (input.x == 0.0f && input.z == 0.0f)
        return;
    const float distance = (IsHurrying() ? speedFast : speedNormal) * Time::DeltaTime();
    // The full rotation applies, pitch included, so flying forwards follows the line of sight.
    Transform().SetLocalPosition(Transform().LocalPosition() + Transform().LocalRotation() * (input * distance));
}

void FreeCamera::Describe(Fields& fields) {
    fields("speedNormal", speedNormal);
    fields("speedFast", speedFast);
    fields("mouseSensitivityX", mouseSensitivityX);
    fields("mouseSensitivityY", mouseSensitivityY);
}

} // namespace Carvik
