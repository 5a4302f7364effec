#include "content/scenes/CityScene.h"

#include "content/scenes/Scenes.h"

#include "city/daynight/DayNight.h"
#include "city/traffic/TrafficCar.h"
#include "city/traffic/TrafficSystem.h"
#include "content/ai/RouteDriver.h"
#include "content/city/StreetMeasures.h"
#include "content/city/TrafficCars.h"
#include "game/PoliceAISiren.h"
#include "game/VelmoManager.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/hud/VehicleUIController.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "inputs/Input.h"
#include "inputs/InputsManager.h"
#include "inputs/mobile/Joystick.h"

#include "host/graphics/Screen.h"
#include "host/system/Application.h"
#include "host/ui/Elements.h"
#include "host/ui/Label.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/input/Devices.h"
#include "host/math/Random.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Collider.h"
#include "host/physics/Contact.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Scene.h"
#include "support/Keys.h"
#include "support/MathMatchers.h"
#include "support/WorldTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using host::GamepadControl;
using host::Key;
using host::Scene;
using host::Vector3;
using Trevant::Core::Vehicle;
using Trevant::Core::VehicleFollower;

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

    /// Where the picture is drawn from, in the player's space.
    static Vector3 Eye() {
        return Player()->Transform().InverseTransformPoint(host::Camera::Main()->Transform().Position());
    }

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

    /// Puts the player in a lane between two crossings in the middle of town, where the traffic queues for the signal
    /// ahead.
    static void StandInTown() {
        Player()->Transform().SetPositionAndRotation({-20, 0.3f, -content::street::laneOffset},
                                                     host::Quaternion::Euler(0, 90, 0));
    }

    /// In each view from behind, with a body standing close behind the player's car: the camera keeps its place
    /// rather than come onto the rear deck, and the lines from it to the middle of the car's roof and to the car's
    /// middle meet nothing but that car and bodies drawn see-through. A wall in the way still pulls the camera in.
    void ExpectTheChaseViewsToSeeTheCar(const std::function<bool()>& stillBehind) {
        const auto rig = VehicleFollower::Instance();
        const host::Bounds body = Player()->Bounds();
        const host::LayerMask vehicles = host::LayerMask::Of(Trevant::Toolkit::Settings()->vehiclesLayer) |
                                         host::LayerMask::Of(content::trafficLayer);
        // Each starts at the car, as the camera may stand inside another.
        const auto hidingTheCar = [&] {
            std::vector<std::string> hiding;
            for (const Vector3 sight : {Vector3{body.center.x, body.Max().y, body.center.z}, body.center}) {
                const Vector3 from = Player()->Transform().TransformPoint(sight);
                const Vector3 toEye = host::Camera::Main()->Transform().Position() - from;
                std::array<host::RaycastHit, 8> hits;
                const int count =
                    host::Physics::RaycastAll({from, toEye, toEye.Magnitude(), vehicles, host::Triggers::Ignore}, hits);
                for (const host::RaycastHit& hit : std::span(hits).first(count)) {
                    if (hit.collider->Transform().LiesUnder(Player()->Transform()))
                        continue;
                    // What adds light hides nothing.
                    bool seeThrough = true;
                    for (const auto& renderer : hit.collider->GetComponentsInChildren<host::MeshRenderer>())
                        for (const auto& material : renderer->SharedMaterials())
                            seeThrough &=
                                material->Look().blend == host::Blend::Additive ||
                                (material->Look().blend == host::Blend::Alpha && material->Look().color.a < 0.5f);
                    if (!seeThrough)
                        hiding.push_back(hit.collider->Name());
                }
            }
            return hiding;
        };

        int followers = 0;
        for (int view = 0; view < std::ssize(*rig->Cameras()); ++view) {
            if ((*rig->Cameras())[view]->Type() != Trevant::Core::VehicleCamera::CameraType::Follower)
                continue;
            SCOPED_TRACE((*rig->Cameras())[view]->Name());
            ++followers;
            rig->SetCurrentCameraIndex(view);
            RunSeconds(1);
            ASSERT_TRUE(stillBehind());
            EXPECT_FALSE(body.Contains(Eye())) << testing::PrintToString(Eye());
            EXPECT_LT(Eye().z, -rig->Stats().autoDistance / 2);
            EXPECT_THAT(hidingTheCar(), testing::ElementsAre());

            const auto wall = Make<host::BoxCollider>("Wall");
            wall->SetSize({4, 4, 0.2f});
            wall->Transform().SetPositionAndRotation(Player()->Transform().TransformPoint({0, 1, body.Min().z - 1}),
                                                     Player()->Transform().Rotation());
            RunFrames(2);
            EXPECT_GT(Eye().z, body.Min().z - 1);
            host::DestroyNow(wall->Owner());
            RunFrames(2);
        }
        EXPECT_EQ(followers, 2);
    }

    /// Takes the tow truck, backs it onto its trailer and lets it stand for some seconds.
    host::Ref<Vehicle> HitchTheTowTruck(double standing) {
        while (Player()->Owner().Name() != "Tow Truck")
            Tap(Key::V);
        const host::Ref<Vehicle> truck = Player();
        Press(Key::S);
        RunUntil([&] { return static_cast<bool>(truck->TrailerLink()->ConnectedTrailer); }, 10);
        Release(Key::S);
        RunSeconds(standing);
        return truck;
    }
};

