#include "host/scene/Script.h"
#include "host/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

struct Idle : host::Script {
    void OnCreate() override {}
};

struct Spinner : host::Script {
    void OnFrame() override { Transform().Rotate(host::Vector3::up); }
};

/// One frame with one busy script among N objects whose scripts use no pass: the time must not depend on N.
void IdleObjects(benchmark::State& state) {
    host::World world;
    host::SceneObject::Create("Busy")->AddComponent<Spinner>();
    for (int i = 0; i < state.range(0); ++i)
        host::SceneObject::Create("Idle")->AddComponent<Idle>();
    for (auto _ : state)
        world.Frame(0.02);
}

BENCHMARK(IdleObjects)->Arg(1'000)->Arg(100'000);

} // namespace
