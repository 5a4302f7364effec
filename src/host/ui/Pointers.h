#pragma once

#include "host/scene/System.h"
#include "host/ui/PointerTarget.h"

#include <vector>

namespace host {

class Mouse;
struct Touch;

/// Turns the left mouse button and the touches into pointer events, for the overlay first and then for the canvases.
/// There is one for each world that has an interface.
class Pointers final : public System {
public:
    /// Makes sure that the current world delivers pointer events.
    static void Start();

    /// Whether the pointer went down on an element that takes it, or on the overlay, and is still down. The mouse is
    /// `PointerEvent::mouse`, and a finger its touch's `id`.
    static bool Holds(int pointer);

    Pointers();

    void BeginFrame() override;

private:
    /// A pointer that is down on something.
    struct Grip {
        int pointer;
        Vector2 position;
        bool onOverlay;
        Ref<PointerTarget> target;
    };

    void CancelHiddenTargets();
    void Follow(const Mouse& mouse);
    void Follow(const Touch& touch);

    void Press(int pointer, Vector2 position);
    void Move(int pointer, Vector2 position);
    void Release(int pointer, bool cancelled = false);
    std::vector<Grip>::iterator Find(int pointer);

    std::vector<Grip> grips;
};

} // namespace host
