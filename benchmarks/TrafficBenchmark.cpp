// One iteration is one whole step of a generated city with its signals and its traffic, timers included.

#include "content/city/City.h"
#include "content/city/Traffic.h"
#include "content/scenes/Scenes.h"

#include "city/traffic/TrafficCar.h"
#include "city/traffic/TrafficSystem.h"

#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int warmUpFrames = 1000;
constexpr int stepsPerFrame = 250; // a car that replaces another starts to drive with its first frame

void Traffic(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    host::World world;
    host::Random::Seed(1);
    content::Prepare();
    world.LoadScene([&] {
        content::AddCity();
        const auto traffic = content::AddTraffic(host::SceneObject::Create("Player")->Transform());
        traffic->maxVehiclesWithPlayer = count;
        traffic->around = 1000; // m; the whole city, so that no car is taken off for being far away
    });
    for (int frame = 0; frame < warmUpFrames; ++frame)
        world.Frame(host::Time::stepDuration);

    int steps = 0;
    for (auto _ : state) {
        if (++steps % stepsPerFrame == 0)
            world.Frame(0);
        world.Step();
    }

    const auto cars = host::Scene::FindComponents<Carvik::TrafficCar>();
    state.counters["cars"] = static_cast<double>(cars.size());
    for (const auto& car : cars)
        state.counters["km/h"] += car->GetSpeed() / static_cast<float>(cars.size());
    if (std::ssize(cars) < count * 9 / 10 || state.counters["km/h"] < 3)
        state.SkipWithError("The traffic has thinned out or come to a stand");
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(Traffic)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
