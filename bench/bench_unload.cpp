// Leaving a scene: the cost of unloading a level of N static tiles (target: 80,000 tiles in at
// most 0.2 s, so the cost stays linear in the scene's size).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"

namespace {

using namespace rb;

/**
 * A world with n touching 2 m floor tiles in a square, built into the simulation; without
 * colliders, the same objects with nothing but their transforms.
 */
std::unique_ptr<World> TiledWorld(int n, bool colliders) {
    RegisterPhysicsComponents();
    auto w = std::make_unique<World>();
    w->AddModule(std::make_unique<PhysicsWorld>());
    int side = static_cast<int>(std::ceil(std::sqrt(n)));
    for (int i = 0; i < n; ++i) {
        SceneObject& tile = w->CreateObject("Tile");
        tile.SetPosition(Vec3(2 * (i % side), 0, 2 * (i / side)));
        if (colliders) tile.AddComponent<BoxCollider>().size = Vec3(2, 0.5f, 2);
    }
    // A second of play: every tile is in the simulation and has settled in its broadphase.
    for (int i = 0; i < 60; ++i) w->Frame(1.0 / 60);
    return w;
}

void Unload(benchmark::State& state, bool colliders) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = TiledWorld(static_cast<int>(state.range(0)), colliders);
        state.ResumeTiming();
        w->ClearScene();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
void BM_UnloadTiles(benchmark::State& state) {
    Unload(state, true);
}
void BM_UnloadBareObjects(benchmark::State& state) {
    Unload(state, false);
}
BENCHMARK(BM_UnloadTiles)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UnloadBareObjects)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
