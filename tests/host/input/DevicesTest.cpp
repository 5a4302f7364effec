/*
 * Feeds raw events to a keyboard, gamepad, mouse and touchscreen and checks what the controls and
 * the named axes read afterwards. Fed events are held back until a frame begins, so the tests feed
 * first, run a frame, and then read. State therefore stays the same throughout a frame, and edges
 * such as "pressed this frame" last for just one.
 */
#include "host/input/Devices.h"

#include "host/input/LegacyInput.h"
#include "support/WorldTest.h"

#include <cmath>
#include <numbers>

using namespace host;

namespace {

class DevicesTest : public WorldTest {
protected:
    /// What a control reads in the next frame, such as "down held".
    std::string Next(const ButtonControl& control) {
        // The frame comes first because it is what makes fed events visible. A tap reads "down
        // held up", a plain release reads " up" with its leading blank, and an idle control reads
        // as an empty string.
        RunFrames(1);
        return std::string(control.WasPressedThisFrame() ? "down " : "") + (control.IsPressed() ? "held" : "") +
               (control.WasReleasedThisFrame() ? " up" : "");
    }

    // Must stay above the keyboard, which is initialised from it.
    Devices& devices = Devices::Current();
    Keyboard& keyboard = devices.Keyboard();
};

TEST_F(DevicesTest, KeysChangeOnlyAsAFrameBeginsAndIgnoreRepeat) {
    const ButtonControl& key = keyboard[Key::W];
    keyboard.Feed(Key::W, true);
    EXPECT_FALSE(key.IsPressed());
    EXPECT_EQ(Next(key), "down held");
    // A second press without a release, as key repeat sends it, must not give a new "down".
    keyboard.Feed(Key::W, true);
    EXPECT_EQ(Next(key), "held");

    keyboard.Feed(Key::A, true);
    // W is still held here, yet the press of A counts as a new press of any key.
    EXPECT_EQ(Next(keyboard.AnyKey()), "down held");
    devices.ReleaseAll();
    EXPECT_EQ(Next(key), " up");
    EXPECT_EQ(Next(keyboard.AnyKey()), "");
}

TEST_F(DevicesTest, TapInsideOneFrameSetsBothEdges) {
    keyboard.Feed(Key::Space, true);
    keyboard.Feed(Key::Space, false);
    // The key counts as held for the whole frame although it is up again by then; otherwise a
    // quick tap would be lost. The next frame reads nothing, not a second release.
    EXPECT_EQ(Next(keyboard[Key::Space]), "down held up");
    EXPECT_EQ(keyboard[Key::Space].Value(), 1);
    EXPECT_EQ(Next(keyboard[Key::Space]), "");
}

TEST_F(DevicesTest, SticksHaveADeadZoneAndAreNoButtons) {
    Gamepad& pad = devices.AddGamepad("Pad");
    // Travel below the dead zone reads 0, while 0.4 comes through unscaled. 1.1 is cut to 1, and a
    // negative travel, which leans the other way, reads 0 here.
    for (const auto& [travel, value] : {std::pair{0.1f, 0.0f}, {0.4f, 0.4f}, {1.1f, 1.0f}, {-1.0f, 0.0f}}) {
        pad.Feed(GamepadControl::LeftStickLeft, travel);
        RunFrames(1);
        EXPECT_EQ(pad[GamepadControl::LeftStickLeft].Value(), value) << travel;
        EXPECT_FALSE(pad.AnyButton().IsPressed());
    }

    pad.Feed(GamepadControl::LeftStickLeft, 1);
    RunFrames(1);
    // Left and right share one axis: leaning right ends the press to the left without a zero being
    // fed for it.
    pad.Feed(GamepadControl::LeftStickRight, 0.3f);
    EXPECT_EQ(Next(pad[GamepadControl::LeftStickLeft]), " up");
}

// A direction reads its travel whichever way the stick leans, but is pressed only while the stick points its way: a
// stick that steers hard over presses neither up nor down.
TEST_F(DevicesTest, AStickDirectionIsPressedOnlyWhileTheStickPointsThatWay) {
    Gamepad& pad = devices.AddGamepad("Pad");
    const ButtonControl& up = pad[GamepadControl::LeftStickUp];
    const ButtonControl& right = pad[GamepadControl::LeftStickRight];
    // At 45 degrees both directions read about 0.71 and neither is pressed. Up reads 0.87 at 60
    // degrees and is still not pressed; by 70 it is.
    const struct {
        float degrees; // from straight right towards up
        bool upPressed;
        bool rightPressed;
    } leans[] = {{0, false, true},   {20, false, true}, {45, false, false},
                 {60, false, false}, {70, true, false}, {90, true, false}};
    for (const auto& [degrees, upPressed, rightPressed] : leans) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // Both axes are fed before the frame runs, so that the stick is judged by its new angle
        // and not by a mix of two leans.
        pad.Feed(GamepadControl::LeftStickRight, std::cos(radians));
        pad.Feed(GamepadControl::LeftStickUp, std::sin(radians));
        RunFrames(1);
        EXPECT_EQ(up.IsPressed(), upPressed) << degrees;
        EXPECT_EQ(right.IsPressed(), rightPressed) << degrees;
        EXPECT_NEAR(up.Value(), std::sin(radians), 1e-6f) << "the travel is still read " << degrees;
    }
}

