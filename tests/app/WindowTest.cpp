/*
 * Plays the program in a real window on a private X server and checks that keys, mouse, touch,
 * gamepad, resizing and closing get through. A test hands a routine to Play, which starts the
 * display and runs the program with PlayAndClose as its player. The routine causes an event from
 * outside, then waits for the devices to show it before it goes on. What it leaves in stage and
 * lastTime tells afterwards whether, and where, it got stuck.
 */
#include "app/ProgramFixture.h"
#include "app/VirtualDisplay.h"
#include "host/graphics/Screen.h"
#include "host/input/Devices.h"
#include "host/scene/Time.h"
#include "host/system/Files.h"

#include <SDL.h>

using namespace host;
using testing::HasSubstr;

namespace {

class WindowTest : public ProgramTest {
protected:
    WindowTest() {
        // Keeps the tests off the desktop of whoever runs them. Play gets a DISPLAY back from
        // VirtualDisplay, while the last test needs it unset.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
    }

    /// Plays a routine in a real window, which is closed at its end. One that gets stuck runs into `--seconds`.
    void Play(Routine (WindowTest::*routine)(), std::vector<std::string> arguments = {}) {
        // Must outlive Run, since the window and the xdotool calls depend on its server.
        const VirtualDisplay display;
        player = [this, routine] { return PlayAndClose(routine); };
        onFrame = [this] { lastTime = Time::Now(); };
        arguments.insert(arguments.end(), {"--size", "320x180", "--seconds", "60"});
        EXPECT_EQ(Run(arguments), 0) << errors;
        // A routine that waits in vain is ended by the 60 second limit, so a last frame before 59
        // means that the window was closed in time.
        EXPECT_LT(lastTime, 59) << "stuck " << stage << "\n" << errors;
        EXPECT_LE(std::ranges::count(errors, '\n'), 1) << "at most a notice that there is no sound card:\n" << errors;
    }

public:
    Routine UseKeysAndMouse() {
        Devices& devices = Devices::Current();
        stage = "at the keys";
        // Window 0 is xdotool's current window, for which it fakes real input instead of sending
        // an event to one window. The key stays down until the focus is lost.
        VirtualDisplay::Do("keydown --window 0 w");
        co_await Until([&] { return devices.Keyboard()[Key::W].IsPressed(); });

        stage = "at the mouse";
        VirtualDisplay::Do("mousemove --window %1 150 20");
        // Positions count from the bottom row: 20 pixels below the top of a window 180 high is 180
        // - 1 - 20 = 159.
        co_await Until([&] { return devices.Mouse().Position() == Vector2{150, 159}; });
        VirtualDisplay::Do("mousemove_relative -- 25 -5");
        // Up is positive here, so xdotool's -5 arrives as 5.
        co_await Until([&] { return devices.Mouse().Movement() == Vector2{25, 5}; });
        VirtualDisplay::Do("click --window 0 1");
        co_await Until([&] { return clicks == 1; });

        stage = "at the resize";
        VirtualDisplay::Do("windowsize %1 400 256");
        co_await Until([] { return Screen::Size() == Vector2{400, 256}; });

        stage = "at the loss of focus";
        // The key is still held from the first step, so only the loss of focus can release it
        // below.
        EXPECT_TRUE(devices.Keyboard()[Key::W].IsPressed());
        VirtualDisplay::Do("windowfocus 0");
        co_await While([&] { return devices.Keyboard()[Key::W].IsPressed(); });
    }

    Routine UseMouseAsFinger() {
        Devices& devices = Devices::Current();
        stage = "at the touch";
        VirtualDisplay::Do("mousemove --window %1 175 15 mousedown --window 0 1");
        co_await Until([&] { return devices.Touchscreen().Touches().size() == 1; });
        // A button that acts as a finger must not be seen as a mouse button too.
        EXPECT_FALSE(devices.Mouse().AnyButton().IsPressed());
        VirtualDisplay::Do("mouseup --window 0 1");
        co_await Until([&] { return clicks == 1; });
    }

