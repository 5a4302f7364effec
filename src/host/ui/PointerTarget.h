#pragma once

#include "host/math/Vector2.h"
#include "host/scene/Script.h"

namespace host {

/// What the mouse or one finger did.
struct PointerEvent {
    static constexpr int mouse = 0;

    int pointer = mouse;    // or the id of a touch
    Vector2 position;       // pixels from the bottom left of the screen
    bool cancelled = false; // an up that comes because the target was hidden or disabled while it was held
};

/// A script on an element that takes pointers, as a frame begins. A pointer that goes down on the element's rectangle,
/// or on a graphic below it, belongs to this script until its up, wherever it is dragged. The up never comes in the
/// frame of the down. Of several targets under a pointer, the one in front takes it.
class PointerTarget : public Script {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    PointerTarget() = default;
};

} // namespace host
