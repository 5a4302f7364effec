#include "city/generator/CityGenerator.h"
#include "city/traffic/TrafficSystem.h"
#include "content/city/City.h"
#include "content/scenes/Scenes.h"
#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "host/system/Console.h"

#include <benchmark/benchmark.h>

namespace {

/// A new city in the place of the last: its streets, its buildings, its lane network and its first physics step.
void GenerateCity(benchmark::State& state) {
    host::World world;
    host::Random::Seed(1);
    const host::Console::Listener listener = host::Console::SetListener([](const host::Console::Line&) {});
    content::Prepare();
    content::AddDayNight();
    const auto generator = content::AddCityGenerator();
    const auto traffic = host::SceneObject::Create("Traffic")->AddComponent<Carvik::TrafficSystem>();
    traffic->SetEnabled(false); // it is here for the lanes, and places no cars

    for (auto _ : state) {
        generator->GenerateCity(static_cast<int>(state.range(0)), false, false);
        generator->GenerateAllBuildings(true, 100.0f);
        traffic->UpdateAllWayPoints();
        world.Step();
    }

    state.counters["buildings"] = generator->nB;
    state.counters["objects"] = static_cast<double>(host::Scene::ObjectCount());
    host::Console::SetListener(listener);
}

BENCHMARK(GenerateCity)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
