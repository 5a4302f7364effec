/*
 * Draws a few interface elements into an offscreen framebuffer of 100 by 100 pixels and checks the
 * picture that is read back. The tests hang images and labels on one canvas, then look at single
 * pixels through Draw or at the bounds of the drawing through Ink. Expected values follow from the
 * layout or from an earlier drawing in the same test, so no reference pictures are kept. Pixel
 * rows count upwards from the bottom: y = 75 lies in the top half.
 */
#include "platform/interface/InterfaceRenderer.h"

#include "host/graphics/Screen.h"
#include "host/ui/Elements.h"
#include "platform/drawing/Framebuffer.h"
#include "platform/drawing/OffscreenContext.h"
#include "support/WorldTest.h"

#include <GLES3/gl3.h>

using namespace host;

namespace {

class InterfaceRendererTest : public WorldTest {
protected:
    static constexpr int side = 100;

    InterfaceRendererTest() { Screen::SetSize(side, side); }

    Bitmap Draw() {
        // Clearing acts on the bound framebuffer, so the binding comes first.
        target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw(target);
        return target.Read();
    }

    /// The box around all that is not black.
    Rect Ink() {
        const Bitmap picture = Draw();
        // The bounds start inside out, so a picture without ink gives a box whose width is not
        // positive. Red alone is examined: pure blue on black would not count as ink.
        Vector2 least{side, side};
        Vector2 most;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (picture.At(x, y).r == 0)
                    continue;
                least = Min(least, ToVector2(Vector2Int{x, y}));
                // The far edge is exclusive: pixels 10 to 69 give a box from 10 to 70, 60 wide.
                most = Max(most, ToVector2(Vector2Int{x + 1, y + 1}));
            }
        }
        return Rect::FromMinMax(least, most);
    }

    // Members are built in this order and destroyed in reverse, because the framebuffer and the
    // renderer need a GL context as long as they live.
    platform::OffscreenContext context;
    platform::Framebuffer target{side, side};
    platform::InterfaceRenderer renderer;
    Ref<Canvas> canvas = NewCanvas("Canvas");
};

TEST_F(InterfaceRendererTest, FillsGrowTheWayTheyAreNamed) {
    struct Case {
        FillMethod method;
        float amount;
        float startAngle;
        std::string_view quarters; // top left, top right, bottom left, bottom right
    };
    const auto image = NewImage("Image", *canvas, {}, Color::white);
    for (const Case& fill : {
             Case{FillMethod::Rightwards, 0.5f, 0, "#.#."},
             Case{FillMethod::Leftwards, 0.5f, 0, ".#.#"},
             Case{FillMethod::Upwards, 0.5f, 0, "..##"},
             Case{FillMethod::Downwards, 0.5f, 0, "##.."},
             Case{FillMethod::Clockwise, 0.25f, 0, ".#.."},
             Case{FillMethod::Clockwise, 0.75f, 180, "###."},
             Case{FillMethod::Anticlockwise, 0.25f, 90, "..#."},
             Case{FillMethod::Anticlockwise, 0, 45, "...."},
         }) {
        image->SetFillMethod(fill.method);
        image->SetFillAmount(fill.amount);
        image->SetFillStartAngle(fill.startAngle);
        const Bitmap picture = Draw();
        std::string quarters;
        for (const Vector2Int point : {Vector2Int{25, 75}, {75, 75}, {25, 25}, {75, 25}})
            quarters += picture.At(point.x, point.y).r > 0 ? '#' : '.';
        EXPECT_EQ(quarters, fill.quarters) << static_cast<int>(fill.method) << " " << fill.amount;
    }
}

TEST_F(InterfaceRendererTest, ShapesCoverTheirPixelsAndBlendInTheOrderOfTheTree) {
    const auto plate = NewImage("Plate", *canvas, {Anchor::bottomLeft, {10, 20}, Vector2{60, 60}}, Color::red);
    NewImage("Ring", *plate, {}, Color::blue.WithAlpha(0.5f), Image::fullyRound)->SetOutlineWidth(10);
    EXPECT_EQ(Ink(), (Rect{10, 20, 60, 60}));

    const Bitmap picture = Draw();
    EXPECT_EQ(picture.At(10, 20), ToColor32(Color::red)) << "outside the ring";
    EXPECT_EQ(picture.At(40, 50), ToColor32(Color::red)) << "inside the ring";
    // The ring is 10 wide inside a circle of radius 30 round (40, 50), so x = 15, 25 from the
    // centre, is the middle of its band. Half blue over red gives about 127.5.
    EXPECT_NEAR(picture.At(15, 50).b, 128, 1);
}

TEST_F(InterfaceRendererTest, TextIsAlignedAndWrapsBetweenWords) {
    const auto label = NewLabel("Label", *canvas, {}, "HH HH HH HH", 20, Anchor::topLeft);
    const Rect oneLine = Ink();
    EXPECT_EQ(oneLine.Max().x, side);
    EXPECT_NEAR(oneLine.Max().y, side - 4, 1);

    label->SetWraps(true);
    label->SetAlignment(Anchor::center);
    const Rect wrapped = Ink();
    EXPECT_NEAR(wrapped.height, oneLine.height + 23, 1);
    EXPECT_LT(Distance(wrapped.Center(), {50, 50}), 2);
}

TEST_F(InterfaceRendererTest, ABackdropFitsRoundTheTextAlone) {
    const auto label = NewLabel("Label", *canvas, {}, "HH", 20);
    const Rect text = Ink();
    label->SetBackdropColor(Color::red);
    const Rect plate = Ink();
    EXPECT_TRUE(plate.Contains(text.Min()) && plate.Contains(text.Max() - Vector2{1, 1}));
    EXPECT_NEAR(plate.width, text.width + 22, 6) << "a margin of about half an em on each side";
    EXPECT_LT(plate.height, 50) << "fitted to the line, not to the element";
    EXPECT_LT(Distance(plate.Center(), text.Center()), 3);

    label->SetText(" ");
    EXPECT_LE(Ink().width, 0) << "blank text has no plate";
}

TEST_F(InterfaceRendererTest, TextSurvivesTheAtlasFillingUpInTheMiddleOfAFrame) {
    NewLabel("Before", *canvas, {}, "Before", 20, Anchor::top);
    // Placed 1000 above the top edge, outside the picture, so its large glyphs load the atlas
    // between the two visible labels without leaving a pixel.
    const auto flood = NewLabel("Flood", *canvas, {Anchor::top, {0, 1000}, Vector2{}}, "", 250);
    NewLabel("After", *canvas, {}, "After", 20, Anchor::bottom);
    const Bitmap calm = Draw();

    flood->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ<b>ABCDEFGHIJKLMNOPQRSTUVWXYZ\xff");
    EXPECT_TRUE(Draw() == calm);
}

} // namespace