TEST_F(DevicesTest, ControlsOfARemovedGamepadStayValidAndReleased) {
    Gamepad& first = devices.AddGamepad("First");
    const ButtonControl& trigger = first[GamepadControl::RightTrigger];
    first.Feed(GamepadControl::RightTrigger, 0.6f);
    devices.SetCurrentGamepad(first);
    EXPECT_EQ(Next(trigger), "down held");

    devices.RemoveGamepad(first);
    Gamepad& second = devices.AddGamepad("Second");
    // Input for a removed pad is dropped: the trigger goes up in the next frame in spite of this
    // full pull, and the reference to it can still be read.
    first.Feed(GamepadControl::RightTrigger, 1);
    EXPECT_EQ(Next(trigger), " up");
    EXPECT_EQ(trigger.Value(), 0);
    EXPECT_THAT(devices.Gamepads(), testing::ElementsAre(&second));
    EXPECT_EQ(devices.CurrentGamepad(), &second);
}

TEST_F(DevicesTest, TouchesKeepTheirOrderAndATapLastsTwoFrames) {
    Touchscreen& screen = devices.Touchscreen();
    screen.FeedDown(7, {10, 10});
    screen.FeedDown(3, {50, 50});
    // This touch begins and ends before a frame has seen it. It is spread over two frames, Began
    // and then Ended, and is gone in the third.
    screen.FeedUp(3, {50, 50});
    RunFrames(1);
    ASSERT_EQ(screen.Touches().size(), 2u);
    EXPECT_EQ(screen.Touches()[1].phase, TouchPhase::Began);

    screen.FeedMove(7, {14, 7});
    RunFrames(1);
    ASSERT_EQ(screen.Touches().size(), 2u);
    // Movement is the new position less the old: 14 - 10 and 7 - 10. Touch 7 stays first because
    // it came down first, although its number is higher.
    EXPECT_EQ(screen.Touches()[0].movement, (Vector2{4, -3}));
    EXPECT_EQ(screen.Touches()[1].phase, TouchPhase::Ended);

    RunFrames(1);
    ASSERT_EQ(screen.Touches().size(), 1u);
    EXPECT_EQ(screen.Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(DevicesTest, NamedAxesGlideWithKeysAndFollowSticksAndTheMouse) {
    keyboard.Feed(Key::LeftArrow, true);
    devices.AddGamepad("Pad").Feed(GamepadControl::RightTrigger, 0.7f);
    devices.Mouse().FeedMotion({}, {20, -5});
    devices.Mouse().FeedMotion({}, {10, 0});
    RunFrames(1, 0.1);
    // Keys move the axis by 3 a second, so 0.1 s gives 0.3, whereas the raw axis jumps to -1 and
    // the trigger's 0.7 passes through at once.
    EXPECT_FLOAT_EQ(LegacyInput::Axis("Steering Wheel"), -0.3f);
    EXPECT_EQ(LegacyInput::RawAxis("Horizontal"), -1);
    EXPECT_EQ(LegacyInput::Axis("Fuel Pedal"), 0.7f);
    EXPECT_TRUE(LegacyInput::ButtonDown("Fuel Pedal"));
    // The motions of one frame add up: (20 + 10) x 0.1. Without new motion the next frame reads 0.
    EXPECT_FLOAT_EQ(LegacyInput::Axis("Mouse X"), 3);
    EXPECT_TRUE(LegacyInput::KeyDown(KeyCode::LeftArrow));

    keyboard.Feed(Key::LeftArrow, false);
    keyboard.Feed(Key::D, true);
    RunFrames(1, 0.1);
    // Gliding on from -0.3 would only reach 0 in this frame. Reading 0.3 means that a change of
    // direction starts again from zero.
    EXPECT_FLOAT_EQ(LegacyInput::Axis("Horizontal"), 0.3f);
    EXPECT_EQ(LegacyInput::Axis("Mouse X"), 0);
    EXPECT_THROW(LegacyInput::Axis("Warp Drive"), std::invalid_argument);
}

} // namespace
