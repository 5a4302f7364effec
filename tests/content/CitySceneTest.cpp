#include "content/scenes/CityScene.h"

#include "content/scenes/Scenes.h"

#include "city/traffic/TrafficCar.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "host/input/Devices.h"
#include "host/physics/Contact.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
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

/// Fails the test when its vehicle runs into a traffic car that stands, as one does at a red light or in the queue
/// behind it.
class StandingCarGuard final : public host::Script {
    void OnContactEnter(const host::Contact& contact) override {
        const auto car = contact.transform->GetComponent<Carvik::TrafficCar>();
        const bool moves = GetComponent<Trevant::Core::Vehicle>()->Stats().currentSpeed > 2;
        if (car && moves && car->GetSpeed() < 1)
            ADD_FAILURE() << Name() << " ran into a standing car at " << host::Time::Now() << " s";
    }
};

TEST_F(CitySceneTest, ThePatrolWaitsAtRedSignalsAndRunsIntoNoCarThatWaitsThere) {
    const auto vehicles = host::Scene::FindComponents<Trevant::Core::Vehicle>();
    const auto police = std::ranges::find(vehicles, "Police Car", &Trevant::Core::Vehicle::Name);
    ASSERT_NE(police, vehicles.end());
    (*police)->Owner().AddComponent<StandingCarGuard>();
    // The player's car, which starts in a lane, would hold up the traffic for as long as the test runs.
    Trevant::Toolkit::Manager()->PlayerVehicle()->Transform().SetPosition({-20, 0.2f, -10.5f});

    const auto atRed = [&] {
        const host::Transform& patrol = (*police)->Transform();
        const host::Vector3 nose = patrol.TransformPoint({0, 0.6f, (*police)->Bounds().Max().z});
        const host::RaycastHit hit = host::Physics::Raycast(nose, patrol.Forward(), 4);
        return hit && hit.transform->Name() == "Stop" && (*police)->Stats().currentSpeed < 1;
    };
    float travelled = 0;
    int redsWaitedAt = 0;
    bool wasAtRed = false;
    host::Vector3 last = (*police)->Transform().Position();
    for (int second = 0; second < 130; ++second) {
        RunSeconds(1);
        travelled += Distance((*police)->Transform().Position(), last);
        last = (*police)->Transform().Position();
        redsWaitedAt += atRed() && !wasAtRed;
        wasAtRed = atRed();
    }
    EXPECT_GT(travelled, 150) << "it goes round its blocks";
    EXPECT_GE(redsWaitedAt, 1);
}

} // namespace
