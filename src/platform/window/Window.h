#pragma once

#include "platform/window/GamepadFeed.h"

#include "host/math/IntVectors.h"

struct SDL_Window;

namespace platform {

class Framebuffer;

/// The game's window, with its OpenGL ES 3.0 context, which is current while it lives, and the devices that come with
/// it. It feeds the current world, and must not outlive it.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display, or none that can draw.
    Window(const char* title, host::Vector2Int size);
    ~Window();

    /// Before a frame: passes on the screen's size and what the user did, and applies the cursor lock and the rumble.
    void Poll();

    /// True from the moment that the user closes the window, or interrupts the program.
    bool IsClosed() const { return closed; }

    /// Shows a picture, in step with the display where the driver can.
    void Present(const Framebuffer& picture);

private:
    host::Vector2Int SizeInPixels() const;
    void Handle(const SDL_Event& event);
    void ApplyCursorLock();

    SdlSubsystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    GamepadFeed gamepads;
    bool cursorFreed = false; // Escape frees a locked cursor until the next click
    bool cursorLocked = false;
    bool closed = false;
};

} // namespace platform
