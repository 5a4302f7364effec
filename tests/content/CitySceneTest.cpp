#include "content/scenes/CityScene.h"

#include "content/scenes/Scenes.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "host/input/Devices.h"
#include "support/Keys.h"
#include "support/WorldTest.h"

#include <functional>

namespace {

using host::GamepadControl;

class CitySceneTest : public WorldTest {
protected:
    CitySceneTest() {
        content::Prepare();
        host::Assemble(content::BuildCityScene);
        RunFrames(2);
    }
};

// Each press must do what the button's click does: V and the left stick click change the car, P and the right stick
// click take the one now driven to the ramp.
TEST_F(CitySceneTest, KeysAndStickClicksWorkTheTwoButtons) {
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const auto key = [](host::Key pressed) {
        return [pressed](bool down) { down ? Press(pressed) : Release(pressed); };
    };
    const auto click = [&pad](GamepadControl stick) { return [&pad, stick](bool down) { pad.Feed(stick, down); }; };
    const struct {
        const char* what;
        std::function<void(bool)> press;
        const char* vehicle;
        bool atRamp;
    } presses[] = {
        {"V", key(host::Key::V), "Hatchback", false},
        {"P", key(host::Key::P), "Hatchback", true},
        {"left stick click", click(GamepadControl::LeftStickButton), "Rally Car", false},
        {"right stick click", click(GamepadControl::RightStickButton), "Rally Car", true},
    };
    const host::Vector3 ramp = host::Scene::Find("RampStart")->Transform().Position();
    for (const auto& [what, press, vehicle, atRamp] : presses) {
        SCOPED_TRACE(what);
        press(true);
        RunFrames(1);
        press(false);
        RunFrames(1);
        const auto player = Trevant::Toolkit::Manager()->PlayerVehicle();
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Owner().Name(), vehicle);
        EXPECT_EQ(host::Distance(player->Transform().Position(), ramp) < 1, atRamp);
    }
}

} // namespace
