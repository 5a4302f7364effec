// One iteration is one whole step of a world in which complete coupes, with the shipped settings, drive in circles;
// or, in `SpawnCoupe`, a coupe put into that world and taken away again.

#include "BenchmarkGround.h"

#include "content/ModelledResources.h"
#include "content/vehicles/Vehicles.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "host/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

using Trevant::Core::InputsAccess;
using Car = host::Ref<Trevant::Core::Vehicle>;

constexpr float throttle = 0.4f;
constexpr float steering = 1;
constexpr int warmUpFrames = 750; // the pedals and the gearbox are worked by frames, not by steps

Car AddCar(host::Vector3 position) {
    const Car car = content::SpawnVehicle("Coupe", position);
    InputsAccess::SetOverrideInputs(*car, true);
    InputsAccess::SetDirection(*car, 1);
    InputsAccess::SetFuelPedal(*car, throttle);
    InputsAccess::SetSteeringWheel(*car, steering);
    return car;
}

void SetUpWorld() {
    content::RegisterResources();
    Trevant::ToolkitSettings::LoadData();
    Trevant::VehicleManager::GetOrCreateInstance();
    BenchmarkGround::Build();
}

void Vehicle(benchmark::State& state) {
    host::World world;
    SetUpWorld();
    const int count = static_cast<int>(state.range(0));
    std::vector<Car> cars;
    for (int index = 0; index < count; ++index)
        cars.push_back(AddCar(BenchmarkGround::Place(index)));
    for (int frame = 0; frame < warmUpFrames; ++frame)
        world.Frame(host::Time::stepDuration);

    for (auto _ : state)
        world.Step();

    for (int index = 0; index < count; ++index) {
        const Trevant::Core::StatsAccess& stats = cars[index]->Stats();
        const float speed = stats.velocity.Magnitude();
        const float strayed = Distance(stats.position, BenchmarkGround::Place(index));
        state.counters["speed"] += speed / static_cast<float>(count);
        if (speed < 3 || stats.engineTorque <= 0 || strayed > BenchmarkGround::placeSize / 2)
            state.SkipWithError("A car has stopped or left its place");
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(Vehicle)->Arg(1)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void SpawnCoupe(benchmark::State& state) {
    host::World world;
    SetUpWorld();
    for (auto _ : state)
        host::DestroyNow(content::SpawnVehicle("Coupe", {})->Owner());
}

BENCHMARK(SpawnCoupe)->Unit(benchmark::kMicrosecond);

} // namespace
