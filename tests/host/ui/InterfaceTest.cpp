/*
 * Feeds raw mouse and touch input to a canvas, runs frames, and compares what reaches the
 * elements. A recorder keeps the events of its element as short texts, and each frame is followed
 * by an overlay pass, so overlay windows compete with the canvas for the same pointer. Layout and
 * rich text parsing are checked by computed values, without input.
 */
#include "host/graphics/Screen.h"
#include "host/input/Devices.h"
#include "host/ui/Elements.h"
#include "host/ui/Overlay.h"
#include "host/ui/RichText.h"
#include "support/WorldTest.h"

#include <fmt/format.h>

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Recorder final : public PointerTarget {
public:
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancel" : "up", event); }

    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    // Keeps x alone; the tests tell places apart by it, and 50.0f is printed as `50`.
    void Note(std::string_view what, const PointerEvent& event) {
        events.push_back(fmt::format("{} {}", what, event.position.x));
    }

    std::vector<std::string> events;
};

class InterfaceTest : public WorldTest {
protected:
    // The squares at 0 and 200 cover x from 0 to 100 and from 200 to 300, so 150 and 500 hit
    // neither.
    static Placement Square(float x) { return {Anchor::bottomLeft, {x, 0}, Vector2{100, 100}}; }

    Ref<Recorder> NewRecorder(float x) { return NewGroup("Pad", *canvas, Square(x))->Owner().AddComponent<Recorder>(); }

    void Frame() {
        RunFrames(1);
        Overlay::RunPass();
    }

    void MouseAt(Vector2 position, bool down) {
        mouse.FeedMotion(position, {});
        mouse.Feed(MouseButton::Left, down);
        Frame();
    }

    Ref<Canvas> canvas = NewCanvas("Canvas");
    Mouse& mouse = Devices::Current().Mouse();
    Touchscreen& touches = Devices::Current().Touchscreen();
};

TEST_F(InterfaceTest, ElementsFollowTheirAnchorsAsTheCanvasScales) {
    canvas->SetReferenceSize({1280, 720});
    Screen::SetSize(800, 360);
    const auto panel = NewGroup("Panel", *canvas, {Anchor::topRight, {-20, -40}, Vector2{200, 100}});
    const auto inner = NewGroup("Inner", *panel);
    inner->Stretch({10, 20});

    // The width would allow 800 / 1280 = 0.625, the height 360 / 720 = 0.5, and the smaller one
    // applies. The panel's corner is then 10 and 20 pixels in from the top right of the screen, at
    // (790, 340).
    EXPECT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(panel->ScreenPosition(), (Vector2{790, 340}));
    EXPECT_EQ(inner->LocalRect(), (Rect{-90, -30, 180, 60}));
    // The panel covers 100 by 50 pixels to the left of and below its corner, and the evenly inset
    // child sits at its middle: 790 - 50 and 340 - 25.
    EXPECT_EQ(inner->ScreenPosition(), (Vector2{740, 315}));

    inner->SetScreenPosition({100, 100});
    inner->Transform().SetLocalEulerAngles({0, 0, 90});
    // Ten pixels up are 20 canvas units at a scale of 0.5, and the turn puts them on the local x
    // axis.
    EXPECT_LT(Distance(*inner->ScreenToLocal({100, 110}), {20, 0}), 1e-3f) << "x points up after an anticlockwise turn";
    // A zero scale cannot be inverted, so there is no local point to return.
    inner->Transform().SetLocalScale({});
    EXPECT_FALSE(inner->ScreenToLocal({100, 110}));
}

TEST_F(InterfaceTest, EachFingerStaysWithTheElementThatTookItsDown) {
    const auto left = NewRecorder(0);
    const auto right = NewRecorder(200);
    touches.FeedDown(0, {50, 50});
    touches.FeedDown(1, {250, 50});
    touches.FeedDown(2, {500, 50});
    Frame();
    touches.FeedUp(0, {260, 50});
    // This finger went down on empty ground, so moving it over the left pad gives that pad
    // nothing.
    touches.FeedMove(2, {40, 50});
    Frame();
    EXPECT_THAT(left->Take(), ElementsAre("down 50", "drag 260", "up 260"));
    EXPECT_THAT(right->Take(), ElementsAre("down 250"));
}

TEST_F(InterfaceTest, UpInTheFrameOfItsDownComesAFrameLater) {
    const auto pad = NewRecorder(0);
    mouse.FeedMotion({30, 50}, {});
    mouse.Feed(MouseButton::Left, true);
    // Press, motion and release all arrive before a single frame. The down keeps the place of the
    // press, and the up is held back so that the press lasts a frame.
    MouseAt({300, 50}, false);
    EXPECT_THAT(pad->Take(), ElementsAre("down 30", "drag 300"));
    Frame();
    EXPECT_THAT(pad->Take(), ElementsAre("up 300"));
}

