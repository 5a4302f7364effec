/*
 * Keeps one entry for each open SDL controller, which ties the controller to a gamepad in the
 * current world. Handle adds and removes entries and passes buttons and axes from SDL to the
 * gamepad; SendRumble goes the other way, from the gamepad to the motors. Entries are found by
 * SDL's instance id, and events for an id without one are ignored. SDL also announces the
 * controllers that are plugged in at the start, so they need no search.
 */
#include "platform/window/GamepadFeed.h"

#include "host/input/Devices.h"

#include <SDL.h>

namespace platform {
namespace {

using host::GamepadControl;
using enum GamepadControl;

// Must stay below the duration, or a steady rumble would have gaps: a renewal after 500 ms comes
// with about 1000 ms still to run.
constexpr Uint32 rumbleRenewal = 500;   // ms
constexpr Uint32 rumbleDuration = 1500; // ms; a game that hangs stops shaking the pad

constexpr std::pair<int, GamepadControl> buttons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DpadRight},
    {SDL_CONTROLLER_BUTTON_Y, ButtonNorth},
    {SDL_CONTROLLER_BUTTON_B, ButtonEast},
    {SDL_CONTROLLER_BUTTON_A, ButtonSouth},
    {SDL_CONTROLLER_BUTTON_X, ButtonWest},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, LeftStickButton},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, RightStickButton},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, StartButton},
    {SDL_CONTROLLER_BUTTON_BACK, SelectButton},
};

// One direction of an axis as a control of its own; `sign` makes the value positive in that
// direction.
struct HalfAxis {
    int axis;
    float sign;
    GamepadControl control;
};

// SDL's sticks have y down.
constexpr HalfAxis halfAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, 1, LeftStickRight},    {SDL_CONTROLLER_AXIS_LEFTX, -1, LeftStickLeft},
    {SDL_CONTROLLER_AXIS_LEFTY, 1, LeftStickDown},     {SDL_CONTROLLER_AXIS_LEFTY, -1, LeftStickUp},
    {SDL_CONTROLLER_AXIS_RIGHTX, 1, RightStickRight},  {SDL_CONTROLLER_AXIS_RIGHTX, -1, RightStickLeft},
    {SDL_CONTROLLER_AXIS_RIGHTY, 1, RightStickDown},   {SDL_CONTROLLER_AXIS_RIGHTY, -1, RightStickUp},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, LeftTrigger}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, RightTrigger},
};

void Feed(host::Gamepad& gamepad, const SDL_ControllerButtonEvent& event) {
    for (const auto& [button, control] : buttons)
        if (button == event.button)
            gamepad.Feed(control, event.state == SDL_PRESSED ? 1 : 0);
}

// Both halves of a stick's axis hear of each event, so that the side it has left is updated too: a
// value of −16384 on the left x axis feeds about 0.5 to LeftStickLeft and −0.5 to LeftStickRight.
// SDL's lowest value, −32768, comes out slightly beyond 1.
void Feed(host::Gamepad& gamepad, const SDL_ControllerAxisEvent& event) {
    for (const HalfAxis& half : halfAxes)
        if (half.axis == event.axis)
            gamepad.Feed(half.control, half.sign * event.value / SDL_JOYSTICK_AXIS_MAX);
}

// Clamped first, since 1.2 would give 78642, more than 16 bits hold; 0.5 gives 32768.
Uint16 MotorSpeed(float share) {
    return static_cast<Uint16>(host::RoundToInt(host::Clamp01(share) * SDL_MAX_UINT16));
}

} // namespace

GamepadFeed::GamepadFeed() : subsystem(SDL_INIT_GAMECONTROLLER) {
    // The face buttons go by position, whatever letters are printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
}

// Runs before the members go, so the world loses its gamepads and the controllers close while
// SDL's subsystem is still up.
GamepadFeed::~GamepadFeed() {
    while (!pads.empty())
        Disconnect(pads.begin()->first);
}

void GamepadFeed::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index; in the other controller events it is the instance id.
        return Connect(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return Disconnect(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (host::Gamepad* gamepad = Find(event.cbutton.which))
            Feed(*gamepad, event.cbutton);
        return;
    case SDL_CONTROLLERAXISMOTION:
        if (host::Gamepad* gamepad = Find(event.caxis.which))
            Feed(*gamepad, event.caxis);
        return;
    }
}

void GamepadFeed::SendRumble() {
    const Uint64 now = SDL_GetTicks64();
    for (auto& [instance, pad] : pads) {
        const host::Rumble wanted = pad.gamepad.Rumble();
        // A change is sent at once, including the one to rest that stops the motors. An unchanged
        // rumble waits: sent at 1000 ms, it is skipped at 1499 and renewed at 1500. A pad at rest
        // is left alone.
        if (wanted == pad.sent && (wanted == host::Rumble{} || now - pad.sentAt < rumbleRenewal))
            continue;
        SDL_GameControllerRumble(pad.controller.get(), MotorSpeed(wanted.lowFrequency),
                                 MotorSpeed(wanted.highFrequency), rumbleDuration);
        pad.sent = wanted;
        pad.sentAt = now;
    }
}

void GamepadFeed::Connect(int deviceIndex) {
    const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller that already has an entry is not opened again, which would add a second gamepad
    // for it.
    SDL_GameController* controller = pads.contains(instance) ? nullptr : SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    const char* name = SDL_GameControllerName(controller);
    host::Gamepad& gamepad = host::Devices::Current().AddGamepad(name ? name : "Gamepad");
    pads.emplace(instance, Pad{{controller, SDL_GameControllerClose}, gamepad});
}

void GamepadFeed::Disconnect(int instance) {
    // The gamepad is looked up before the entry goes; erasing the entry then closes the
    // controller. An unknown id changes nothing.
    if (host::Gamepad* gamepad = Find(instance))
        host::Devices::Current().RemoveGamepad(*gamepad);
    pads.erase(instance);
}

host::Gamepad* GamepadFeed::Find(int instance) {
    const auto found = pads.find(instance);
    return found == pads.end() ? nullptr : &found->second.gamepad;
}

} // namespace platform
