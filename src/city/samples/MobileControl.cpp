/*
 * Serves one finger on each half of the screen. A press claims that half's pad, moves it under the
 * finger and stores the pointer, by which later drags and releases are matched. The events leave
 * input vectors behind, and OnFrame turns these into camera pitch, walker yaw and steps.
 */
#include "city/samples/MobileControl.h"

#include "city/samples/Walking.h"
#include "host/assets/Fields.h"
#include "host/graphics/Screen.h"
#include "host/system/Application.h"
#include "host/ui/Image.h"

namespace Carvik {

using namespace host;

namespace {

bool IsOnLookSide(float x) {
    return x > static_cast<float>(Screen::Width() / 2);
}

/// Sets a pad's input and its knob from where the finger is.
void Follow(Vector2 screenPoint, const Image& pad, const Image& knob, Vector3& input) {
    const RectTransform& area = pad.RectTransform();
    const std::optional<Vector2> point = area.ScreenToLocal(screenPoint);
    if (!point)
        return;

    const Rect rect = area.LocalRect();
    const Vector2 size = area.SizeDelta();
    // Maps the pad to the range -1 to 1 on both axes, for local coordinates that count from its
    // centre. On a pad of 200 by 200, the point (50, 0) gives fromRight -0.25 and fromBottom 0.5,
    // hence an input of 0.5 sideways and 0 forwards.
    const float fromRight = (point->x - 0.5f * rect.width) / size.x;
    const float fromBottom = (point->y + 0.5f * rect.height) / size.y;
    input = ClampMagnitude(Vector3{2.0f * fromRight + 1.0f, 0.0f, 2.0f * fromBottom - 1.0f}, 1.0f);
    knob.RectTransform().SetAnchoredPosition({input.x * size.x / 3.0f, input.z * size.y / 3.0f});
}

} // namespace

void MobileControl::OnCreate() {
    Application::SetTargetFrameRate(60);
    analogLeft = Transform().Find("AnalogLeft")->Owner();
    lookDirection = Transform().Find("LookDirection")->Owner();
    camLook = player->Transform().Find("Camera")->Owner();
    imgAnalog = analogLeft->GetComponent<Image>();
    imgLook = lookDirection->GetComponent<Image>();
    joystickImgAnalog = analogLeft->Transform().Child(0).GetComponent<Image>();
    joystickImgLook = lookDirection->Transform().Child(0).GetComponent<Image>();
    rectTransform = GetComponent<RectTransform>();
    charController = player->GetComponent<CharacterController>();
    // Comes last because it reads camLook.
    RebaseView();
}

void MobileControl::OnFrame() {
    constexpr float pitchRange = -60.0f; // degrees at the top of the pad
    constexpr float yawRange = 180.0f;   // degrees at its right edge
    constexpr float hurryFactor = 2.0f;

    // The angles are set from the base rather than added up, so a resting finger holds the view
    // still: a base yaw of 90 and an input of 0.5 give 180 in every frame.
    camLook->Transform().SetLocalEulerAngles({xyBase.x + inputVectorLook.z * pitchRange, 0.0f, 0.0f});
    player->Transform().SetEulerAngles({0.0f, xyBase.y + inputVectorLook.x * yawRange, 0.0f});
    Walk(*charController, inputVectorAnalogic.x, inputVectorAnalogic.z, IsHurrying() ? speed * hurryFactor : speed);
}

void MobileControl::RebaseView() {
    xyBase = {camLook->Transform().LocalEulerAngles().x, player->Transform().LocalEulerAngles().y};
}

void MobileControl::OnPointerDown(const PointerEvent& event) {
    if (IsOnLookSide(event.position.x) ? toqueLook : toqueAnalogic)
        return;
    const std::optional<Vector2> local = rectTransform->ScreenToLocal(event.position);
    if (!local)
        return;

    // Moves the origin from the element's centre to its lower left corner: on an element 1920
    // wide, a local x of -460 becomes 500.
    const Vector2 fromCorner = *local + rectTransform->LocalRect().Size() / 2.0f;
    const Vector3 scale = Transform().LocalScale();
    const Vector2 place{fromCorner.x * scale.x, fromCorner.y * scale.y};
    const bool looks = IsOnLookSide(place.x);
    // Claims the pad and learns in the same step whether another finger already had it.
    if (std::exchange(looks ? toqueLook : toqueAnalogic, true))
        return;

    (looks ? lookPointer : movePointer) = event.pointer;
    // The input of the previous look is still in force, so the base has to take in the angles it
    // led to before OnDrag replaces it. Otherwise the view would jump back.
    if (looks)
        RebaseView();
    (looks ? imgLook : imgAnalog)->RectTransform().SetScreenPosition(place);
    // The press counts as the first drag. The flag and the pointer must be set by now, or OnDrag
    // would ignore the event.
    OnDrag(event);
}

void MobileControl::OnDrag(const PointerEvent& event) {
    if (HoldsLookPad(event))
        Follow(event.position, *imgLook, *joystickImgLook, inputVectorLook);
    else if (HoldsMovePad(event))
        Follow(event.position, *imgAnalog, *joystickImgAnalog, inputVectorAnalogic);
}

void MobileControl::OnPointerUp(const PointerEvent& event) {
    if (HoldsLookPad(event)) {
        // The input stays, which keeps the view where it is.
        toqueLook = false;
    } else if (HoldsMovePad(event)) {
        toqueAnalogic = false;
        // Without this, OnFrame would keep walking with the last input.
        inputVectorAnalogic = {};
        joystickImgAnalog->RectTransform().SetAnchoredPosition({});
    }
}

void MobileControl::Describe(Fields& fields) {
    fields("player", player);
    fields("speed", speed);
}

} // namespace Carvik
