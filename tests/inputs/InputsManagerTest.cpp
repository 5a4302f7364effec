/*
 * Plays frames against simulated devices and checks what the manager answers about inputs, keys,
 * mouse buttons and gamepads. The usual course is to set up bindings, start with `Play`, feed
 * devices, run a frame and then query. Device changes are generally fed before a frame and read
 * after it, so the order of these calls decides what a test sees. Two inputs serve throughout:
 * `Steer`, at index 0, has two sides and an alternative axis, and `Fuel` has one side.
 */
#include "inputs/InputsTest.h"

#include "host/system/Errors.h"
#include "support/Allocations.h"

namespace Utilities::Inputs {
namespace {

using namespace testing;
using host::GamepadControl;
using Manager = InputsManager;

class InputsManagerTest : public InputsTest {
protected:
    // Runs each frame before reading, so the first value already includes whatever was pressed
    // before the call.
    std::vector<float> Steering(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Frame();
            values.push_back(Manager::InputValue("Steer"));
        }
        return values;
    }

    /// Plays a frame for each character, with the control held at each '#', and marks where `event` is true.
    std::string Timeline(std::string_view pattern, const std::function<void(bool)>& feed,
                         const std::function<bool()>& event) {
        std::string marks;
        // Marks line up with the pattern: a control fed at position 3 is in effect when mark 3 is
        // written. At 0.06 s a frame, five characters stand for 0.30 s.
        for (const char state : pattern) {
            feed(state == '#');
            Frame(0.06);
            marks += event() ? '!' : '.';
        }
        return marks;
    }
};

auto Near(std::vector<float> values) {
    return Pointwise(FloatNear(1e-6f), values);
}

TEST_F(InputsManagerTest, SmoothAxisRampsAndReturnsToExactlyZero) {
    steer->SetInterpolation(InputInterpolation::Smooth);
    Play();
    // The axis moves by 0.2 a frame and reaches the full value in the fifth. The negative run
    // starts where the positive one ended, so it also depends on a clean return to rest.
    for (const auto& [key, s] : {std::pair{Key::D, 1.0f}, {Key::A, -1.0f}}) {
        Press(key);
        EXPECT_THAT(Steering(5), Near({0.2f * s, 0.4f * s, 0.6f * s, 0.8f * s, s}));
        Release(key);
        // The ramps are compared with a tolerance, but the last value must be exactly 0: no
        // rounding remainder may keep the axis moving.
        EXPECT_THAT(Steering(5), ElementsAre(Ne(0), Ne(0), Ne(0), Ne(0), 0));
    }
}

TEST_F(InputsManagerTest, JumpSnapsToRestOnReversalAndGoesOnTheOtherWay) {
    steer->SetInterpolation(InputInterpolation::Jump);
    Play();
    Press(Key::D);
    EXPECT_THAT(Steering(2), Near({0.2f, 0.4f}));
    Release(Key::D);
    Press(Key::A);
    // From 0.4 the reversal costs one frame at 0, and the axis then grows at its usual 0.2 a frame
    // to the other side.
    EXPECT_THAT(Steering(3), Near({0, -0.2f, -0.4f}));
}

TEST_F(InputsManagerTest, StrongSideDecidesWhileBothKeysAreHeld) {
    using enum InputAxisStrongSide;
    const std::tuple<InputAxisStrongSide, Key, float> cases[] = {{None, Key::D, 0},
                                                                 {Positive, Key::A, 1},
                                                                 {Negative, Key::D, -1},
                                                                 {FirstPressing, Key::D, 1},
                                                                 {FirstPressing, Key::A, -1}};
    for (const auto& [strongSide, first, expected] : cases) {
        Devices().ReleaseAll();
        steer->Main()->SetStrongSide(strongSide);
        Play();
        // The first key gets a frame of its own, since FirstPressing can only tell the keys apart
        // if they go down in different frames. Pressing it again below leaves it held.
        Press(first);
        Frame();
        Press(Key::A);
        Press(Key::D);
        // Two frames are read to show that the decision holds and does not flip in the second.
        EXPECT_THAT(Steering(2), Each(expected));
    }
}

// Steer has an alternative axis at rest, which must not stand in for a main axis that is held away from zero.
TEST_F(InputsManagerTest, IntervalAndInversionSetTheRestAndTheHeldValue) {
    struct Case {
        Input* input;
        host::Vector2 interval;
        bool invert;
        Key key;
        float rest;
        float held;
    };
    // clang-format off
    const Case cases[] = {
        {steer.get(), {0, 100}, false, Key::D, 50, 100},
        {steer.get(), {0, 100}, false, Key::A, 50, 0},
        {steer.get(), {-1, 1},  true,  Key::D, 0,  -1},
        {fuel.get(),  {0, 1},   false, Key::W, 0,  1},
        {fuel.get(),  {0, 1},   true,  Key::W, 1,  0},
    };
    // clang-format on
    for (const auto& test : cases) {
        Input& input = *test.input;
        SCOPED_TRACE(testing::Message() << input.Name() << " " << host::KeyName(test.key) << " invert " << test.invert);
        Devices().ReleaseAll();
        input.SetValueInterval(test.interval);
        input.SetInvert(test.invert);
        Play();
        // Read before any frame has run: the rest value has to be there from the start, not 0 by
        // default.
        EXPECT_EQ(Manager::InputValue(input.Name()), test.rest);
        Press(test.key);
        Frame();
        EXPECT_EQ(Manager::InputValue(input.Name()), test.held);
        Release(test.key);
        Frame();
        EXPECT_EQ(Manager::InputValue(input.Name()), test.rest);
    }
}

TEST_F(InputsManagerTest, AlternativeAxisShowsOnlyWhileTheMainOneRests) {
    Play();
    Press(Key::LeftArrow);
    EXPECT_THAT(Steering(1), Each(-1));
    // The side queries without an axis in their name answer for both axes, so the alternative key
    // shows in them, while the queries for the main axis stay false.
    EXPECT_TRUE(Manager::InputNegativeAltAxisDown(0) && Manager::InputNegativeDown(0) && Manager::InputAltAxisDown(0));
    EXPECT_FALSE(Manager::InputNegativeMainAxisPress(0) || Manager::InputPositivePress(0) ||
                 Manager::InputMainAxisPress(0));
    Press(Key::D);
    EXPECT_THAT(Steering(1), Each(1));
    // The arrow key is still held. The main axis merely hides it in the combined value, and a
    // query for the alternative axis still gives -1.
    EXPECT_EQ(Manager::InputAltAxisValue(0), -1);
}

TEST_F(InputsManagerTest, KeysTriggersAndMouseButtonsTimeTheirEventsAlike) {
    host::Gamepad& gamepad = Devices().AddGamepad("Pad");
    Play();
    // Lies between four frames (0.24 s) and five (0.30 s), clear of either, so rounding cannot
    // shift the expected frame.
    Manager::SetHoldTriggerTime(0.29f);

    using MouseQuery = bool (*)(MouseButton);
    struct Case {
        Query<bool> query;
        MouseQuery mouseQuery;
        const char* held;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {Manager::InputDown, Manager::InputMouseButtonDown,               ".##..#.......",
                                                                          ".!...!......."},
        {Manager::InputUp, Manager::InputMouseButtonUp,                   ".##..#.......",
                                                                          "...!..!......"},
        {Manager::InputHold, Manager::InputMouseButtonHold,               ".##########.####.....",
                                                                          ".....!.!.!..........."},
        {Manager::InputDoublePress, Manager::InputMouseButtonDoublePress, ".#.#.#...#....#.....",
                                                                          "....!.!...!........."},
    };
    // clang-format on
    const auto key = [](bool down) { Devices().Keyboard().Feed(Key::W, down); };
    // The two values lie just at and just below the point where the trigger counts as pressed.
    const auto trigger = [&](bool down) { gamepad.Feed(GamepadControl::RightTrigger, down ? 0.5f : 0.49f); };
    const auto button = [](bool down) { Devices().Mouse().Feed(MouseButton::Middle, down); };
    for (const Case& test : cases) {
        const auto onFuel = [&] { return test.query("Fuel"); };
        // Key, trigger and mouse button go through the same pattern and must give identical marks,
        // although the mouse button is asked about through a different query.
        EXPECT_EQ(Timeline(test.held, key, onFuel), test.expected);
        EXPECT_EQ(Timeline(test.held, trigger, onFuel), test.expected);
        EXPECT_EQ(Timeline(test.held, button, [&] { return test.mouseQuery(MouseButton::Middle); }), test.expected);
    }
}

TEST_F(InputsManagerTest, GamepadWorksFromItsArrivalAndLetsGoWhenPulledOut) {
    Play();
    // The second round has no keyboard, and the source must still fall back to Keyboard once the
    // pad is gone.
    for (const bool hasKeyboard : {true, false}) {
        Devices().SetHasKeyboard(hasKeyboard);
        host::Gamepad& gamepad = Devices().AddGamepad("Pad");
        gamepad.Feed(GamepadControl::RightTrigger, 0.4f);
        Frame();
        // 0.4 is too little to count as a press, but the value is passed on as it is.
        EXPECT_EQ(Manager::InputValue("Fuel"), 0.4f);
        EXPECT_EQ(Manager::LastDefaultInputSource(), InputSource::Gamepad);

        Devices().RemoveGamepad(gamepad);
        Frame();
        EXPECT_EQ(Manager::InputValue("Fuel"), 0);
        EXPECT_EQ(Manager::LastDefaultInputSource(), InputSource::Keyboard);
    }
}

TEST_F(InputsManagerTest, GamepadSwappedBetweenTwoFramesIsNoticed) {
    host::Gamepad& old = Devices().AddGamepad("Old");
    Play();
    // One pad leaves and one arrives before the next frame, so the number of pads is the same as
    // before. Comparing counts would miss the change.
    Devices().RemoveGamepad(old);
    Devices().AddGamepad("New").Feed(GamepadControl::LeftStickLeft, 1);
    EXPECT_THAT(Steering(1), Each(-1));
    EXPECT_THAT(Manager::GamepadNames(), ElementsAre("New"));
}

TEST_F(InputsManagerTest, KeyboardBelongsToThePlayerOfTheDefaultGamepad) {
    Play();
    Devices().AddGamepad("First").Feed(GamepadControl::LeftStickLeft, 0.5f);
    Devices().AddGamepad("Second");
    Manager::Start();
    Press(Key::D);
    Frame();
    const auto players = [] {
        return std::array{Manager::InputValue("Steer", 0), Manager::InputValue("Steer", 1),
                          Manager::InputValue("Steer", 2)};
    };
    // Player 0 has both the stick at -0.5 and the key, and the keyboard has priority. Player 1 has
    // a pad at rest and no share in the keyboard. Index 2 has no pad and gets the keyboard's
    // value.
    EXPECT_THAT(players(), ElementsAre(1, 0, 1));
    EXPECT_FALSE(Manager::InputPress("Steer", 1));

    Manager::SetInputSourcePriority(InputSource::Gamepad);
    // No frame has run since the change: both settings act on the next query. Player 0 now shows
    // the stick.
    EXPECT_THAT(players(), ElementsAre(-0.5f, 0, 1));
    Manager::SetDefaultGamepadIndex(1);
    // The keyboard has moved to player 1, whose resting pad lets it show even though gamepads have
    // priority.
    EXPECT_THAT(players(), ElementsAre(-0.5f, 1, 1));
}

TEST_F(InputsManagerTest, LastMovingInputOfTheMapNamesTheSource) {
    host::Gamepad& gamepad = Devices().AddGamepad("Pad");
    Play();
    gamepad.Feed(GamepadControl::LeftStickLeft, 1);
    // The stick moves `Steer` and the key moves `Fuel`, which comes later in the map and so
    // decides the source. Once the key is released, `Steer` is the only one moving.
    Press(Key::W);
    Frame();
    EXPECT_EQ(Manager::LastDefaultInputSource(), InputSource::Keyboard);
    Release(Key::W);
    Frame();
    EXPECT_EQ(Manager::LastDefaultInputSource(), InputSource::Gamepad);
}

TEST_F(InputsManagerTest, QueriesNeedAStartAndARestartTakesNewBindings) {
    const auto notStarted = ThrowsMessage<std::logic_error>(StartsWith("The Inputs Manager needs to be started"));
    const std::function<void()> queries[] = {[] { Manager::InputValue(""); }, [] { Manager::InputKeyDown(Key::N); },
                                             [] { Manager::InputMouseMovement(); },
                                             [] { Manager::InputMouseAnyButtonHold(); }, [] { Manager::AnyInputUp(); }};
    EXPECT_THAT(queries, Each(notStarted));
    EXPECT_THAT(Manager::Start, ThrowsMessage<std::logic_error>(HasSubstr("only be called during Play mode")));

    Play();
    Manager::Dispose();
    // Disposing returns the manager to the state before the start, so the same queries must throw
    // again.
    EXPECT_THAT(queries, Each(notStarted));

    // Bound while the manager is stopped; the start that follows has to pick up the new key.
    fuel->SetKeyboardKey(InputAxisType::Main, InputAxisSide::Positive, Key::Space);
    Manager::Start();
    Press(Key::Space);
    Frame();
    EXPECT_TRUE(Manager::InputDown("Fuel"));

    NewWorld();
    // This test has saved no data for the new world to load. Start returns without throwing, yet
    // the manager does not count as started.
    Manager::Start();
    EXPECT_THAT(Manager::Update, notStarted);
}

TEST_F(InputsManagerTest, UnknownInputsAreReported) {
    Play();
    // Names are compared with their case, so `fuel` does not find `Fuel`.
    EXPECT_THAT(
        [] { Manager::InputPress("fuel"); },
        ThrowsMessage<std::invalid_argument>("We couldn't find an input with the name of `fuel` in the inputs list!"));
    EXPECT_THAT([] { Manager::InputPress(""); },
                Throws<host::ArgumentError>(Property(&host::ArgumentError::Parameter, StrEq("name"))));
    EXPECT_THROW(Manager::InputPress(std::shared_ptr<Input>()), host::ArgumentError);
    // The map holds two inputs, so 2 is the first index past its end.
    EXPECT_THROW(Manager::InputValue(2), std::out_of_range);
    EXPECT_THROW(Manager::InputValue(-1, -1), std::out_of_range);
}

TEST_F(InputsManagerTest, LongerMapCanBeQueriedAsSoonAsItIsLoaded) {
    const auto shorter = InputsManagerData::Snapshot();
    Manager::AddInput("Horn")->Main()->SetPositive(Key::H);
    const auto longer = InputsManagerData::Snapshot();
    Manager::LoadDataFromSheet(shorter);
    Devices().AddGamepad("Pad");
    Play();

    Manager::LoadDataFromSheet(longer);
    // Asked before a frame has run with the longer map. The manager was started with fewer inputs,
    // so its state for `Horn` must exist as soon as the map is loaded, or this query would reach
    // past the end.
    EXPECT_FALSE(Manager::InputPress("Horn"));
    Press(Key::H);
    Frame();
    EXPECT_TRUE(Manager::InputPress("Horn"));
}

TEST_F(InputsManagerTest, AnyInputCountsButtonsButNotSticks) {
    host::Gamepad& gamepad = Devices().AddGamepad("Pad");
    Play();
    gamepad.Feed(GamepadControl::LeftStickUp, 1);
    Devices().Mouse().Feed(MouseButton::Back, true);
    Frame();
    EXPECT_TRUE(Manager::AnyInputPress());
    // With true the mouse is left out, and the stick, though fully pushed, does not count either.
    // The trigger fed next does.
    EXPECT_FALSE(Manager::AnyInputPress(true));
    gamepad.Feed(GamepadControl::LeftTrigger, 1);
    Frame();
    EXPECT_TRUE(Manager::AnyInputDown(true));
}

TEST_F(InputsManagerTest, MissingControlsAnswerNeutrally) {
    Play();
    Press(Key::CapsLock);
    Press(Key::NumLock);
    Devices().Mouse().FeedScroll({3, -4});
    Frame();
    EXPECT_TRUE(Manager::InputKeyDown(Key::NumLock));
    // Caps Lock was pressed like Num Lock but is reported as up, as is a key value with no key
    // behind it; neither throws.
    EXPECT_FALSE(Manager::InputKeyDown(Key::CapsLock) || Manager::InputKeyDown(Key{500}));
    // The length of the scroll vector: 3 and -4 give 5.
    EXPECT_EQ(Manager::InputMouseScrollWheel(), 5);

    Devices().SetHasMouse(false);
    // Losing the mouse shows at once, without another frame. A negative button, by contrast, is an
    // error of the caller and throws.
    EXPECT_EQ(Manager::InputMouseScrollWheel(), 0);
    EXPECT_THROW(Manager::InputMouseButtonPress(-1), host::ArgumentError);
}

TEST_F(InputsManagerTest, RumbleNeedsNoStart) {
    const host::Gamepad& first = Devices().AddGamepad("First");
    const host::Gamepad& second = Devices().AddGamepad("Second");
    // There is no pad at index 3, so this call must do nothing, neither throw nor reach another
    // pad.
    Manager::GamepadVibration(1, 1, 3);
    Manager::GamepadVibration(0.5f, 2, 1);
    EXPECT_EQ(first.Rumble(), host::Rumble{});
    EXPECT_EQ(second.Rumble(), (host::Rumble{0.5f, 2}));
}

TEST_F(InputsManagerTest, SteadyFrameAllocatesNothing) {
    // At 29 characters the name is too long for the inline buffer of the usual std::string
    // implementations, so a query that built a string from it would allocate and be counted.
    constexpr const char* longName = "Switch Left Side Signal Light";
    Manager::AddInput(longName);
    Devices().AddGamepad("Pad");
    Play();
    const auto frame = [&] {
        Manager::Update();
        Manager::InputValue(longName);
        Manager::AnyInputPress();
    };
    // One frame runs uncounted, so that storage set up on first use does not spoil the count.
    frame();
    EXPECT_EQ(CountAllocations(frame), 0u);
}

} // namespace
} // namespace Utilities::Inputs
