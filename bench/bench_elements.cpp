// The level elements at the counts a busy level holds: one headless frame of the "Elements"
// scene crowded with 20 turrets of the three kinds, 60 projectiles in flight, 10 chasers,
// 10 lasers, 30 spinners and 10 carrying platforms; and loading "Elements" up to its first frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/anim/AnimModule.h"
#include "engine/app/EngineRegistration.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Mover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabFieldType.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiModule.h"
#include "game/RegisterGame.h"
#include "game/elements/EnemyFollowPlayer.h"
#include "game/elements/PlateformAttachPlayer.h"
#include "game/elements/Projectile.h"
#include "game/elements/ResettingObject.h"
#include "game/elements/TurretAI.h"
#include "game/level/GameController.h"
#include "game/level/PlayerCollisions.h"

namespace {

using bench::kFrame;

/** The headless game with what these benchmarks do to it. */
class GameWorld : public bench::HeadlessGame {
  public:
    std::string LoadElements() {
        std::string e = scenes->LoadSceneNow("Elements");
        if (!e.empty()) return e;
        world.Frame(kFrame);
        return scenes->ActiveSceneName() == "Elements" ? "" : "the scene did not stay loaded";
    }

    /** A copy of an element prefab at (x, top of the floor, z). */
    rb::SceneObject& Place(const std::string& prefab, float x, float z, float y = 0) {
        rb::Prefab p;
        if (std::string e = rb::PrefabFieldType().Parse(p, prefab); !e.empty()) error = e;
        return rb::InstantiatePrefab(world, p, rb::Vec3(x, y, z), rb::Quat(1, 0, 0, 0));
    }
};

/** The crowd, in the scene's bays and on its far floor; the ball stays on its start pad. */
void Crowd(GameWorld& game) {
    auto& balls = game.world.FindFirst<GameController>()->players;
    const char* kinds[] = {"elements/turret_single", "elements/turret_dual",
                           "elements/turret_catapult"};
    for (int i = 0; i < 20; ++i) {
        // In reach of the ball, aiming at it, never firing: the shots are counted apart.
        auto* turret =
            game.Place(kinds[i % 3], -9.0f + static_cast<float>(i % 10) * 2, i < 10 ? -2.5f : 2.5f)
                .GetComponent<TurretAI>();
        turret->shootCoolDown = 1e6f;
    }
    // Shots fly at a marker far down the course, so none hits and none runs out.
    rb::SceneObject& aim = game.world.CreateObject("Aim");
    aim.SetPosition({0, 3, 300});
    const char* shots[] = {"elements/bullet", "elements/missile"};
    for (int i = 0; i < 60; ++i) {
        auto* p = game.Place(shots[i % 2], -8.0f + static_cast<float>(i % 20) * 0.8f,
                             10.0f + static_cast<float>(i / 20) * 2, 1.0f)
                      .GetComponent<Projectile>();
        p->target.Reset(&aim);
        p->boomTimer = 1e6f;
    }
    for (int i = 0; i < 10; ++i) {
        rb::SceneObject& boss =
            game.Place("elements/boss", -9.0f + static_cast<float>(i % 4) * 1.8f,
                       36.0f + static_cast<float>(i / 4) * 3, 0.45f);
        boss.GetComponent<EnemyFollowPlayer>()->target = balls;
        auto* reset = boss.GetComponent<SetBossPosition>();
        reset->players = balls;
    }
    for (int i = 0; i < 10; ++i)
        game.Place("elements/laser_emitter", 9.5f, 8.0f + static_cast<float>(i) * 1.5f)
            .SetRotation(rb::QuatFromEuler({0, -90, 0}));
    for (int i = 0; i < 30; ++i)
        game.Place(i % 2 ? "elements/spinner_bar" : "elements/sweeper",
                   -9.0f + static_cast<float>(i % 6) * 3.6f,
                   37.0f + static_cast<float>(i / 6) * 2.2f);
    for (int i = 0; i < 10; ++i) {
        rb::SceneObject& platform =
            game.Place("elements/platform", -9.0f + static_cast<float>(i) * 2, 31.0f);
        platform.GetComponent<PlateformAttachPlayer>()->player = balls;
        platform.GetComponent<rb::Mover>()->points = {
            rb::Vec3(-9.0f + static_cast<float>(i) * 2, 0, 33.0f)};
    }
}

/** One headless frame of the crowded scene (five physics steps in six frames). */
void BM_ElementsCrowdFrame(benchmark::State& state) {
    GameWorld game;
    std::string error = game.error.empty() ? game.LoadElements() : game.error;
    if (error.empty()) Crowd(game);
    if (!game.error.empty()) error = game.error;
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) game.world.Frame(kFrame);  // everything started and moving
    rb::ClassInfo const& projectile = rb::Registry::Global().Of<Projectile>();
    for (auto _ : state) game.world.Frame(kFrame);
    size_t shots = game.world.FindAll(projectile).size();
    state.counters["projectiles"] = static_cast<double>(shots);
    if (shots != 60) state.SkipWithError("projectiles ended during the run");
    if (PlayerCollisions::isDie) state.SkipWithError("the ball died during the run");
}
BENCHMARK(BM_ElementsCrowdFrame)->Unit(benchmark::kMicrosecond);

/** Loading "Elements" by name, up to its first frame: parse, build, physics, navmesh. */
void BM_LoadElements(benchmark::State& state) {
    GameWorld game;
    std::string error = game.error;
    for (auto _ : state) {
        if (error.empty()) error = game.LoadElements();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_LoadElements)->Unit(benchmark::kMillisecond);

}  // namespace
