/*
 * Turns SDL's input events into calls on the current world's devices. FeedDevices picks by event
 * type: mouse motion, mouse buttons and fingers go through overloads of Feed, keys and the wheel
 * go straight to their device. Mouse positions change from window points with y down to screen
 * pixels with y up, while fingers come as shares of the window and need no window size.
 */
#include "platform/window/DeviceFeed.h"

#include "platform/window/Scancodes.h"

#include "host/graphics/Screen.h"
#include "host/input/Devices.h"
#include "host/system/Application.h"

#include <SDL.h>

namespace platform {
namespace {

using host::Devices;
using host::MouseButton;
using host::Vector2;

// The finger id that the mouse goes by; its press, moves and release must share it to count as one
// touch.
constexpr std::int64_t mouseFinger = -1;

constexpr std::pair<int, MouseButton> mouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},     {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle}, {SDL_BUTTON_X1, MouseButton::Back},
    {SDL_BUTTON_X2, MouseButton::Forward},
};

/// SDL has y down.
Vector2 ToScreenVector(int x, int y, Vector2 windowSize) {
    // For differences, which have no origin: with 800×600 points on a 1600×1200 screen, a motion
    // of (10, 5) becomes (20, −10).
    const Vector2 screen = host::Screen::Size();
    return {static_cast<float>(x) * (screen.x / windowSize.x), static_cast<float>(-y) * (screen.y / windowSize.y)};
}

Vector2 ToScreenPoint(int x, int y, Vector2 windowSize) {
    // The top row of the screen is y = height − 1, so on that same screen the point (0, 0) becomes
    // (0, 1199) and (400, 300) becomes (800, 599).
    return Vector2{0, host::Screen::Size().y - 1} + ToScreenVector(x, y, windowSize);
}

void Feed(const SDL_MouseMotionEvent& event, Vector2 windowSize) {
    const Vector2 position = ToScreenPoint(event.x, event.y, windowSize);
    if (host::Application::IsMobile())
        Devices::Current().Touchscreen().FeedMove(mouseFinger, position);
    else
        Devices::Current().Mouse().FeedMotion(position, ToScreenVector(event.xrel, event.yrel, windowSize));
}

void Feed(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    Devices& devices = Devices::Current();
    const Vector2 position = ToScreenPoint(event.x, event.y, windowSize);
    const bool down = event.state == SDL_PRESSED;
    if (!host::Application::IsMobile()) {
        // The position goes first, with no motion, so that the click lands where the event
        // happened.
        devices.Mouse().FeedMotion(position, {});
        for (const auto& [number, button] : mouseButtons)
            if (number == event.button)
                devices.Mouse().Feed(button, down);
    } else if (event.button == SDL_BUTTON_LEFT) {
        if (down)
            devices.Touchscreen().FeedDown(mouseFinger, position);
        else
            devices.Touchscreen().FeedUp(mouseFinger, position);
    }
}

void Feed(const SDL_TouchFingerEvent& event) {
    host::Touchscreen& touchscreen = Devices::Current().Touchscreen();
    // SDL gives fingers from 0 to 1 with y down: (0.25, 0.1) on 1600×1200 pixels is (400, 1080).
    const Vector2 position = Scale({event.x, 1 - event.y}, host::Screen::Size());
    if (event.type == SDL_FINGERDOWN)
        touchscreen.FeedDown(event.fingerId, position);
    else if (event.type == SDL_FINGERUP)
        touchscreen.FeedUp(event.fingerId, position);
    else
        touchscreen.FeedMove(event.fingerId, position);
}

} // namespace

void FeedDevices(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeated presses, which are dropped: the keyboard hears of changes
        // only.
        if (!event.key.repeat)
            Devices::Current().Keyboard().Feed(KeyAt(event.key.keysym.scancode), event.key.state == SDL_PRESSED);
        return;
    case SDL_MOUSEMOTION:
        return Feed(event.motion, windowSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return Feed(event.button, windowSize);
    case SDL_MOUSEWHEEL:
        return Devices::Current().Mouse().FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return Feed(event.tfinger);
    case SDL_WINDOWEVENT:
        // The release of a held key or button may go to another window after this, and the key
        // would stay down here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Devices::Current().ReleaseAll();
        return;
    }
}

} // namespace platform
