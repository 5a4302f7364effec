/*
 * Runs frames at chosen rates and checks the text and colour of the label that FPSDisplay adds to
 * the overlay.
 */
#include "city/FPSDisplay.h"
#include "support/WorldTest.h"

namespace {

using host::Color;
using host::Overlay;

class FPSDisplayTest : public WorldTest {
protected:
    static Overlay::Item Label() {
        // Draws the overlay anew, so a changed field shows without another frame.
        Overlay::RunPass();
        return Overlay::Items().back();
    }

    host::Ref<Carvik::FPSDisplay> display = Make<Carvik::FPSDisplay>();
};

TEST_F(FPSDisplayTest, ShowsTheRateInTheColourOfItsBand) {
    constexpr Color yellow{1, 0.92156863f, 0.015686275f};
    RunFrames(1);
    EXPECT_EQ(Label().text, "");
    EXPECT_EQ(Label().style.color, yellow);

    // Decimals are held between 0 and 10: -2 gives "16", and 15 gives ten places.
    const struct {
        double rate;
        int decimals;
        const char* text;
        Color color;
    } cases[] = {{50, 1, "50.0", {0, 1, 0}}, {16, -2, "16", {1, 0, 0}}, {8, 15, "8.0000000000", yellow}};
    for (const auto& [rate, decimals, text, color] : cases) {
        display->nbDecimal = decimals;
        RunSeconds(1.5, 1 / rate);
        EXPECT_EQ(Label().text, text);
        EXPECT_EQ(Label().style.color, color);
    }

    display->updateColor = false;
    // The rate is still 8, whose colour was yellow.
    EXPECT_EQ(Label().style.color, Color::white);
}

} // namespace
