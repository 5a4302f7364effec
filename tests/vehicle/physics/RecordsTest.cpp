#include "content/vehicles/VehicleTuning.h"

#include "vehicle/camera/VehicleCameraAccess.h"
#include "vehicle/core/VehicleManager.h"

#include "host/input/Devices.h"
#include "host/physics/RigidBody.h"

#include "support/Allocations.h"

#include "vehicle/IdleDriver.h"
#include "vehicle/VehicleTest.h"
#include <numbers>

using namespace Trevant::Core;

namespace {

using RecordsTest = VehicleTest;

TEST_F(RecordsTest, OutsideControllerShutsOutTheKeys) {
    Spawn();
    StartEngine();
    InputsAccess::SetOverrideInputs(*car, true);
    InputsAccess::SetDirection(*car, 1);
    InputsAccess::SetFuelPedal(*car, 1);
    EXPECT_TRUE(car->Inputs().FuelPedalWasPressed);
    InputsAccess::SetFuelPedal(*car, 0.75f);
    EXPECT_FALSE(car->Inputs().FuelPedalWasPressed);

    Press(Key::S);
    Press(Key::D);
    RunSeconds(2);
    EXPECT_GT(Speed(), 10);
    EXPECT_EQ(car->Inputs().ToString(),
              "Steering Wheel: 0.00 | Fuel: 0.75 | Brake: 0.00 | Clutch: 0.00 | Handbrake: 0.00");
}

TEST_F(RecordsTest, VehicleLetsGoWhenThePlayerLeavesIt) {
    const host::Ref<Vehicle> other = Spawn("Coupe", {10, 0, 0});
    Spawn();
    Press(Key::W);
    Press(Key::D);
    RunSeconds(1);
    Press(Key::L);
    RunFrames(1);
    ASSERT_TRUE(car->Inputs().LightSwitchWasPressed);

    Trevant::Toolkit::Manager()->SetPlayerTarget(other);
    RunFrames(1);
    EXPECT_EQ(car->Inputs().RawFuel, 0);
    EXPECT_EQ(car->Inputs().SteeringWheel, 0);
    EXPECT_FALSE(car->Inputs().LightSwitchWasPressed);
    EXPECT_GT(other->Inputs().FuelPedal, 0);
}

// The stick that steers works no lamp at any angle: swept round and round at full deflection, and flicked back and
// forth over each quarter, it steers both ways and lights nothing.
TEST_F(RecordsTest, TheSteeringStickLightsNoLamp) {
    using host::GamepadControl;
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    Spawn();
    const auto lean = [&](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        pad.Feed(GamepadControl::LeftStickRight, std::max(std::cos(radians), 0.0f));
        pad.Feed(GamepadControl::LeftStickLeft, std::max(-std::cos(radians), 0.0f));
        pad.Feed(GamepadControl::LeftStickUp, std::max(std::sin(radians), 0.0f));
        pad.Feed(GamepadControl::LeftStickDown, std::max(-std::sin(radians), 0.0f));
        RunFrames(3);
    };
    std::vector<float> angles;
    for (float degrees = 0; degrees <= 720; degrees += 5)
        angles.push_back(degrees);
    for (float middle = 45; middle < 360; middle += 90)
        for (int flick = 0; flick < 4; ++flick)
            angles.insert(angles.end(), {middle - 40, middle + 40});

    float leftmost = 0, rightmost = 0;
    for (const float degrees : angles) {
        lean(degrees);
        const StatsAccess& stats = car->Stats();
        ASSERT_FALSE(stats.isLightsOn || stats.isHighBeamHeadlightsOn || stats.isInteriorLightsOn ||
                     stats.isSignalLeftLightsOn || stats.isSignalRightLightsOn)
            << "at " << degrees << " degrees";
        leftmost = std::min(leftmost, car->Inputs().SteeringWheel);
        rightmost = std::max(rightmost, car->Inputs().SteeringWheel);
    }
    EXPECT_TRUE(car->Inputs().usingGamepadInput);
    EXPECT_LT(leftmost, -0.9f);
    EXPECT_GT(rightmost, 0.9f);

    // The high beam and the cabin light have buttons that a steering thumb leaves alone.
    pad.Feed(GamepadControl::DpadUp, 1);
    RunFrames(3);
    EXPECT_TRUE(car->Stats().isHighBeamHeadlightsOn);
    pad.Feed(GamepadControl::DpadUp, 0);
    pad.Feed(GamepadControl::StartButton, 1);
    RunSeconds(1);
    EXPECT_FALSE(car->Stats().isHighBeamHeadlightsOn);
    EXPECT_TRUE(car->Stats().isInteriorLightsOn);
}

// Start on a pad works the engine's switch, launch control and the cabin light. A tap readies launch control at a
// standstill, or starts an engine that has stalled, and leaves the cabin light alone; held, it switches the cabin
// light alone. The keys of the three stay apart, and act as they go down.
TEST_F(RecordsTest, StartOnAPadReadiesLaunchControlAtATapAndSwitchesTheCabinLightWhenHeld) {
    using host::GamepadControl;
    host::Gamepad* pad = &host::Devices::Current().AddGamepad("Pad");
    const auto press = [&](double seconds) {
        pad->Feed(GamepadControl::StartButton, 1);
        RunSeconds(seconds);
        pad->Feed(GamepadControl::StartButton, 0);
        RunFrames(2);
    };
    const StatsAccess* stats = &Spawn().Stats();
    StartEngine();
    struct Step {
        double seconds; // that start is held
        bool launchControl;
        bool cabinLight;
    };
    for (const auto [seconds, launchControl, cabinLight] :
         {Step{0.1, true, false}, Step{1, true, true}, Step{0.1, false, true}, Step{1, false, false}}) {
        press(seconds);
        EXPECT_EQ(stats->isLaunchControlActive, launchControl) << seconds << " s";
        EXPECT_EQ(stats->isInteriorLightsOn, cabinLight) << seconds << " s";
    }
    Press(Key::G);
    RunFrames(1);
    EXPECT_TRUE(stats->isLaunchControlActive);
    Press(Key::I);
    RunFrames(1);
    EXPECT_TRUE(stats->isInteriorLightsOn);
    EXPECT_TRUE(stats->isLaunchControlActive);

    NewWorld();
    pad = &host::Devices::Current().AddGamepad("Pad");
    Settings().useEngineStalling = true;
    Settings().transmissionType = Trevant::TransmissionType::Manual;
    Tuning().transmission.SetGearbox(GearboxType::Manual);
    stats = &Spawn().Stats();
    StartEngine();
    Tap(Key::E);
    RunSeconds(1);
    ASSERT_TRUE(stats->isEngineStall);
    press(1);
    EXPECT_TRUE(stats->isInteriorLightsOn);
    EXPECT_FALSE(stats->isEngineStarting);
    press(0.1);
    EXPECT_TRUE(stats->isEngineStarting);
    EXPECT_TRUE(stats->isInteriorLightsOn);
}

// Up on the d-pad works the headlamps and the high beam. By day two quick presses switch the headlamps on and off
// again, and leave no high beam on without them; at night, when the headlamps are lit anyway, they keep the high beam
// on.
TEST_F(RecordsTest, TwoPressesOfUpOnTheDpadSwitchTheHeadlampsByDayAndKeepTheHighBeamOnAtNight) {
    using host::GamepadControl;
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const StatsAccess& stats = Spawn().Stats();
    const auto doublePress = [&] {
        for (int press = 0; press < 2; ++press) {
            pad.Feed(GamepadControl::DpadUp, 1);
            RunFrames(1);
            pad.Feed(GamepadControl::DpadUp, 0);
            RunFrames(1);
        }
        RunSeconds(1);
    };
    struct Case {
        bool night;
        bool headlamps; // switched on before
        bool highBeam;  // on after the two presses
    };
    for (const auto [night, headlamps, highBeam] :
         {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << (night ? "night" : "day") << ", headlamps " << headlamps);
        Trevant::Toolkit::Manager()->nightMode = night;
        if (stats.isHighBeamHeadlightsOn) {
            pad.Feed(GamepadControl::DpadUp, 1);
            RunFrames(1);
            pad.Feed(GamepadControl::DpadUp, 0);
            RunSeconds(1);
        }
        if (stats.isLightsOn != headlamps)
            Tap(Key::L);
        ASSERT_FALSE(stats.isHighBeamHeadlightsOn);
        doublePress();
        EXPECT_EQ(stats.isLightsOn, headlamps);
        EXPECT_EQ(stats.isHighBeamHeadlightsOn, highBeam);
    }
}

// A vehicle that nobody drives stands on its handbrake once it has come to rest, so that a knock at 60 km/h moves it a
// few metres rather than down the road. One left at speed rolls out before it does, and the player or an AI driver
// that takes a parked one moves off as from a car that never stood.
TEST_F(RecordsTest, AVehicleNobodyDrivesStandsOnItsHandbrake) {
    Spawn();
    const double freshStart = AccelerateTo(50);

    NewWorld();
    Spawn("Coupe", {0, 0, 30});
    const host::Ref<Vehicle> parked = car;
    Spawn();
    EXPECT_EQ(parked->Inputs().Handbrake, 1);
    car->GetComponent<host::RigidBody>()->SetVelocity(host::Vector3::forward * (60 / 3.6f));
    RunSeconds(10);
    EXPECT_LT(host::Distance(parked->Transform().Position(), {0, 0, 30}), 15);

    NewWorld();
    Spawn("Coupe", {10, 0, 0});
    const host::Ref<Vehicle> left = car;
    AccelerateTo(60);
    Spawn();
    const host::Ref<Vehicle> taken = car;
    EXPECT_EQ(left->Inputs().Handbrake, 0) << "at " << left->Stats().currentSpeed << " km/h";
    RunUntil([&] { return left->Inputs().Handbrake > 0; }, 60);
    EXPECT_LT(left->Stats().currentSpeed, 1);

    Trevant::Toolkit::Manager()->SetPlayerTarget(left);
    car = left;
    EXPECT_LT(AccelerateTo(50), freshStart * 1.05);

    taken->Owner().AddComponent<IdleDriver>();
    taken->SetActiveAIBehaviourIndex(0);
    RunFrames(1);
    EXPECT_EQ(taken->Inputs().Handbrake, 0);
}

TEST_F(RecordsTest, NamedAxesDriveToo) {
    Settings().inputSystem = Trevant::InputSystem::LegacyInputManager;
    Spawn();
    EXPECT_LT(AccelerateTo(20), 3);
}

TEST_F(RecordsTest, DisabledVehicleStopsRumbling) {
    const host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    Spawn();
    const VehicleCameraAccess camera;
    car->inputs.usingGamepadInput = true;
    car->stats.currentSpeed = 225;
    car->inputs.UpdateRumble(*car, &camera, 20);
    EXPECT_EQ(pad.Rumble(), (host::Rumble{0.5f, 0.5f}));

    car->Owner().SetActive(false);
    EXPECT_EQ(pad.Rumble(), host::Rumble{});
}

TEST_F(RecordsTest, StallOutlastsTheStepThatAskedForIt) {
    Settings().useEngineStalling = true;
    Settings().transmissionType = Trevant::TransmissionType::Manual;
    Tuning().transmission.SetGearbox(GearboxType::Manual);
    Spawn();
    StartEngine();
    Tap(Key::E);
    RunSeconds(1);
    EXPECT_TRUE(car->Stats().isEngineStall);
    EXPECT_FALSE(car->Stats().isEngineRunning);
}

TEST_F(RecordsTest, SteadyStepAllocatesNothing) {
    Spawn();
    AccelerateTo(30);
    Press(Key::W);
    Press(Key::D);
    RunSeconds(3);
    EXPECT_EQ(CountAllocations([&] {
                  for (int step = 0; step < 100; ++step)
                      world->Step();
              }),
              0u);
}

} // namespace
