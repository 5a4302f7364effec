/*
 * Collects button and motion events in pending, and Latch publishes them once per frame through
 * latched, so readers see the same motion for the whole frame.
 */
#include "host/input/Mouse.h"

namespace host {

void Mouse::Feed(MouseButton button, bool down) {
    buttons.at(static_cast<std::size_t>(button)).Feed(down ? 1 : 0);
    // Uses the last position fed, so motion has to be fed before the press.
    if (button == MouseButton::Left && down)
        pending.pressPosition = pending.position;
}

void Mouse::FeedMotion(Vector2 position, Vector2 movement) {
    pending.position = position;
    pending.movement += movement;
}

void Mouse::FeedScroll(Vector2 notches) {
    pending.scroll += notches;
}

void Mouse::ReleaseAll() {
    for (ButtonControl& button : buttons)
        button.Feed(0);
}

void Mouse::Latch() {
    for (ButtonControl& button : buttons)
        button.Latch();
    latched = pending;
    // Sums start again each frame; positions carry over.
    pending.movement = {};
    pending.scroll = {};
}

} // namespace host
