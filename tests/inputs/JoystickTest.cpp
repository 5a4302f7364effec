/*
 * Feeds touches to the host's touchscreen and checks what on-screen joysticks make of them:
 * values, press state, events, and where handle and background stand. The fixture builds a stick
 * inside a canvas; its gesture helpers feed the device and then run one frame, so expectations see
 * the state right after that frame. Half the background's width, 100 pixels, is full deflection,
 * which gives the numbers in the tests.
 */
#include "inputs/mobile/JoystickKinds.h"
#include "inputs/mobile/JoystickRotationVisualizer.h"

#include "host/input/Devices.h"
#include "host/ui/Elements.h"
#include "support/WorldTest.h"

namespace Utilities::Inputs::Mobile {
namespace {

using namespace testing;
using host::Vector2;

constexpr Vector2 middle{300, 300};

auto At(float x, float y) {
    return FieldsAre(FloatNear(x, 1e-3f), FloatNear(y, 1e-3f));
}

class JoystickTest : public WorldTest {
protected:
    /// An area of 400 × 400 pixels with a background of 200 × 200 in its middle.
    template <class T = FixedJoystick>
    host::Ref<T> Add(Vector2 center = middle) {
        // The area's corner lies 200 pixels below and left of the centre, so the default area
        // spans 100 to 500 on both axes.
        const auto area =
            host::NewGroup("Area", *canvas, {host::Anchor::bottomLeft, center - Vector2{200, 200}, Vector2{400, 400}});
        const auto joystick = area->Owner().AddComponent<T>();
        joystick->background = host::NewGroup("Background", *area, {.size = Vector2{200, 200}});
        joystick->handle = host::NewGroup("Handle", *joystick->background, {.size = Vector2{50, 50}});
        RunFrames(1);
        return joystick;
    }

    void Touch(Vector2 position, int finger = 0) {
        host::Devices::Current().Touchscreen().FeedDown(finger, position);
        RunFrames(1);
    }

    void Drag(Vector2 position, int finger = 0) {
        host::Devices::Current().Touchscreen().FeedMove(finger, position);
        RunFrames(1);
    }

    void Lift() {
        host::Devices::Current().Touchscreen().ReleaseAll();
        RunFrames(1);
    }