    Routine UseGamepad() {
        Devices& devices = Devices::Current();
        // The rumble callback writes here through userdata, so this has to live until the joystick
        // is detached.
        std::pair<int, int> motors;
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                  .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                  .userdata = &motors,
                                                  .Rumble = [](void* speeds, Uint16 low, Uint16 high) {
                                                      *static_cast<std::pair<int, int>*>(speeds) = {low, high};
                                                      return 0;
                                                  }};

        stage = "at plugging in";
        // Pads that are really plugged into the machine are counted first, so the test works
        // beside them.
        const std::size_t realPads = devices.Gamepads().size();
        const int index = SDL_JoystickAttachVirtualEx(&description);
        co_await Until([&] { return devices.Gamepads().size() > realPads; });
        Gamepad& pad = *devices.Gamepads().back();

        stage = "at the controls";
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // 2000 of 32767 is about 0.06, small enough to read as zero below. SDL's vertical axis
        // points down, so -16384 is half way up.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 2000);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -16384);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        co_await Until([&] { return pad[GamepadControl::ButtonSouth].IsPressed(); });
        EXPECT_EQ(pad[GamepadControl::LeftStickRight].Value(), 0);
        EXPECT_NEAR(pad[GamepadControl::LeftStickUp].Value(), 0.5f, 0.01f);
        EXPECT_EQ(pad[GamepadControl::RightTrigger].Value(), 1);

        stage = "at the rumble";
        pad.SetRumble({3, 0.25f});
        // The strength 3 is held to the full 0xffff, and a quarter of that rounds to 0x4000.
        co_await Until([&] { return motors == std::pair(0xffff, 0x4000); });

        stage = "at pulling out";
        SDL_JoystickDetachVirtual(index);
        co_await Until([&] { return devices.Gamepads().size() == realPads; });
        EXPECT_EQ(pad[GamepadControl::RightTrigger].Value(), 0);
    }

private:
    Routine PlayAndClose(Routine (WindowTest::*routine)()) {
        stage = "at the focus";
        VirtualDisplay::Do("windowfocus %1");
        co_await Until([] { return SDL_GetKeyboardFocus() != nullptr; });
        co_await (this->*routine)();

        stage = "at closing";
        // UseKeysAndMouse ends without the focus, and the request to close goes to the window that
        // has it.
        VirtualDisplay::Do("windowfocus %1");
        VirtualDisplay::CloseFocusedWindow();
    }

    std::string stage;
    float lastTime = 0;
};

TEST_F(WindowTest, TakesRealKeysAndMouseIsResizedAndCloses) {
    Play(&WindowTest::UseKeysAndMouse, {"--screenshot", PathOf("last.png")});
    // Bytes 16 to 23 of a PNG hold width and height, highest byte first: 0x0190 is 400 and 0x0100
    // is 256, the size after the resize. The explicit length keeps the zero bytes in the string.
    EXPECT_EQ(ReadFile(PathOf("last.png")).substr(16, 8), std::string("\0\0\x01\x90\0\0\x01\0", 8))
        << "the PNG's width and height";
}

TEST_F(WindowTest, MouseIsAFingerWithTouch) {
    Play(&WindowTest::UseMouseAsFinger, {"--touch"});
}

TEST_F(WindowTest, GamepadIsPluggedInUsedAndPulledOut) {
    Play(&WindowTest::UseGamepad);
}

TEST_F(WindowTest, WithoutADisplayItPointsToHeadless) {
    EXPECT_EQ(Run({}), 1);
    EXPECT_THAT(errors, AllOf(HasSubstr("no display"), HasSubstr("--headless")));

    // A display that is named but has no server must give the same advice as none at all.
    setenv("DISPLAY", ":4242", 1);
    EXPECT_EQ(Run({}), 1);
    EXPECT_THAT(errors, AllOf(HasSubstr("no display"), HasSubstr("--headless")));
}

} // namespace