// The player idles with the engine running in a lane of the town, and the tallest car of the traffic soon comes to a
// stop close behind it. It must neither push any chase view onto the rear deck nor hide the player's car: the camera
// looks through it. A wall in its place still pulls the camera in.
TEST_F(CitySceneTest, TheChaseViewsLookThroughACarQueuedBehindButNotThroughAWall) {
    const auto traffic = Scene::FindComponent<Carvik::TrafficSystem>();
    const auto height = [](const host::Ref<host::SceneObject>& car) {
        return car->GetComponent<host::BoxCollider>()->Size().y;
    };
    const auto tallest = *std::ranges::max_element(traffic->IaCars, {}, height);
    std::erase_if(traffic->IaCars, [&](const auto& car) { return height(car) < height(tallest); });
    for (const auto& car : Scene::FindComponents<Carvik::TrafficCar>())
        host::Destroy(car->Owner());
    // The patrol comes down the same lane, and would as soon take the place behind the player as the traffic does.
    for (const auto& vehicle : Scene::FindComponents<Vehicle>())
        if (vehicle->IsAI())
            vehicle->Owner().SetActive(false);

    StandInTown();
    host::Ref<Carvik::TrafficCar> behind;
    const auto queuedBehind = [&] {
        for (const auto& car : host::Scene::FindComponents<Carvik::TrafficCar>()) {
            const Vector3 seen = Player()->Transform().InverseTransformPoint(car->Transform().Position());
            if (seen.z > -8 && seen.z < -3 && std::abs(seen.x) < 1.5f &&
                car->GetComponent<host::RigidBody>()->Velocity().Magnitude() < 0.1f) {
                behind = car;
                return true;
            }
        }
        return false;
    };
    ASSERT_LT(RunUntil(queuedBehind, 150), 150);
    ASSERT_EQ(height(behind->Owner()), height(tallest));
    ExpectTheChaseViewsToSeeTheCar(queuedBehind);
}

// Likewise with a vehicle of ours that stands close behind: the tallest of the player's others, parked there, and the
// patrol, stopped there. The traffic is taken away, so that only that vehicle stands behind.
TEST_F(CitySceneTest, TheChaseViewsLookThroughAVehicleOfOursStandingBehind) {
    for (const auto& car : Scene::FindComponents<Carvik::TrafficCar>())
        car->Owner().SetActive(false);
    Scene::FindComponent<Carvik::TrafficSystem>()->SetEnabled(false);
    StandInTown();
    RunSeconds(1);

    const auto manager = Scene::FindComponent<VelmoManager>();
    const auto truck = std::ranges::find(manager->cars, "Tow Truck", &host::SceneObject::Name);
    ASSERT_NE(truck, manager->cars.end());
    const auto patrol = Scene::FindComponent<content::RouteDriver>();
    ASSERT_TRUE(patrol);
    patrol->speedLimit = 0;
    for (const host::Ref<Vehicle> vehicle : {(*truck)->GetComponent<Vehicle>(), patrol->GetComponent<Vehicle>()}) {
        SCOPED_TRACE(vehicle->Owner().Name());
        vehicle->Owner().SetActive(true);
        const float gap = 1; // m
        const Vector3 place =
            Player()->Transform().TransformPoint({0, 0, Player()->Bounds().Min().z - gap - vehicle->Bounds().Max().z});
        vehicle->Transform().SetPositionAndRotation(place, Player()->Transform().Rotation());
        vehicle->GetComponent<host::RigidBody>()->SetVelocity(Vector3::zero);
        RunSeconds(1);
        ExpectTheChaseViewsToSeeTheCar([&] {
            const Vector3 moved = vehicle->Transform().Position() - place;
            return std::hypot(moved.x, moved.z) < 0.5f;
        });
        vehicle->Owner().SetActive(false);
        RunSeconds(1);
    }
}

// A change between two views from outside may blend, but not through the body; a view from the body is cut to.
TEST_F(CitySceneTest, EveryChangeOfViewStaysOutsideTheBody) {
    const auto rig = VehicleFollower::Instance();
    const host::Bounds body = Player()->Bounds();
    for (std::size_t press = 0; press < rig->Cameras()->size(); ++press) {
        Press(Key::C);
        RunFrames(1);
        Release(Key::C);
        SCOPED_TRACE(rig->Stats().currentCamera.isPivotCamera ? "to a pivot" : "to a follower");
        for (int frame = 0; frame < 75; ++frame) {
            RunFrames(1);
            if (!rig->Stats().currentCamera.isPivotCamera || rig->Stats().cameraChangeFactor < 1) {
                ASSERT_FALSE(body.Contains(Eye())) << "view " << rig->CurrentCameraIndex() << " frame " << frame;
            }
        }
    }
    EXPECT_EQ(rig->CurrentCameraIndex(), 0);
}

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

// Any key or pad control counts, the clicks of the sticks and the keys of the scene too, which no input is bound to.
TEST_F(CitySceneTest, TheHintsNameTheButtonsOfTheDeviceLastUsed) {
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const auto hints = host::Scene::Find("KeyHelp")->Transform().Find("Text")->GetComponent<host::Label>();
    const auto padControl = [&pad](GamepadControl control) {
        return std::function<void(bool)>([&pad, control](bool down) { pad.Feed(control, down); });
    };
    const auto key = [](host::Key name) {
        return std::function<void(bool)>([name](bool down) { down ? Press(name) : Release(name); });
    };
    constexpr auto keys = "<b>W A S D</b> drive";
    constexpr auto padButtons = "<b>L3</b> next car";
    const struct {
        const char* what;
        std::function<void(bool)> press;
        const char* shown;
    } uses[] = {
        {"throttle on the pad", padControl(GamepadControl::RightTrigger), padButtons},
        {"throttle on the keys", key(host::Key::W), keys},
        {"next car on the pad", padControl(GamepadControl::LeftStickButton), padButtons},
        {"night on the keys", key(host::Key::N), keys},
        {"ramp on the pad", padControl(GamepadControl::RightStickButton), padButtons},
        {"handbrake on the keys", key(host::Key::Space), keys},
        {"handbrake on the pad", padControl(GamepadControl::ButtonEast), padButtons},
        {"siren on the keys", key(host::Key::H), keys},
    };
    EXPECT_THAT(hints->Text(), testing::HasSubstr(keys));
    // At night only the high beam's key shows anything, so both lamps' keys are named as the map binds them.
    for (const char* lamp : {"Switch Light", "Switch High Beam Light"}) {
        const auto input = Utilities::Inputs::InputsManager::GetInput(Utilities::Inputs::InputsManager::IndexOf(lamp));
        EXPECT_THAT(hints->Text(),
                    testing::HasSubstr(fmt::format("<b>{}</b>", host::KeyName(input->Main()->Positive()))))
            << lamp;
    }
    for (const auto& use : uses) {
        SCOPED_TRACE(use.what);
        use.press(true);
        RunFrames(2);
        use.press(false);
        RunFrames(2);
        EXPECT_THAT(hints->Text(), testing::HasSubstr(use.shown));
    }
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
        {"Switch High Beam Light", host::Key::K, DpadUp, &Layout::HighBeamLightSwitch},
        {"Switch Interior Light", host::Key::I, StartButton, &Layout::InteriorLightSwitch},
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

/// Where the dashboard lies on the screen, in pixels.
host::Rect DialsOnScreen() {
    const host::Layout place = Trevant::UI::VehicleUIController::Instance()->SpeedMeters().front()->group->Layout();
    const host::Vector2 a = place.ToScreen(place.rect.Min()), b = place.ToScreen(place.rect.Max());
    return host::Rect::FromMinMax(host::Min(a, b), host::Max(a, b));
}

bool Apart(const host::Rect& a, const host::Rect& b) {
    return a.Max().x <= b.x || b.Max().x <= a.x || a.Max().y <= b.y || b.Max().y <= a.y;
}

/// The city as a phone shows it, on a 4-inch screen of 800x480, where a fingertip needs 7 mm: about 64 pixels.
class PhoneCityTest : public CitySceneTest {
protected:
    static constexpr float fingertip = 64;

    PhoneCityTest() {
        NewWorld();
        host::Application::SetMobile(true);
        host::Screen::SetSize(800, 480);
        content::Prepare();
        host::Assemble(content::BuildCityScene);
        RunFrames(2);
    }

    /// Where an element lies on the screen, in pixels.
    static host::Rect OnScreen(const host::RectTransform& element) {
        const host::Layout place = element.Layout();
        return host::Rect::FromMinMax(place.ToScreen(place.rect.Min()), place.ToScreen(place.rect.Max()));
    }

    /// The panel of each control that shows, by name: every panel of the touch layout has an edge.
    static std::vector<std::pair<std::string, host::Rect>> ShownControls() {
        std::vector<std::pair<std::string, host::Rect>> controls;
        const auto& layout = Trevant::UI::VehicleUIController::Instance()->MobilePresets().front();
        for (const auto& image : layout->group->GetComponentsInChildren<host::Image>())
            if (image->Owner().Name() == "Edge")
                controls.emplace_back(image->Transform().Parent()->Owner().Name(), OnScreen(image->RectTransform()));
        for (const char* name : {"SwapButton", "RampButton", "NightButton", "SirenButton"})
            controls.emplace_back(name, OnScreen(*host::Scene::Find(name)->GetComponent<host::RectTransform>()));
        return controls;
    }

    host::Ref<host::Image> Panel(std::string_view name) const {
        const auto& layout = Trevant::UI::VehicleUIController::Instance()->MobilePresets().front();
        for (const auto& image : layout->group->GetComponentsInChildren<host::Image>(host::Inactive::Include))
            if (image->Owner().Name() == name)
                return image;
        ADD_FAILURE() << "no panel " << name;
        return {};
    }

    void Tap(const host::Rect& place) {
        host::Touchscreen& fingers = host::Devices::Current().Touchscreen();
        fingers.FeedDown(1, place.Center());
        RunFrames(2);
        fingers.FeedUp(1, place.Center());
        RunFrames(2);
    }
};

// Every control that shows, the scene's own buttons with them, is a fingertip on its smaller side, and none covers
// another, so that each tap lands where it is meant to.
TEST_F(PhoneCityTest, EveryControlIsAFingertipWideAndClearOfTheOthers) {
    const auto controls = ShownControls();
    ASSERT_GT(controls.size(), 15u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& [name, place] = controls[i];
        EXPECT_GE(std::min(place.width, place.height), fingertip) << name;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(Apart(place, controls[j].second)) << name << " covers " << controls[j].first;
        }
    }
}

