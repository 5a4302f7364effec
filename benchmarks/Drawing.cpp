/*
 * Times the renderer alone on the town from BuildTestTown, by day and by night: the scene is built
 * once and never stepped, so an iteration holds nothing but drawing and reading back.
 */
#include "TestTown.h"

#include "host/scene/World.h"
#include "platform/drawing/Framebuffer.h"
#include "platform/drawing/OffscreenContext.h"
#include "platform/drawing/SceneRenderer.h"

#include <benchmark/benchmark.h>

namespace {

/// One picture at 1280x720 with shadows, drawn and read back.
void DrawTown(benchmark::State& state, Hour hour) {
    host::World world;
    BuildTestTown(hour);

    // Declared before the target and the renderer, so that it is there first and is destroyed
    // after both.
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
    // A rate is divided by the measured time, here wall-clock time: 120 pictures in 2 s give 60.
    state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
    state.counters["draws"] = statistics.draws;
    state.counters["triangles"] = statistics.triangles;
    state.counters["shadowTriangles"] = statistics.shadowTriangles;
}

BENCHMARK_CAPTURE(DrawTown, Day, Hour::Day)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(DrawTown, Night, Hour::Night)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