    host::Ref<host::Canvas> canvas = host::NewCanvas("Canvas");
};

TEST_F(JoystickTest, DragIsClampedPerAxisAndMovesTheHandle) {
    const auto stick = Add();
    Touch(middle);
    Drag(middle + Vector2{150, 0});
    // 150 pixels over a half width of 100 make 1.5, which is clamped to 1.
    EXPECT_THAT(stick->HandleValue(), At(1, 0));
    EXPECT_THAT(stick->handle->AnchoredPosition(), At(100, 0));
    Drag(middle + Vector2{150, 150});
    // Each axis is clamped by itself, so the corner reads (1, 1) and not a vector of length 1.
    EXPECT_THAT(stick->HandleValue(), At(1, 1));
    Lift();
    EXPECT_THAT(stick->HandleValue(), At(0, 0));
    EXPECT_THAT(stick->handle->AnchoredPosition(), At(0, 0));
}

TEST_F(JoystickTest, DeadZoneSnapAndAxisShapeTheValue) {
    const auto stick = Add();
    stick->SetDeadZone(-0.2f);
    Touch(middle + Vector2{10, 50});
    // The x of 10 / 100 = 0.1 falls inside the zone although the setting is negative, and y keeps
    // its plain 0.5 without rescaling.
    EXPECT_THAT(stick->HandleValue(), At(0, 0.5f));
    stick->SetSnapY(true);
    Drag(middle + Vector2{10, -50});
    EXPECT_THAT(stick->HandleValue(), At(0, -1));

    std::vector<float> reported;
    stick->onXValueChanged.Add([&](float x) { reported.push_back(x); });
    // With one axis chosen, y drops from -1 to 0 silently: neither its own event nor the combined
    // one may fire.
    stick->onYValueChanged.Add([](float) { ADD_FAILURE(); });
    stick->onValueChanged.Add([](Vector2) { ADD_FAILURE(); });
    stick->SetAxisOptions(JoystickAxis::Horizontal);
    Drag(middle + Vector2{50, 50});
    // The extra frames with a resting finger show that an unchanged value is not reported again.
    RunFrames(2);
    EXPECT_THAT(stick->HandleValue(), At(0.5f, 0));
    EXPECT_THAT(reported, ElementsAre(0.5f));
}

TEST_F(JoystickTest, TwoFingersWorkAStickAndAButton) {
    const auto stick = Add();
    const auto button = Add({900, 300});
    button->type = JoystickType::Button;
    std::string events;
    button->onPress.Add([&] { events += "press "; });
    button->onRelease.Add([&] { events += "release"; });

    Touch(middle, 1);
    Touch({950, 300}, 2);
    EXPECT_TRUE(button->WasPressed());
    Drag(middle + Vector2{-50, 0}, 1);
    EXPECT_THAT(stick->HandleValue(), At(-0.5f, 0));
    // WasPressed has lapsed because the drag ran another frame, while PressValue lasts as long as
    // the finger.
    EXPECT_FALSE(button->WasPressed());
    EXPECT_EQ(button->PressValue(), 1);
    EXPECT_THAT(button->handle->AnchoredPosition(), At(0, 0));
    Lift();
    EXPECT_TRUE(button->WasReleased());
    EXPECT_EQ(events, "press release");
}

TEST_F(JoystickTest, SmoothControlComesToExactlyZero) {
    const auto stick = Add();
    stick->interpolation = JoystickInterpolation::Smooth;
    Touch(middle + Vector2{100, 0});
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.05f);
    RunSeconds(3);
    EXPECT_EQ(stick->PressValue(), 1);
    Lift();
    // The comparison is with exact zero, so a value that merely creeps closer fails.
    EXPECT_LT(RunUntil([&] { return stick->Horizontal() == 0 && stick->PressValue() == 0; }, 3), 3);
}

TEST_F(JoystickTest, BackgroundWithoutWidthReadsZero) {
    const auto stick = Add();
    stick->background->SetSizeDelta({0, 200});
    // There is no width to divide the 30 pixels by, so x has to read 0, not infinity; y still
    // gives 50 / 100.
    Touch(middle + Vector2{30, 50});
    EXPECT_THAT(stick->HandleValue(), At(0, 0.5f));
}

TEST_F(JoystickTest, MovingBackgroundsAppearUnderTheFingerAndOnlyDynamicOnesFollow) {
    // The drag ends 150 pixels right of the touch, 50 beyond the half width, so a background that
    // follows moves by 50 and a floating one by 0.
    const auto expect = [&](host::Ref<Joystick> stick, float pulled) {
        const host::SceneObject& background = stick->background->Owner();
        EXPECT_FALSE(background.ActiveSelf());
        Touch({200, 250});
        EXPECT_TRUE(background.ActiveSelf());
        EXPECT_THAT(stick->HandleValue(), At(0, 0));
        Drag({350, 250});
        EXPECT_THAT(stick->background->ScreenPosition(), At(200 + pulled, 250));
        Lift();
        EXPECT_FALSE(background.ActiveSelf());
    };
    expect(Add<FloatingJoystick>(), 0);
    expect(Add<DynamicJoystick>(), 50);

    const auto variable = Add<VariableJoystick>();
    variable->SetMode(VariableJoystick::JoystickType::Floating);
    expect(variable, 0);
    variable->SetMode(VariableJoystick::JoystickType::Dynamic);
    expect(variable, 50);
    // Going back to fixed has to show the hidden background again and return it from (250, 250) to
    // the middle.
    variable->SetMode(VariableJoystick::JoystickType::Fixed);
    EXPECT_TRUE(variable->background->Owner().ActiveSelf());
    EXPECT_THAT(variable->background->ScreenPosition(), At(middle.x, middle.y));
}

TEST_F(JoystickTest, OutsideACanvasItIsPressedButNeverMoved) {
    const auto stick = Make<Joystick>();
    stick->background = Make<host::RectTransform>();
    stick->handle = Make<host::RectTransform>();
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("The Joystick is not placed inside a canvas"));
    // The handler is called directly, as no canvas is there to pass on a touch.
    stick->OnPointerDown({.position = middle});
    RunFrames(1);
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_THAT(stick->HandleValue(), At(0, 0));
}

TEST_F(JoystickTest, VisualizerTurnsWithItsSource) {
    const auto stick = Add();
    const auto wheel = Make<JoystickRotationVisualizer>();
    wheel->source = stick;
    wheel->axis = JoystickAxis::Horizontal;
    wheel->angleInterval = {90, -90, true};
    Touch(middle + Vector2{-50, 0});
    // An x of -0.5 is a quarter of the way from -1 to 1, and 90 + 0.25 × (-90 - 90) = 45.
    EXPECT_NEAR(wheel->Transform().LocalEulerAngles().z, 45, 1e-3);
}

} // namespace
} // namespace Utilities::Inputs::Mobile
