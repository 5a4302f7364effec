/*
 * Opens an SDL window with an OpenGL ES context, and links it to the current world through the
 * screen size, the input devices and the cursor lock. Poll brings the world up to date before a
 * frame, and Present shows the finished picture after it. Handle offers each event to both device
 * feeds, whatever it has already done with it. Sizes come in two units: pixels for the screen and
 * the picture, points for the mouse.
 */
#include "platform/window/Window.h"

#include "platform/drawing/Framebuffer.h"
#include "platform/window/DeviceFeed.h"

#include "host/graphics/Screen.h"
#include "host/input/Devices.h"
#include "host/system/Application.h"

#include <SDL.h>
#include <fmt/format.h>

namespace platform {
namespace {

std::runtime_error NoWindow(std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot open a window: {}; use --headless to run without one", reason));
}

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back to a driver that shows nothing. A driver that the user names still wins.
Uint32 ConfigureVideo() {
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland && !IsSet("SDL_VIDEODRIVER"))
        throw NoWindow("there is no display");
    // With both displays there, X11 is tried first. A driver named in the environment overrides
    // this hint, which is why the check above lets it through without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");

    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would report a touch as a mouse event as well, and it would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    return SDL_INIT_VIDEO;
}

SDL_Window* Open(const SdlSubsystem& video, const char* title, host::Vector2Int size) {
    if (!video.IsRunning())
        throw NoWindow(fmt::format("there is no display that answers ({})", SDL_GetError()));

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the scene is drawn in a framebuffer of its own

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw NoWindow(SDL_GetError());
    return window;
}

SDL_GLContext NewContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        throw NoWindow(fmt::format("the display has no OpenGL ES 3.0 ({})", SDL_GetError()));
    return context;
}

} // namespace

// Each member needs the one before it: the hints come before SDL's video starts, then the window,
// then its context. If a step throws, those already made are undone in reverse.
Window::Window(const char* title, host::Vector2Int size)
    : video(ConfigureVideo()), window(Open(video, title, size), SDL_DestroyWindow),
      context(NewContext(window.get()), SDL_GL_DeleteContext) {
    SDL_GL_SetSwapInterval(1);
    // An input method would answer a held key with its list of accents.
    SDL_StopTextInput();
    // Gives the world a screen size and the waiting events before its first frame.
    Poll();
}

Window::~Window() = default;

void Window::Poll() {
    // Pumping first lets SDL take in a resize, so that the mouse events below are scaled to the
    // new screen size.
    SDL_PumpEvents();
    const host::Vector2Int size = SizeInPixels();
    host::Screen::SetSize(size.x, size.y);

    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // After the whole queue, so that an Escape and a click in one batch lead to a single decision.
    ApplyCursorLock();
    gamepads.SendRumble();
}

void Window::Present(const Framebuffer& picture) {
    const host::Vector2Int size = SizeInPixels();
    picture.BlitToWindow(size.x, size.y);
    SDL_GL_SwapWindow(window.get());
}

host::Vector2Int Window::SizeInPixels() const {
    host::Vector2Int size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // A size of 0 becomes 1, so that neither the screen nor the blit gets an empty one.
    return {host::Max(size.x, 1), host::Max(size.y, 1)};
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        closed = true;
    else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE)
        cursorFreed = true;
    else if (event.type == SDL_MOUSEBUTTONDOWN)
        cursorFreed = false;

    host::Vector2Int points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    FeedDevices(event, ToVector2(points));
    gamepads.Handle(event);
}

void Window::ApplyCursorLock() {
    const bool wanted = host::Devices::Current().IsCursorLocked() && !cursorFreed && !host::Application::IsMobile();
    // SDL is called only on a change: Escape ends the relative mode, and the next click brings it
    // back if the world still wants the lock.
    if (wanted != cursorLocked)
        SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
    cursorLocked = wanted;
}

} // namespace platform
