/*
 * Follows the left mouse button and the touches as each frame begins, and keeps a grip for each
 * pointer that is down on something. `Press` offers the pointer to the overlay, then to the
 * frontmost target; `Move` and `Release` pass on what happens to it and do nothing for a pointer
 * without a grip. So a press that lands on nothing stays without effect, even when dragged onto a
 * target.
 */
#include "host/ui/Pointers.h"

#include "host/input/Devices.h"
#include "host/scene/WorldLocal.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/Overlay.h"

#include <algorithm>

namespace host {
namespace {

WorldLocal<Pointers> pointers;

/// A group is transparent, and so is a graphic that belongs to no target.
Ref<PointerTarget> TargetOf(const RectTransform& element) {
    // An enabled graphic passes the pointer up to a target above it. Without one, only a target on
    // the element itself counts.
    const Ref<Graphic> graphic = element.GetComponent<Graphic>();
    const Ref<PointerTarget> target = graphic && graphic->Enabled() ? element.GetComponentInParent<PointerTarget>()
                                                                    : element.GetComponent<PointerTarget>();
    return target && target->IsActiveAndEnabled() ? target : nullptr;
}

Ref<PointerTarget> TargetAt(Vector2 position) {
    Ref<PointerTarget> frontmost;
    Canvas::VisitShownElements([&](const RectTransform& element, const Layout& layout) {
        // Later matches replace earlier ones, which relies on the elements being visited from back
        // to front.
        if (const Ref<PointerTarget> target = layout.Covers(position) ? TargetOf(element) : nullptr)
            frontmost = target;
    });
    return frontmost;
}

void Send(Ref<PointerTarget> target, void (PointerTarget::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (PointerTarget* script = target.Get())
        Guarded(*script, [&] { (script->*callback)(event); });
}

} // namespace

void Pointers::Start() {
    *pointers;
}

bool Pointers::Holds(int pointer) {
    // Only looks, so that asking does not create the system in a world without an interface.
    Pointers* current = pointers.IfMade();
    return current && current->Find(pointer) != current->grips.end();
}

Pointers::Pointers() : System(Rank::Interface) {
    // The devices must be in the loop by the time that they are read.
    Devices::Current();
}

void Pointers::BeginFrame() {
    Devices& devices = Devices::Current();
    CancelHiddenTargets();
    if (devices.IsCursorLocked())
        Release(PointerEvent::mouse, true);
    else
        Follow(devices.Mouse());
    for (const Touch& touch : devices.Touchscreen().Touches())
        Follow(touch);
}

void Pointers::CancelHiddenTargets() {
    // Goes backwards because `Release` erases the entry at hand.
    for (std::size_t i = grips.size(); i-- > 0;) {
        const Grip& grip = grips[i];
        // Overlay grips have no target and would otherwise be cancelled at once.
        if (!grip.onOverlay && !(grip.target && grip.target->IsActiveAndEnabled()))
            Release(grip.pointer, true);
    }
}

void Pointers::Follow(const Mouse& mouse) {
    const ButtonControl& button = mouse[MouseButton::Left];
    if (button.WasPressedThisFrame()) {
        // Ends a grip left from an earlier press, so that the mouse never has two.
        Release(PointerEvent::mouse);
        // Uses the point where the button went down, not where the cursor is by now; the `Move`
        // below reports the difference as a drag.
        Press(PointerEvent::mouse, mouse.PressPosition());
    }
    Move(PointerEvent::mouse, mouse.Position());
    if (!button.IsPressed())
        Release(PointerEvent::mouse);
}

void Pointers::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        Press(touch.id, touch.startPosition);
    Move(touch.id, touch.position);
    if (touch.phase == TouchPhase::Ended)
        Release(touch.id);
}

void Pointers::Press(int pointer, Vector2 position) {
    if (Overlay::Grab(position)) {
        grips.push_back({pointer, position, true, {}});
    } else if (const Ref<PointerTarget> target = TargetAt(position)) {
        // Recorded before the callback, so `Holds` is already true inside `OnPointerDown`.
        grips.push_back({pointer, position, false, target});
        Send(target, &PointerTarget::OnPointerDown, {pointer, position});
    }
}

void Pointers::Move(int pointer, Vector2 position) {
    const auto grip = Find(pointer);
    // A pointer that rests sends no `OnDrag`.
    if (grip == grips.end() || grip->position == position)
        return;
    grip->position = position;
    if (grip->onOverlay)
        Overlay::MoveGrip(position);
    else
        Send(grip->target, &PointerTarget::OnDrag, {pointer, position});
}

void Pointers::Release(int pointer, bool cancelled) {
    const auto found = Find(pointer);
    if (found == grips.end())
        return;
    // Copied because erasing invalidates `found`, and erased before the callback, so `Holds` is
    // already false for this pointer inside `OnPointerUp`.
    const Grip grip = *found;
    grips.erase(found);
    if (grip.onOverlay)
        Overlay::LetGo();
    else
        Send(grip.target, &PointerTarget::OnPointerUp, {pointer, grip.position, cancelled});
}

std::vector<Pointers::Grip>::iterator Pointers::Find(int pointer) {
    return std::ranges::find(grips, pointer, &Grip::pointer);
}

} // namespace host