TEST_F(InterfaceTest, FrontmostTargetTakesThePointerAndIsReleasedWhenHidden) {
    const auto behind = NewRecorder(0);
    const auto front = NewRecorder(200);
    // Lies at 200 - 200 = 0, on top of `behind`. The image has no recorder of its own, so the
    // press goes to its parent `front`.
    NewImage("Handle", *front, Square(-200), Color::white);
    NewLabel("Help", *canvas, {}, "Covers the screen, and takes nothing", 14);

    MouseAt({50, 50}, true);
    front->Owner().SetActive(false);
    Frame();
    // The press ended with the cancel, so this release must not reach the element that has come to
    // light.
    MouseAt({60, 50}, false);
    EXPECT_THAT(front->Take(), ElementsAre("down 50", "cancel 50"));
    EXPECT_THAT(behind->Take(), IsEmpty());

    MouseAt({60, 50}, true);
    EXPECT_THAT(behind->Take(), ElementsAre("down 60"));
    DestroyNow(behind->Owner());
    // The target of the press no longer exists; the release has to cope with that.
    MouseAt({70, 50}, false);
}

TEST_F(InterfaceTest, ButtonsAreClickedOnlyByAnUpOnThem) {
    int clicks = 0;
    std::vector<bool> values;
    NewButton("Button", *canvas, Square(0), "Go", [&] { ++clicks; });
    NewToggle("Toggle", *canvas, Square(200), "On", true, [&](bool on) { values.push_back(on); });

    // Only the first pair both goes down and comes up on the button. The last two both click the
    // toggle, which starts on and so reports false, then true.
    for (const auto& [from, to] : {std::pair{50.0f, 60.0f}, {50, 150}, {150, 50}, {250, 250}, {250, 250}}) {
        MouseAt({from, 50}, true);
        MouseAt({to, 50}, false);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(values, ElementsAre(false, true));
}

class OverlayWindow final : public Script {
public:
    void OnOverlay() override {
        const auto content = [this](int) {
            clicks += Overlay::Button({0, 0, 20, 20}, "x");
            // The drag area is larger than the window and comes after the button, so a press
            // anywhere else in the window drags it.
            Overlay::DragWindow({0, 0, 5000, 5000});
        };
        area = Overlay::Window(0, area, content, "");
    }

    Rect area{10, 620, 200, 90};
    int clicks = 0;
};

TEST_F(InterfaceTest, OverlayWindowCoversTheCanvasAndIsDraggedWithinTheScreen) {
    const auto covered = NewRecorder(0);
    const auto window = Make<OverlayWindow>();
    Frame();
    // Overlay coordinates run down from the top and the screen's run up: 720 - 620 - 90 = 10. This
    // first pass also makes the window known before the mouse is pressed.
    EXPECT_EQ(Overlay::Items().front().screenRect, (Rect{10, 10, 200, 90}));

    MouseAt({15, 95}, true);
    MouseAt({20, 90}, false);
    EXPECT_EQ(window->clicks, 1);
    EXPECT_EQ(window->area.Min(), (Vector2{10, 620}));

    MouseAt({50, 50}, true);
    MouseAt({350, 250}, true);
    // 300 to the right and 200 up, which in overlay coordinates lowers y from 620 to 420.
    EXPECT_EQ(window->area.Min(), (Vector2{310, 420}));
    MouseAt({5000, 5000}, false);
    MouseAt({0, 0}, false);
    // Held within the screen at 1280 - 200 = 1080 and at the top. The motion that came with the
    // release still counted, the one after it did not.
    EXPECT_EQ(window->area.Min(), (Vector2{1080, 0}));
    EXPECT_THAT(covered->Take(), IsEmpty());
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
    const auto parse = [](std::string_view text) {
        std::vector<TextRun> runs;
        ParseRichText(text, {.size = 10}, runs);
        std::string shown;
        // Green alone tells the colours apart: 255 for the default, 128 for #008000 and 0 for red.
        for (const auto& [part, style] : runs)
            shown += fmt::format("[{}{}{} {}:{}]", style.bold ? "b" : "", style.italic ? "i" : "", style.size,
                                 ToColor32(style.color).g, part);
        return shown;
    };
    // Closing bold while italic is still open ends bold only, so `d` stays italic.
    EXPECT_EQ(parse("a<b>b<i>c</b>d</i>"), "[10 255:a][b10 255:b][bi10 255:c][i10 255:d]");
    EXPECT_EQ(parse("<color=#008000>a<color=\"red\">b</color>c"), "[10 128:a][10 0:b][10 128:c]");
    // 150% of 10 is 15. The surplus closing tag disappears without effect, whereas the unknown or
    // malformed tags below stay as text.
    EXPECT_EQ(parse("<size=150%>a<size=8>b</size></size></size>c"), "[15 255:a][8 255:b][10 255:c]");
    EXPECT_EQ(parse("1 < 2 <b>x</b> <u><color=#12><size=-1> <"),
              "[10 255:1 < 2 ][b10 255:x][10 255: <u><color=#12><size=-1> <]");
}

} // namespace
