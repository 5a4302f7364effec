#include "content/scenes/ProvingGround.h"

#include "content/scenes/Scenes.h"
#include "host/input/Devices.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/ui/Label.h"
#include "support/WorldTest.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

namespace {

using host::Vector3;

class ProvingGroundTest : public WorldTest {
protected:
    ProvingGroundTest() {
        content::Prepare();
        host::Assemble(content::BuildProvingGround);
        RunFrames(2);
        car = Trevant::Toolkit::Manager()->PlayerTarget();
    }

    /// Stands the player's car on whatever lies at a place, facing -z.
    void MoveTo(float x, float z) {
        const auto hit = host::Physics::Raycast({x, 50, z}, Vector3::down, 100);
        ASSERT_TRUE(hit);
        const Vector3 ahead = host::ProjectOnPlane(Vector3::back, hit.normal);
        car->Transform().SetPositionAndRotation(hit.point, host::Quaternion::LookRotation(ahead, hit.normal));
        Body().SetVelocity({});
        RunSeconds(0.3);
    }

    host::RigidBody& Body() const { return *car->GetComponent<host::RigidBody>(); }

    host::Ref<Trevant::Core::Vehicle> car;
};

TEST_F(ProvingGroundTest, WheelsFeelTheGroundThatIsShown) {
    const struct {
        float x, z;
        std::string_view ground;
    } places[] = {{0, 1990, "Asphalt"}, {-18, -100, "Grass"},  {-36, -100, "Gravel"}, {-54, -100, "Ice"},
                  {0, -335, "Grass"},   {-195, -110, "Grass"}, {-143, -110, "Gravel"}};
    for (const auto& [x, z, ground] : places) {
        MoveTo(x, z);
        const int index = car->Wheels().front()->Instance->CurrentGroundIndex();
        EXPECT_EQ(Trevant::Toolkit::Settings()->Grounds().at(index).Name(), ground) << x << ", " << z;
    }
}

TEST_F(ProvingGroundTest, SlopeRisesAtFifteenDegrees) {
    const auto hit = host::Physics::Raycast({-72, 50, -84}, Vector3::down, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(host::Angle(hit.normal, Vector3::up), 15, 0.01);
}

TEST_F(ProvingGroundTest, CarJumpsTheRampAndLandsOnItsWheels) {
    MoveTo(0, -110);
    Body().SetVelocity(Vector3::back * 28);
    EXPECT_LT(RunUntil([&] { return car->Transform().Position().y > 3; }, 2), 2);
    RunUntil([&] { return car->Transform().Position().y < 0.3f; }, 3);
    RunSeconds(1.5);
    EXPECT_GT(car->Transform().Up().y, 0.95f);
    EXPECT_LT(Body().Velocity().z, -15);
}

} // namespace

namespace {

// A gamepad has no V, B or Escape: a click of the left stick is the next car, of the right one the one before, and a
// held left click the key help.
TEST_F(ProvingGroundTest, TheStickClicksChangeTheCarAndTheHelp) {
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const auto press = [&](host::GamepadControl stick, float seconds) {
        pad.Feed(stick, true);
        RunSeconds(seconds);
        pad.Feed(stick, false);
        RunFrames(2);
        return Trevant::Toolkit::Manager()->PlayerTarget();
    };
    const auto help = host::Scene::Find("Keys");
    ASSERT_TRUE(help);
    EXPECT_NE(press(host::GamepadControl::LeftStickButton, 0.1f), car);
    EXPECT_THAT(help->GetComponent<host::Label>()->Text(), testing::StartsWith("Change vehicle: left or right stick"));
    EXPECT_EQ(press(host::GamepadControl::RightStickButton, 0.1f), car);
    EXPECT_EQ(press(host::GamepadControl::LeftStickButton, 0.6f), car);
    EXPECT_FALSE(help->ActiveSelf());
}

} // namespace

namespace {

// The vehicles in the paddock stand on their handbrakes: left alone for a minute they stay where they are, the truck
// with its trailer too, and the police car that the coupe runs into at 60 km/h moves a few metres.
TEST_F(ProvingGroundTest, ParkedVehiclesStayWhereTheyStand) {
    std::vector<std::pair<host::Ref<Trevant::Core::Vehicle>, Vector3>> parked;
    for (const auto& vehicle : host::Scene::FindComponents<Trevant::Core::Vehicle>())
        if (vehicle != car && !vehicle->IsAI())
            parked.emplace_back(vehicle, vehicle->Transform().Position());
    ASSERT_EQ(parked.size(), 6);
    RunSeconds(60);
    for (const auto& [vehicle, from] : parked)
        EXPECT_LT(host::Distance(vehicle->Transform().Position(), from), 0.05f) << vehicle->Owner().Name();

    const auto& [police, standing] = *std::ranges::find_if(
        parked, [](const auto& vehicle) { return vehicle.first->Owner().Name() == "Police Car"; });
    car->Transform().SetPositionAndRotation(standing + Vector3::forward * 12, host::Quaternion::Euler(0, 180, 0));
    Body().SetVelocity(Vector3::back * (60 / 3.6f));
    RunSeconds(1);
    EXPECT_GT(police->Stats().currentSpeed, 15) << "the knock";
    RunSeconds(15);
    EXPECT_LT(host::Distance(police->Transform().Position(), standing), 15);
}

} // namespace
