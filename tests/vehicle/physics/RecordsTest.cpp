#include "content/vehicles/VehicleTuning.h"

#include "vehicle/camera/VehicleCameraAccess.h"
#include "vehicle/core/VehicleManager.h"

#include "host/input/Devices.h"

#include "support/Allocations.h"
#include "vehicle/VehicleTest.h"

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
