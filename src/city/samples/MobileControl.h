#pragma once

#include "host/ui/PointerTarget.h"

namespace host {
class CharacterController;
class Image;
class RectTransform;
} // namespace host

namespace Carvik {

/// A first-person walker for touch screens: a pad appears under each thumb, the left to walk and the right to look.
///
/// Lives on an element that fills a canvas of one unit to the pixel. Its children "AnalogLeft" and "LookDirection" are
/// the images of the pads, each with its knob as first child.
class MobileControl final : public host::PointerTarget {
public:
    host::Ref<host::SceneObject> player; // has a character controller and a child "Camera"
    float speed = 10.0f;                 // m/s

    void OnPointerDown(const host::PointerEvent& event) override;
    void OnDrag(const host::PointerEvent& event) override;
    void OnPointerUp(const host::PointerEvent& event) override;

    void Describe(host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void RebaseView();
    bool HoldsMovePad(const host::PointerEvent& event) const { return toqueAnalogic && event.pointer == movePointer; }
    bool HoldsLookPad(const host::PointerEvent& event) const { return toqueLook && event.pointer == lookPointer; }

    bool toqueAnalogic = false; // a finger holds the move pad
    bool toqueLook = false;     // a finger holds the look pad
    int movePointer = 0;        // that finger
    int lookPointer = 0;        // likewise

    host::Ref<host::SceneObject> analogLeft;
    host::Ref<host::SceneObject> lookDirection;
    host::Ref<host::SceneObject> camLook;
    host::Ref<host::Image> imgAnalog;
    host::Ref<host::Image> imgLook;
    host::Ref<host::Image> joystickImgAnalog;
    host::Ref<host::Image> joystickImgLook;
    host::Ref<host::RectTransform> rectTransform;
    host::Ref<host::CharacterController> charController;

    host::Vector3 inputVectorAnalogic; // x sideways and z forwards; at most 1 long
    host::Vector3 inputVectorLook;     // x turns and z pitches; at most 1 long
    host::Vector2 xyBase;              // degrees of the camera's pitch and the walker's yaw when the look began
};

} // namespace Carvik
