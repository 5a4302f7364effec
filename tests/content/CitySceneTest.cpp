#include "content/scenes/CityScene.h"

#include "content/scenes/Scenes.h"

#include "city/daynight/DayNight.h"
#include "city/traffic/TrafficCar.h"
#include "game/PoliceAISiren.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/hud/VehicleUIController.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "inputs/Input.h"
#include "inputs/InputsManager.h"
#include "inputs/mobile/Joystick.h"

#include "host/graphics/Screen.h"
#include "host/ui/Elements.h"
#include "host/ui/Label.h"

#include "host/input/Devices.h"
#include "host/math/Random.h"
#include "host/physics/Collider.h"
#include "host/physics/Contact.h"
#include "host/physics/Physics.h"
#include "support/Keys.h"
#include "support/WorldTest.h"

#include <fmt/format.h>

#include <algorithm>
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

    // A click held for a while is the night, or the siren, and changes no car.
    const auto dayNight = host::Scene::FindComponent<Carvik::DayNight>();
    const auto siren = host::Scene::FindComponent<Trevant::Demo::PoliceAISiren>();
    for (const GamepadControl stick : {GamepadControl::LeftStickButton, GamepadControl::RightStickButton}) {
        pad.Feed(stick, true);
        RunSeconds(0.6f);
        pad.Feed(stick, false);
        RunFrames(2);
    }
    EXPECT_TRUE(dayNight->isNight);
    EXPECT_TRUE(siren->IsSirenOn());
    EXPECT_EQ(Trevant::Toolkit::Manager()->PlayerVehicle()->Owner().Name(), "Rally Car");
}

TEST_F(CitySceneTest, TheHintsNameTheButtonsOfTheDeviceLastUsed) {
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const auto hints = host::Scene::Find("KeyHelp")->Transform().Find("Text")->GetComponent<host::Label>();
    const auto use = [&](const std::function<void(bool)>& press) {
        press(true);
        RunFrames(2);
        press(false);
        RunFrames(2);
        return hints->Text();
    };
    EXPECT_THAT(hints->Text(), testing::HasSubstr("<b>W A S D</b> drive"));
    EXPECT_THAT(use([&](bool down) { pad.Feed(GamepadControl::RightTrigger, down); }),
                testing::HasSubstr("<b>L3</b> next car"));
    EXPECT_THAT(use([](bool down) { down ? Press(host::Key::W) : Release(host::Key::W); }),
                testing::HasSubstr("<b>W A S D</b> drive"));
}

// What the README lists for the keyboard, a gamepad and a thumb can do too. The gears, which only a manual gearbox
// has, and the scene's own buttons are tested elsewhere.
TEST_F(CitySceneTest, EveryDrivingActionHasAKeyAPadControlAndATouchControl) {
    using Utilities::Inputs::GamepadBinding;
    using Utilities::Inputs::InputsManager;
    using Layout = Trevant::UI::MobileInputPreset;
    using enum GamepadBinding;
    const struct {
        const char* input;
        host::Key key;
        GamepadBinding pad;
        Trevant::UI::MobileInput& (Layout::*touch)();
    } actions[] = {
        {"Fuel Pedal", host::Key::W, RightTrigger, &Layout::FuelPedal},
        {"Brake Pedal", host::Key::S, LeftTrigger, &Layout::BrakePedal},
        {"Steering Wheel", host::Key::D, LeftStickRight, &Layout::SteeringWheelRight},
        {"Handbrake", host::Key::Space, ButtonEast, &Layout::Handbrake},
        {"NOS Boost", host::Key::LeftShift, ButtonSouth, &Layout::NOS},
        {"Clutch Pedal", host::Key::LeftCtrl, ButtonWest, &Layout::ClutchPedal},
        {"Change Camera", host::Key::C, ButtonNorth, &Layout::ChangeCamera},
        {"Reset Vehicle", host::Key::R, SelectButton, &Layout::Reset},
        {"Switch Light", host::Key::L, DpadUp, &Layout::LightSwitch},
        {"Switch High Beam Light", host::Key::K, LeftStickUp, &Layout::HighBeamLightSwitch},
        {"Switch Interior Light", host::Key::I, LeftStickDown, &Layout::InteriorLightSwitch},
        {"Switch Left Side Signal Light", host::Key::Z, DpadLeft, &Layout::LeftSideSignalSwitch},
        {"Switch Right Side Signal Light", host::Key::X, DpadRight, &Layout::RightSideSignalSwitch},
        {"Switch Hazard Lights", host::Key::J, DpadDown, &Layout::HazardLightsSwitch},
        {"Start Engine", host::Key::F, StartButton, &Layout::EngineStartSwitch},
        {"Switch Launch Control", host::Key::G, StartButton, &Layout::LaunchControlSwitch},
        {"Switch Trailer Link", host::Key::T, ButtonSouth, &Layout::TrailerLinkSwitch},
    };
    Layout& layout = *Trevant::UI::VehicleUIController::Instance()->MobilePresets().front();
    for (const auto& action : actions) {
        SCOPED_TRACE(action.input);
        const auto input = InputsManager::GetInput(InputsManager::IndexOf(action.input));
        EXPECT_EQ(input->Main()->Positive(), action.key);
        EXPECT_EQ(input->Main()->GamepadPositive(), action.pad);
        EXPECT_TRUE((layout.*action.touch)().IsValid());
    }
}

// On a small screen the buttons of the corner are no harder to hit than the touch controls.
TEST_F(CitySceneTest, TheCornerButtonsAreAsTallAsTheSmallestTouchControl) {
    host::Screen::SetSize(800, 480);
    const auto& layout = Trevant::UI::VehicleUIController::Instance()->MobilePresets().front();
    const auto height = [](const host::RectTransform& element) {
        const host::Layout place = element.Layout();
        return place.ToScreenVector({0, place.rect.height}).y;
    };
    float smallest = host::infinity;
    for (const auto& control :
         layout->group->GetComponentsInChildren<Utilities::Inputs::Mobile::Joystick>(host::Inactive::Include))
        smallest = std::min(smallest, height(*control->background));
    ASSERT_GT(smallest, 30);
    for (const char* name : {"SwapButton", "RampButton", "NightButton", "SirenButton"})
        EXPECT_GE(height(*host::Scene::Find(name)->GetComponent<host::RectTransform>()), smallest) << name;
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
