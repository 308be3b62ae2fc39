// Cost of the frame loop over many components, and of the core's object operations.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

class Spinner : public rb::Component {
  public:
    float angle = 0;
    void OnFrame() override { angle += GetWorld().GetTime().delta; }
};

class Idle : public rb::Component {};

// The benchmark library may run a benchmark function several times while it settles the iteration
// count, so these names can be registered repeatedly in one process.
void Register() {
    rb::Registry::Global().Register<Spinner>("BenchSpinner");
    rb::Registry::Global().Register<Idle>("BenchIdle");
}

/** A frame of N objects whose components all have a frame hook, plus as many without one. */
void BM_FrameOfObjectsWithFrameHook(benchmark::State& state) {
    Register();
    rb::World world;
    for (int i = 0; i < state.range(0); ++i) {
        auto& obj = world.CreateObject("o");
        obj.AddComponent<Spinner>();
        obj.AddComponent<Idle>();
    }
    // One untimed frame keeps the first-frame work of the new components out of the figure.
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    state.SetLabel(std::to_string(state.range(0)) + " objects");
}
BENCHMARK(BM_FrameOfObjectsWithFrameHook)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FindFirstOverObjects(benchmark::State& state) {
    Register();
    rb::World world;
    for (int i = 0; i < 1000; ++i) world.CreateObject("o").AddComponent<Idle>();
    // The only Spinner comes after 1000 objects without one, so a search in creation order has to
    // pass them all.
    world.CreateObject("last").AddComponent<Spinner>();
    for (auto _ : state) benchmark::DoNotOptimize(world.FindFirst<Spinner>());
}
BENCHMARK(BM_FindFirstOverObjects)->Unit(benchmark::kMicrosecond);

void BM_DelayedCalls(benchmark::State& state) {
    struct Caller : rb::Component {
        int n = 0;
        void Reflect(rb::Reflector& r) override { r.Operation("Tick", &Caller::Tick); }
        void Tick() { ++n; }
    };
    rb::Registry::Global().Register<Caller>("BenchCaller");
    rb::World world;
    std::vector<Caller*> callers;
    for (int i = 0; i < 100; ++i)
        callers.push_back(&world.CreateObject("c").AddComponent<Caller>());
    // Repeats every 0.5 s against frames of 1/60 s: a call falls due about every 30th frame, and
    // for all 100 callers together. The mean is therefore mostly the cost of frames with nothing
    // due.
    for (auto* c : callers) c->CallRepeating("Tick", 0, 0.5f);
    for (auto _ : state) world.Frame(1.0 / 60);
}
BENCHMARK(BM_DelayedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
