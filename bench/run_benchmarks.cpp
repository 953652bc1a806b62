#include <benchmark/benchmark.h>

#include <chrono>

#include "crowded_run.h"

namespace pellowin {
namespace {

/// One whole fixed step: components, animators, physics and contacts. What a frame does besides is left out.
void RunStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    CrowdedRun run(static_cast<int>(state.range(0)));
    Scene& scene = Scene::Current();
    Clock::time_point start;
    Clock::time_point end;
    const Tracked timers;
    scene.AddSystem(Phase::Input, &timers, [&] { start = Clock::now(); });
    scene.AddSystem(Phase::AfterFixedSteps, &timers, [&] { end = Clock::now(); });

    for (auto _ : state) {
        scene.RunFrame(Time::kFixedStep);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["enemies"] = run.LiveEnemies();
}

/// A whole frame at 540x960, drawn to the last pixel.
void RunFrame(benchmark::State& state) {
    CrowdedRun run(static_cast<int>(state.range(0)));
    run.Tester().Picture();
    for (auto _ : state) {
        run.Tester().Step();
        benchmark::DoNotOptimize(run.Tester().Picture());
    }
    state.counters["enemies"] = run.LiveEnemies();
    state.counters["draw_calls"] = run.Tester().DrawCalls();
}

BENCHMARK(RunStep)->Arg(50)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RunFrame)->Arg(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellowin
