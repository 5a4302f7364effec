#include "content/scenes/CityScene.h"

#include "content/scenes/Scenes.h"

#include "city/traffic/TrafficCar.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "host/graphics/Camera.h"
#include "host/input/Devices.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "support/Keys.h"
#include "support/MathMatchers.h"
#include "support/WorldTest.h"

#include <functional>

namespace {

using host::GamepadControl;
using host::Vector3;
using Trevant::Core::VehicleFollower;

class CitySceneTest : public WorldTest {
protected:
    CitySceneTest() {
        content::Prepare();
        host::Assemble(content::BuildCityScene);
        RunFrames(2);
    }

    static Trevant::Core::Vehicle& Player() { return *Trevant::Toolkit::Manager()->PlayerVehicle(); }

    /// Where the picture is drawn from, in the player's space.
    static Vector3 Eye() {
        return Player().Transform().InverseTransformPoint(host::Camera::Main()->Transform().Position());
    }

    void TapKey(host::Key key) {
        Press(key);
        RunFrames(1);
        Release(key);
    }
};

// The player idles with the engine running; a car of the traffic soon comes to a stop close behind it, and must not
// push any chase view onto the rear deck. A wall in its place still does.
TEST_F(CitySceneTest, TheChaseViewsLookThroughACarQueuedBehindButNotThroughAWall) {
    const auto queuedBehind = [] {
        for (const auto& car : host::Scene::FindComponents<Carvik::TrafficCar>()) {
            const Vector3 seen = Player().Transform().InverseTransformPoint(car->Transform().Position());
            if (seen.z > -8 && seen.z < -3 && std::abs(seen.x) < 1.5f &&
                car->GetComponent<host::RigidBody>()->Velocity().Magnitude() < 0.1f)
                return true;
        }
        return false;
    };
    ASSERT_LT(RunUntil(queuedBehind, 150), 150);

    const auto rig = VehicleFollower::Instance();
    const host::Bounds body = Player().Bounds();
    int followers = 0;
    for (int view = 0; view < std::ssize(*rig->Cameras()); ++view) {
        if ((*rig->Cameras())[view]->Type() != Trevant::Core::VehicleCamera::CameraType::Follower)
            continue;
        SCOPED_TRACE((*rig->Cameras())[view]->Name());
        ++followers;
        rig->SetCurrentCameraIndex(view);
        RunSeconds(1);
        ASSERT_TRUE(queuedBehind());
        EXPECT_FALSE(body.Contains(Eye())) << testing::PrintToString(Eye());
        EXPECT_LT(Eye().z, -rig->Stats().autoDistance / 2);

        const auto wall = Make<host::BoxCollider>("Wall");
        wall->SetSize({4, 4, 0.2f});
        wall->Transform().SetPositionAndRotation(Player().Transform().TransformPoint({0, 1, body.Min().z - 1}),
                                                 Player().Transform().Rotation());
        RunFrames(2);
        EXPECT_GT(Eye().z, body.Min().z - 1);
        host::DestroyNow(wall->Owner());
        RunFrames(2);
    }
    EXPECT_EQ(followers, 2);
}

// A change between two views from outside may blend, but not through the body; a view from the body is cut to.
TEST_F(CitySceneTest, EveryChangeOfViewStaysOutsideTheBody) {
    const auto rig = VehicleFollower::Instance();
    const host::Bounds body = Player().Bounds();
    for (std::size_t press = 0; press < rig->Cameras()->size(); ++press) {
        TapKey(host::Key::C);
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

// Behind a truck with its trailer the chase camera looks over both: the truck's cab stands clear of the trailer, and
// the road shows a few lengths ahead of the truck, over its cab.
TEST_F(CitySceneTest, TheChaseViewLooksOverATrailerAndItsTruckToTheRoad) {
    while (Player().Owner().Name() != "Tow Truck") {
        TapKey(host::Key::V);
        RunFrames(1);
    }
    RunSeconds(3);
    ASSERT_TRUE(Player().TrailerLink()->ConnectedTrailer);

    const auto camera = host::Camera::Main();
    const host::LayerMask vehicles = host::LayerMask::Of(Trevant::Toolkit::Settings()->vehiclesLayer);
    const host::Bounds body = Player().Bounds();
    // What the player sees at that point of the truck's space: the truck, nothing (the road) or the trailer.
    const auto sight = [&](Vector3 local) {
        const Vector3 point = Player().Transform().TransformPoint(local);
        const Vector3 onScreen = camera->WorldToViewportPoint(point);
        EXPECT_TRUE(onScreen.y > 0 && onScreen.y < 1) << testing::PrintToString(local);
        const Vector3 from = camera->Transform().Position();
        return host::Physics::Linecast(from, from + (point - from) * 1.01f, vehicles, host::Triggers::Ignore);
    };
    const host::RaycastHit cab = sight({0, body.Max().y - 0.3f, body.Max().z - 1});
    ASSERT_TRUE(cab);
    EXPECT_TRUE(cab.collider->Transform().LiesUnder(Player().Transform()));
    float ahead = 0;
    while (sight({0, 0, body.Max().z + ahead}) && ahead < 100)
        ahead += 0.5f;
    EXPECT_LT(ahead, 15);
}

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
