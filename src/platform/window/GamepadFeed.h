#pragma once

#include "platform/window/SdlSubsystem.h"

#include "host/input/Gamepad.h"

#include <map>
#include <memory>

union SDL_Event;
struct _SDL_GameController;

namespace platform {

/// Mirrors SDL's game controllers in the current world's devices, and sends their rumble back. Must not outlive that
/// world. Where SDL cannot reach controllers, there simply are none.
class GamepadFeed {
public:
    GamepadFeed();
    ~GamepadFeed();

    /// Ignores the events that are not about controllers.
    void Handle(const SDL_Event& event);

    /// Once a frame. SDL's rumble lasts for a time, so one that holds is renewed.
    void SendRumble();

private:
    struct Pad {
        std::unique_ptr<_SDL_GameController, void (*)(_SDL_GameController*)> controller;
        host::Gamepad& gamepad;
        host::Rumble sent;
        std::uint64_t sentAt = 0; // ms
    };

    void Connect(int deviceIndex);
    void Disconnect(int instance);
    host::Gamepad* Find(int instance);

    SdlSubsystem subsystem;
    std::map<int, Pad> pads; // by SDL's instance id
};

} // namespace platform
