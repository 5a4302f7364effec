#include "TestTown.h"

#include "city/daynight/DayNight.h"
#include "content/scenes/CityScene.h"
#include "content/scenes/Scenes.h"
#include "host/graphics/Screen.h"
#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "host/ui/Overlay.h"
#include "platform/FrameRenderer.h"
#include "platform/drawing/Framebuffer.h"
#include "platform/drawing/OffscreenContext.h"
#include "platform/drawing/SceneRenderer.h"

#include <benchmark/benchmark.h>

namespace {

/// One picture at 1280x720 with shadows, drawn and read back.
void DrawTown(benchmark::State& state, Hour hour) {
    host::World world;
    BuildTestTown(hour);

    const platform::OffscreenContext context;
    const platform::Framebuffer target(1280, 720);
    platform::SceneRenderer renderer;
    const auto draw = [&] {
        renderer.Draw(target);
        benchmark::DoNotOptimize(target.Read());
    };

    // The first picture compiles the shaders and uploads the meshes.
    draw();
    for (auto _ : state)
        draw();

    const platform::DrawStatistics& statistics = renderer.Statistics();
    state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
    state.counters["draws"] = statistics.draws;
    state.counters["triangles"] = statistics.triangles;
    state.counters["shadowTriangles"] = statistics.shadowTriangles;
}

BENCHMARK_CAPTURE(DrawTown, Day, Hour::Day)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(DrawTown, Night, Hour::Night)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

/// A whole frame of the game at 1280x720 and 30 frames a second: its simulation, the picture and the interface.
void PlayCity(benchmark::State& state, Hour hour) {
    host::World world;
    host::Random::Seed(1);
    host::Screen::SetSize(1280, 720);
    world.BeforeFirstScene(content::Prepare);
    world.LoadScene(content::BuildCityScene);
    if (hour == Hour::Night)
        host::Scene::FindComponent<Carvik::DayNight>()->degis();
    const platform::OffscreenContext context;
    platform::FrameRenderer renderer;
    const auto frame = [&] {
        world.Frame(1.0 / 30);
        host::Overlay::RunPass();
        benchmark::DoNotOptimize(renderer.Draw().Read());
    };

    // Long enough for the lamps to come on, and for their shaders to be compiled.
    for (int i = 0; i < 15; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(PlayCity, Day, Hour::Day)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(PlayCity, Night, Hour::Night)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
