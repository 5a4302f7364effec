/*
 * Gathers raw input between frames in `pending` and turns it into one steady reading when latched.
 * Presses and releases are collected as flags, so several feeds between two latches lose neither.
 */
#include "host/input/ButtonControl.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr float pressPoint = 0.5f;

} // namespace

ButtonControl ButtonControl::AnyOf(std::span<const ButtonControl> controls) {
    ButtonControl any;
    for (const ButtonControl& control : controls) {
        any.value = std::max(any.value, control.value);
        any.pressed |= control.pressed;
        any.wentDown |= control.wentDown;
        any.wentUp |= control.wentUp;
    }
    return any;
}

void ButtonControl::Feed(float newValue) {
    Feed(newValue, true);
}

void ButtonControl::Feed(float newValue, bool mayPress) {
    // NaN and negative values fail the comparison and become 0.
    pending.value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    pending.peak = std::max(pending.peak, pending.value);

    const bool nowPressed = mayPress && pending.value >= pressPoint;
    pending.wentDown |= nowPressed && !pending.pressed;
    pending.wentUp |= !nowPressed && pending.pressed;
    pending.pressed = nowPressed;
}

void ButtonControl::Latch() {
    wentDown = std::exchange(pending.wentDown, false);
    wentUp = std::exchange(pending.wentUp, false);
    const float peak = std::exchange(pending.peak, 0.0f);

    // Fed 0.8 and then 0 between two latches, the control reads pressed at 0.8 for one frame, with
    // both edges set; the next latch reads 0 and released.
    const bool tapped = wentDown && !pending.pressed;
    pressed = pending.pressed || tapped;
    value = tapped ? peak : pending.value;
}

} // namespace host
