#include "vehicle/VehicleTest.h"

#include "content/Grounds.h"
#include "content/vehicles/VehicleTuning.h"

#include "vehicle/core/VehicleManager.h"

VehicleTest::VehicleTest() {
    LayGround();
}

void VehicleTest::NewWorld() {
    WorldTest::NewWorld();
    LoadSettings();
    LayGround();
}

void VehicleTest::LayGround() {
    ground = host::SceneObject::Create("Ground");
    content::AddSlab(*ground, {-4000, -4000, 8000, 8000});
}

content::VehicleTuning& VehicleTest::Tuning(std::string_view name) {
    return *content::VehicleTuning::Load(name);
}

VehicleTest::Vehicle& VehicleTest::Spawn(std::string_view name, host::Vector3 position, float heading) {
    const auto registry = Trevant::VehicleManager::GetOrCreateInstance();
    car = content::SpawnVehicle(name, position, heading);
    registry->SetPlayerTarget(car);
    RunSeconds(0.5);
    return *car;
}

void VehicleTest::Tap(Key key, double frameTime) {
    Press(key);
    RunFrames(1, frameTime);
    Release(key);
    RunFrames(1, frameTime);
}

void VehicleTest::StartEngine() {
    if (!car->Stats().isEngineRunning)
        Tap(Key::F);
    RunUntil([&] { return car->Stats().isEngineRunning && !car->Stats().isEngineStarting; }, 5);
    RunSeconds(0.5);
}

double VehicleTest::AccelerateTo(float speed, double frameTime) {
    if (!car->Stats().isEngineRunning)
        StartEngine();
    Press(Key::W);
    const double seconds = RunUntil([&] { return Speed() >= speed; }, 60, frameTime);
    Release(Key::W);
    return seconds;
}

void VehicleTest::BurnOut() {
    car->Stability()->useTCS = false;
    Press(Key::W);
    RunSeconds(0.3);
    Press(Key::S);
}

float VehicleTest::Peak(const std::function<float()>& measure, double seconds) {
    float peak = 0;
    RunUntil(
        [&] {
            peak = std::max(peak, measure());
            return false;
        },
        seconds);
    return peak;
}