// The dials move with the view, between the thumbs or up below the switches, and cover no control in any of them.
TEST_F(PhoneCityTest, TheDialsCoverNoControlInAnyView) {
    const auto rig = VehicleFollower::Instance();
    for (std::size_t view = 0; view < rig->Cameras()->size(); ++view, CitySceneTest::Tap(Key::C)) {
        RunFrames(2);
        for (const auto& [name, place] : ShownControls())
            EXPECT_TRUE(Apart(DialsOnScreen(), place)) << "the dials cover " << name << " in view " << view;
    }
}

// A switch stays lit while what it switches is on, the indicators' switches blink with their lamps, a switch that
// would do nothing does not show, and the night's button says what it turns the city into.
TEST_F(PhoneCityTest, EachSwitchShowsWhetherItIsOn) {
    const auto controls = ShownControls();
    const auto place = [&](std::string_view name) {
        const auto found = std::ranges::find(controls, name, &std::pair<std::string, host::Rect>::first);
        EXPECT_NE(found, controls.end()) << name;
        return found == controls.end() ? host::Rect{} : found->second;
    };
    EXPECT_EQ(std::ranges::count(controls, "Engine", &std::pair<std::string, host::Rect>::first), 0)
        << "every engine keeps running";

    const auto idle = Panel("Lights")->Color();
    for (const char* name : {"Lights", "HighBeam", "CabinLight"}) {
        SCOPED_TRACE(name);
        Tap(place(name));
        EXPECT_NE(Panel(name)->Color(), idle) << "on";
        Tap(place(name));
        EXPECT_EQ(Panel(name)->Color(), idle) << "off";
    }

    const auto litFrames = [&](std::string_view name) {
        int lit = 0;
        for (int frame = 0; frame < 50; ++frame) {
            RunFrames(1);
            lit += Panel(name)->Color() != idle;
        }
        return lit;
    };
    Tap(place("Hazards"));
    EXPECT_GT(litFrames("Hazards"), 10);
    EXPECT_LT(litFrames("Hazards"), 40) << "blinks";
    EXPECT_EQ(litFrames("LeftSignal") + litFrames("RightSignal"), 0);
    Tap(place("LeftSignal"));
    EXPECT_GT(litFrames("LeftSignal"), 10);
    EXPECT_EQ(litFrames("Hazards"), 0);

    const auto caption = host::Scene::Find("NightButton")->GetComponentInChildren<host::Label>();
    EXPECT_EQ(caption->Text(), "Night");
    Tap(place("NightButton"));
    EXPECT_EQ(caption->Text(), "Day");
}

