#include "content/scenes/CityScene.h"

#include "content/scenes/Scenes.h"

#include "city/traffic/TrafficCar.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "host/input/Devices.h"
#include "host/math/Random.h"
#include "host/physics/Collider.h"
#include "host/physics/Contact.h"
#include "host/physics/Physics.h"
#include "support/Keys.h"
#include "support/WorldTest.h"

#include <fmt/format.h>

#include <functional>

namespace {

using host::GamepadControl;
using host::Key;
using host::Scene;
using host::Vector3;
using Trevant::Core::Vehicle;

/// What a vehicle has run into since it was watched. Traffic and the patrol move; everything else stands.
class Bumps final : public host::Script {
public:
    std::vector<std::string> anything;
    std::vector<std::string> standing;

private:
    void OnContactEnter(const host::Contact& contact) override {
        const std::string what = fmt::format("{} at {:.2f} s", contact.transform->Name(), host::Time::Now());
        anything.push_back(what);
        const auto other = contact.transform->GetComponentInParent<Vehicle>();
        const bool moves = contact.transform->GetComponentInParent<Carvik::TrafficCar>() || (other && other->IsAI());
        if (!moves)
            standing.push_back(what);
    }
};

class CitySceneTest : public WorldTest {
protected:
    explicit CitySceneTest(int seed = 1) {
        content::Prepare();
        host::Random::Seed(seed);
        host::Assemble(content::BuildCityScene);
        RunFrames(2);
    }

    static host::Ref<Vehicle> Player() { return Trevant::Toolkit::Manager()->PlayerVehicle(); }

    static Bumps& Watch(Vehicle& vehicle) { return *vehicle.Owner().GetOrAddComponent<Bumps>(); }

    /// Holds a key down for a while.
    void Hold(Key key, double seconds) {
        Press(key);
        RunSeconds(seconds);
        Release(key);
    }

    void Tap(Key key) {
        Press(key);
        RunFrames(1);
        Release(key);
        RunFrames(1);
    }
};

// Each press must do what the button's click does: V and the left stick click change the car, P and the right stick
// click take the one now driven to the ramp.
TEST_F(CitySceneTest, KeysAndStickClicksWorkTheTwoButtons) {
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const auto key = [](Key pressed) { return [pressed](bool down) { down ? Press(pressed) : Release(pressed); }; };
    const auto click = [&pad](GamepadControl stick) { return [&pad, stick](bool down) { pad.Feed(stick, down); }; };
    const struct {
        const char* what;
        std::function<void(bool)> press;
        const char* vehicle;
        bool atRamp;
    } presses[] = {
        {"V", key(Key::V), "Hatchback", false},
        {"P", key(Key::P), "Hatchback", true},
        {"left stick click", click(GamepadControl::LeftStickButton), "Rally Car", false},
        {"right stick click", click(GamepadControl::RightStickButton), "Rally Car", true},
    };
    const Vector3 ramp = Scene::Find("RampStart")->Transform().Position();
    for (const auto& [what, press, vehicle, atRamp] : presses) {
        SCOPED_TRACE(what);
        press(true);
        RunFrames(1);
        press(false);
        RunFrames(1);
        ASSERT_TRUE(Player());
        EXPECT_EQ(Player()->Owner().Name(), vehicle);
        EXPECT_EQ(host::Distance(Player()->Transform().Position(), ramp) < 1, atRamp);
    }
}

// A new player's first move is to hold the throttle down, whatever the traffic is doing around them.
class CityStartTest : public CitySceneTest, public testing::WithParamInterface<int> {
protected:
    CityStartTest() : CitySceneTest(GetParam()) {}
};

TEST_P(CityStartTest, TenSecondsAtFullThrottleTouchNothing) {
    const Vector3 start = Player()->Transform().Position();
    const Bumps& bumps = Watch(*Player());
    Hold(Key::W, 10);
    EXPECT_THAT(bumps.anything, testing::ElementsAre());
    EXPECT_GT(host::Distance(Player()->Transform().Position(), start), 150);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CityStartTest, testing::Range(1, 11));

// Each vehicle waits where it can be driven off at once: the road ahead is clear, and nothing that stands is in reach
// of five seconds at full throttle.
TEST_F(CitySceneTest, EveryVehicleDrivesOffItsPlaceWithoutTouchingWhatStands) {
    for (const char* name : {"Hatchback", "Rally Car", "Electric Saloon", "Tow Truck"}) {
        SCOPED_TRACE(name);
        Tap(Key::V);
        const host::Ref<Vehicle> vehicle = Player();
        ASSERT_EQ(vehicle->Owner().Name(), name);

        const host::Transform& place = vehicle->Transform();
        const host::Bounds& bounds = vehicle->ChassisBounds();
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            for (const float height : {0.3f, 1.0f}) {
                const Vector3 nose{bounds.center.x + side * bounds.extents.x, height, bounds.Max().z + 0.05f};
                const host::RaycastHit hit = host::Physics::Raycast(place.TransformPoint(nose), place.Forward(), 40.0f);
                EXPECT_FALSE(hit) << "at " << side << ", " << height << " m: " << hit.collider->Owner().Name();
            }
        }

        const Vector3 from = place.Position();
        const Bumps& bumps = Watch(*vehicle);
        Hold(Key::W, 5);
        EXPECT_THAT(bumps.standing, testing::ElementsAre());
        EXPECT_GT(host::Distance(place.Position(), from), 15);
        Hold(Key::S, 2);
    }
}

TEST_F(CitySceneTest, TheTowTruckBacksOntoTheTrailer) {
    for (int swap = 0; swap < 4; ++swap)
        Tap(Key::V);
    const host::Ref<Vehicle> truck = Player();
    ASSERT_EQ(truck->Owner().Name(), "Tow Truck");
    const auto trailer = Scene::FindComponent<Trevant::Base::VehicleTrailer>();
    ASSERT_TRUE(trailer);
    EXPECT_FALSE(trailer->Joint().ConnectedVehicle());

    const Bumps& bumps = Watch(*truck);
    Press(Key::S);
    EXPECT_LT(RunUntil([&] { return static_cast<bool>(trailer->Joint().ConnectedVehicle()); }, 10), 10);
    Release(Key::S);
    EXPECT_THAT(bumps.standing, testing::ElementsAre());
}

} // namespace