// A new player's first move is to hold the throttle down, whatever the traffic is doing around them.
class CityStartTest : public CitySceneTest, public testing::WithParamInterface<int> {
protected:
    CityStartTest() : CitySceneTest(GetParam()) {}
};

// Ten seconds on every seed, and on a few twenty-five, which take the coupe off the runway's far end at over 220 km/h
// and some 650 m on over the grass beyond it.
TEST_P(CityStartTest, FullThrottleTouchesNothingAndStaysOnTheLevel) {
    constexpr float runwayEnd = 330; // x, m
    const bool pastTheEnd = GetParam() % 3 == 1;
    const double seconds = pastTheEnd ? 25 : 10;
    const Vector3 start = Player()->Transform().Position();
    const Bumps& bumps = Watch(*Player());
    float highest = 0;
    Press(Key::W);
    RunUntil(
        [&] {
            highest = std::max(highest, std::abs(Player()->Transform().Position().y - start.y));
            return false;
        },
        seconds);
    Release(Key::W);
    EXPECT_THAT(bumps.anything, testing::ElementsAre());
    EXPECT_LT(highest, 2);
    if (pastTheEnd) {
        EXPECT_GT(Player()->Transform().Position().x, runwayEnd + 600);
    } else {
        EXPECT_GT(host::Distance(Player()->Transform().Position(), start), seconds * seconds * 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CityStartTest, testing::Range(1, 11));

// Whichever vehicle the player takes first, it is held on full throttle straight ahead from its own bay, where the
// others stand: the jump has a lane of its own beside theirs.
class BaysTest : public CityStartTest {};

TEST_P(BaysTest, EachVehicleRunsFifteenSecondsAheadFromItsBayTouchingNothing) {
    const auto cars = Scene::FindComponent<VelmoManager>()->cars;
    for (std::size_t swap = 0; swap < cars.size(); ++swap, Tap(Key::V)) {
        const host::Ref<Vehicle> vehicle = Player();
        SCOPED_TRACE(vehicle->Owner().Name());
        const Vector3 start = vehicle->Transform().Position();
        const Bumps& bumps = Watch(*vehicle);
        float highest = 0;
        Press(Key::W);
        RunUntil(
            [&] {
                highest = std::max(highest, std::abs(vehicle->Transform().Position().y - start.y));
                return false;
            },
            15);
        Release(Key::W);
        EXPECT_THAT(bumps.anything, testing::ElementsAre());
        EXPECT_LT(highest, 2);
        EXPECT_GT(vehicle->Transform().Position().x - start.x, 250);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BaysTest, testing::Values(1, 4, 7));

// At night a row of red lamps across the runway's end, from one edge to the other, shows where it ends. By day they
// are dark.
TEST_F(CitySceneTest, RedLampsMarkTheRunwaysEndAtNight) {
    constexpr float end = 330, nearEdge = 215, farEdge = 239; // m
    // How far across the end the red light reaches.
    const auto lit = [] {
        float from = host::infinity, to = -host::infinity;
        for (const auto& lamps : Scene::FindAll("_LightV")) {
            const auto renderer = lamps->GetComponent<host::MeshRenderer>();
            if (!renderer->Enabled())
                continue;
            const host::Mesh& mesh = *renderer->ShownMesh();
            for (std::size_t i = 0; i < mesh.Colors().size(); ++i) {
                const host::Color color = mesh.Colors()[i];
                const Vector3 at = lamps->Transform().TransformPoint(mesh.Vertices()[i]);
                if (color.r > 0.9f && color.g < 0.3f && color.b < 0.3f && std::abs(at.x - end) < 2) {
                    from = std::min(from, at.z);
                    to = std::max(to, at.z);
                }
            }
        }
        return to - from;
    };
    EXPECT_LT(lit(), 0) << "by day";
    Tap(Key::N);
    EXPECT_GT(lit(), farEdge - nearEdge - 2);
}

// Every crossing of the ring road beside the runway opens onto it: looking down the lanes that lead into the town from
// the runway's edge, nothing stands in the way.
TEST_F(CitySceneTest, EachCrossingBesideTheRunwayOpensOntoIt) {
    for (const float x : {-250, -150, -50, 50, 150, 250}) {
        for (const float lane : {-content::street::laneOffset, content::street::laneOffset}) {
            const host::RaycastHit hit = host::Physics::Raycast({x + lane, 1, 218}, Vector3::back, 40,
                                                                host::LayerMask::All(), host::Triggers::Ignore);
            EXPECT_FALSE(hit) << "at " << x + lane << ": " << hit.collider->Owner().Name();
        }
    }
}

// A driver who keeps to the right takes the coupe from the start along the runway, turns right into a crossing of the
// ring road and drives on into the town's street beyond, touching nothing. The traffic is taken away, so that only
// the road is tried.
TEST_F(CitySceneTest, TheRoadFromTheStartLeadsIntoTheTown) {
    const auto clearTraffic = [] {
        for (const auto& car : host::Scene::FindComponents<Carvik::TrafficCar>())
            car->Owner().SetActive(false);
    };
    clearTraffic();
    host::Scene::FindComponent<Carvik::TrafficSystem>()->SetEnabled(false);
    for (const auto& vehicle : host::Scene::FindComponents<Vehicle>())
        if (vehicle->IsAI())
            vehicle->Owner().SetActive(false);

    constexpr float turnSpeed = 15, topSpeed = 80; // km/h
    constexpr float lane = content::street::laneOffset;
    const Vector3 start = Player()->Transform().Position();
    const struct {
        float x, z, speed;
    } route[] = {{start.x, start.z, topSpeed}, {-72, start.z, turnSpeed},  {-63, 216.4f, turnSpeed},
                 {-57, 213.5f, turnSpeed},     {-53.5f, 208, turnSpeed},   {-50 - lane, 200, turnSpeed},
                 {-50 - lane, 190, turnSpeed}, {-50 - lane, 110, topSpeed}};
    const auto point = [&](std::size_t index) { return host::Vector2{route[index].x, route[index].z}; };

    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const Bumps& bumps = Watch(*Player());
    std::size_t next = 1;
    float fastest = 0;
    const double time = RunUntil(
        [&] {
            clearTraffic();
            const host::Transform& car = Player()->Transform();
            const host::Vector2 at{car.Position().x, car.Position().z};
            const auto past = [&] {
                const host::Vector2 along = point(next) - point(next - 1);
                return host::Dot(at - point(next - 1), along.Normalized()) - along.Magnitude();
            };
            while (next + 1 < std::size(route) && past() > 0)
                ++next;

            // Steers along the route's heading, and back towards it by how far it is off to the side, and slows in
            // time for the speed of each point ahead.
            const float speed = Player()->Stats().currentSpeed;
            const host::Vector2 along = (point(next) - point(next - 1)).Normalized();
            const host::Vector2 closest = point(next) + along * past();
            const Vector3 heading = car.InverseTransformDirection({along.x, 0, along.y});
            const Vector3 offset = car.InverseTransformPoint({closest.x, car.Position().y, closest.y});
            const float steer = host::Clamp(std::atan2(heading.x, heading.z) * 1.2f +
                                                std::atan(offset.x * 1.5f / (speed / 3.6f + 1)) * 0.6f,
                                            -1.0f, 1.0f);
            float allowed = topSpeed;
            for (std::size_t index = next; index < std::size(route); ++index)
                allowed = std::min(allowed, route[index].speed + host::Distance(at, point(index)));
            fastest = std::max(fastest, speed);

            // Past the stick's dead zone, whose first eighth reads as nothing and the next as half as much.
            const float travel = std::abs(steer) < 0.25f ? std::abs(steer) / 2 + 0.125f : std::abs(steer);
            pad.Feed(steer > 0 ? GamepadControl::LeftStickRight : GamepadControl::LeftStickLeft, travel);
            pad.Feed(GamepadControl::RightTrigger, host::Clamp01((allowed - 3 - speed) / 10));
            pad.Feed(GamepadControl::LeftTrigger, host::Clamp01((speed - allowed) / 10));
            return at.y < route[std::size(route) - 1].z;
        },
        60);
    EXPECT_LT(time, 60);
    EXPECT_THAT(bumps.anything, testing::ElementsAre());
    EXPECT_LE(fastest, topSpeed + 2);
    EXPECT_NEAR(Player()->Transform().Position().x, -50 - lane, 1.5f);
}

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

/// Where a vehicle first ran into something that stands, in its own space, and when.
class FirstKnock final : public host::Script {
public:
    std::optional<Vector3> where;
    double when = 0; // s

private:
    void OnContactEnter(const host::Contact& contact) override {
        if (where || contact.body || contact.points.empty())
            return;
        where = Owner().Transform().InverseTransformPoint(contact.points.front().point);
        when = host::Time::Now();
    }
};

// Driven as a player would drive it, the loaded tow truck clips a street lamp beside the runway with its left front
// corner, glances off and drives on under the throttle, rather than hang on the lamp at idle. The driver keeps to the
// lane, moves over onto a line that takes the corner a hand's width into the lamp's post, lets go of the wheel well
// before it and presses on: however briskly the truck moved off, it meets the post alike.
TEST_F(CitySceneTest, TheTowTruckThatClipsAStreetLampDrivesOn) {
    constexpr float lampsZ = 240.5f, postHalfWidth = 0.13f; // m: the line of the lamps beside the runway, and a post
    // m before the lamp: of run-up at the least, where the driver moves over and where it lets go; and of the truck's
    // width that passes the post's near face
    constexpr float runUp = 130, movingOver = 100, lettingGo = 15, clip = 0.45f;
    constexpr float approach = 37; // km/h

    const host::Ref<Vehicle> truck = HitchTheTowTruck(1);
    ASSERT_TRUE(truck->TrailerLink()->ConnectedTrailer);

    const host::Transform& place = truck->Transform();
    const host::RaycastHit post = host::Physics::Raycast({place.Position().x + runUp, 1, lampsZ}, Vector3::right, 200,
                                                         host::LayerMask::All(), host::Triggers::Ignore);
    ASSERT_TRUE(post);
    const float lane = place.Position().z;
    const float line = lampsZ - postHalfWidth - truck->ChassisBounds().extents.x + clip; // of the truck's centre

    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const FirstKnock& knock = *truck->Owner().AddComponent<FirstKnock>();
    float before = 0, slowest = approach, fastest = 0; // km/h
    RunUntil(
        [&] {
            const float x = place.Position().x;
            const float speed = truck->Stats().currentSpeed;
            float steer = 0, throttle = 0.6f;
            if (x < post.point.x - lettingGo) {
                // Along the runway, and back towards the line by how far it is off to the side.
                const float towards = x < post.point.x - movingOver ? lane : line;
                const Vector3 heading = place.InverseTransformDirection(Vector3::right);
                const Vector3 offset = place.InverseTransformPoint({x + 10, 0, towards});
                steer = host::Clamp(std::atan2(heading.x, heading.z) * 1.2f +
                                        std::atan(offset.x * 1.5f / (speed / 3.6f + 1)) * 0.6f,
                                    -1.0f, 1.0f);
                throttle = host::Clamp01(0.3f + (approach - speed) / 10);
            }
            // Past the stick's dead zone, whose first eighth reads as nothing and the next as half as much.
            const float travel = steer == 0                ? 0
                                 : std::abs(steer) < 0.25f ? std::abs(steer) / 2 + 0.125f
                                                           : std::abs(steer);
            pad.Feed(steer > 0 ? GamepadControl::LeftStickLeft : GamepadControl::LeftStickRight, 0);
            pad.Feed(steer > 0 ? GamepadControl::LeftStickRight : GamepadControl::LeftStickLeft, travel);
            pad.Feed(GamepadControl::RightTrigger, throttle);

            if (!knock.where)
                before = speed;
            else if (host::Time::Now() < knock.when + 1)
                slowest = std::min(slowest, speed);
            else
                fastest = std::max(fastest, speed);
            return knock.where && host::Time::Now() > knock.when + 5;
        },
        60);
    ASSERT_TRUE(knock.where) << "no lamp was hit";
    EXPECT_LT(knock.where->x, 0) << "the left";
    EXPECT_GT(knock.where->z, truck->ChassisBounds().Max().z - 1) << "the front corner";
    EXPECT_GT(before - slowest, 15) << "km/h lost in the knock";
    EXPECT_GT(fastest, 20) << "km/h within 5 s of the knock";
    EXPECT_TRUE(truck->TrailerLink()->ConnectedTrailer);
}

// Behind a truck with its trailer the chase camera looks over both: the truck's cab stands clear of the trailer, and
// the road shows a few lengths ahead of the truck, over its cab.
TEST_F(CitySceneTest, TheChaseViewLooksOverATrailerAndItsTruckToTheRoad) {
    const host::Ref<Vehicle> truck = HitchTheTowTruck(3);
    ASSERT_TRUE(truck->TrailerLink()->ConnectedTrailer);

    const auto camera = host::Camera::Main();
    const host::LayerMask vehicles = host::LayerMask::Of(Trevant::Toolkit::Settings()->vehiclesLayer);
    const host::Bounds body = truck->Bounds();
    // What the player sees at that point of the truck's space: the truck, nothing (the road) or the trailer.
    const auto sight = [&](Vector3 local) {
        const Vector3 point = truck->Transform().TransformPoint(local);
        const Vector3 onScreen = camera->WorldToViewportPoint(point);
        EXPECT_TRUE(onScreen.y > 0 && onScreen.y < 1) << testing::PrintToString(local);
        const Vector3 from = camera->Transform().Position();
        return host::Physics::Linecast(from, from + (point - from) * 1.01f, vehicles, host::Triggers::Ignore);
    };
    const host::RaycastHit cab = sight({0, body.Max().y - 0.3f, body.Max().z - 1});
    ASSERT_TRUE(cab);
    EXPECT_TRUE(cab.collider->Transform().LiesUnder(truck->Transform()));
    float ahead = 0;
    while (sight({0, 0, body.Max().z + ahead}) && ahead < 100)
        ahead += 0.5f;
    EXPECT_LT(ahead, 15);
}

// The dashboard keeps out of what the car shows of itself at the foot of the picture: its wheel and instruments from
// the cabin, and the trailer that it tows. Beside the touch controls, as in the corner.
class DashboardRoomTest : public CitySceneTest, public testing::WithParamInterface<bool> {};

TEST_P(DashboardRoomTest, TheDialsLeaveTheWheelTheInstrumentsAndTheTrailerInSight) {
    Trevant::Toolkit::Settings()->useMobileInputs = GetParam();
    host::Screen::SetSize(800, 480);
    const auto camera = host::Camera::Main();
    // Where the meshes of that object and its children are seen, in pixels, as far as they are on the screen.
    const auto seen = [&](const host::Transform& object) {
        Vector3 min = Vector3::one * host::infinity, max = -min;
        for (const auto& renderer : object.GetComponentsInChildren<host::MeshRenderer>()) {
            const host::Bounds bounds = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 side{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
                const Vector3 point = camera->WorldToScreenPoint(bounds.center + host::Scale(bounds.extents, side));
                min = host::Min(min, point);
                max = host::Max(max, point);
            }
        }
        EXPECT_GT(min.z, 0) << object.Name() << " is behind the camera";
        return host::Rect::FromMinMax({std::max(min.x, 0.0f), std::max(min.y, 0.0f)},
                                      {std::min(max.x, 800.0f), std::min(max.y, 480.0f)});
    };
    const auto overlap = [](const host::Rect& a, const host::Rect& b) {
        return std::max(0.0f, std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x)) *
               std::max(0.0f, std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y));
    };

    const auto rig = VehicleFollower::Instance();
    while (!rig->IsInsideVehicle())
        Tap(Key::C);
    RunFrames(2);
    for (const char* name : {"SteeringWheel", "Instruments"}) {
        const auto part = Player()->GetComponentsInChildren<host::Transform>();
        const auto found = std::ranges::find(part, name, [](const auto& transform) { return transform->Name(); });
        ASSERT_NE(found, part.end()) << name;
        EXPECT_EQ(overlap(seen(**found), DialsOnScreen()), 0) << name;
    }

    while (rig->Stats().currentCamera.isPivotCamera)
        Tap(Key::C);
    while (Player()->Owner().Name() != "Tow Truck")
        Tap(Key::V);
    Press(Key::S);
    RunUntil([&] { return static_cast<bool>(Player()->TrailerLink()->ConnectedTrailer); }, 10);
    Release(Key::S);
    RunSeconds(1);
    const auto trailer = Player()->TrailerLink()->ConnectedTrailer;
    ASSERT_TRUE(trailer);
    EXPECT_EQ(overlap(seen(trailer->Transform()), DialsOnScreen()), 0);
}

INSTANTIATE_TEST_SUITE_P(ByKeysAndByTouch, DashboardRoomTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Keys"; });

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
