// A running level in a world with every module, as the headless game builds it: one frame of
// level 1 (every component and the physics step), and loading a level scene (parse, build,
// physics, navmesh) up to its first frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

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
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiModule.h"
#include "game/RegisterGame.h"
#include "game/level/GameController.h"
#include "game/level/PlayerCollisions.h"

namespace {

constexpr double kFrame = 1.0 / 60;  // the headless frame
constexpr int kLevel1 = 3;

/** A world with the modules of the headless game, past its start-up scene. */
class GameWorld {
  public:
    GameWorld() {
        static bool registered = false;
        if (!registered) {
            rb::RegisterEngineComponents();
            RegisterGameComponents();
            registered = true;
        }
        rb::Log::SetEcho(false);
        world.AddModule(std::make_unique<rb::InputModule>());
        world.AddModule(std::make_unique<rb::PhysicsWorld>());
        world.AddModule(std::make_unique<rb::NavWorld>());
        world.AddModule(std::make_unique<rb::AnimModule>());
        world.AddModule(
            std::make_unique<rb::AudioModule>(std::make_unique<rb::NullAudioBackend>()));
        world.AddModule(std::make_unique<rb::ScriptedAdService>());
        world.AddModule(std::make_unique<rb::RecordingPlatform>());
        world.AddModule(std::make_unique<rb::UiModule>());
        world.AddModule(rb::Renderer::CreateNull());
        world.AddModule(std::make_unique<rb::SceneManager>(world));
        scenes = world.Get<rb::SceneManager>();
        scenes->SetWaitForWorkers(true);
        rb::NavWorld* nav = world.Get<rb::NavWorld>();
        scenes->AddSceneLoadedListener([nav, this] { nav->Build(world); });
        error = scenes->LoadSceneNow(0);
        // The persistent components start, and the start-up scene hands over to the menu.
        for (int i = 0; i < 5 && error.empty(); ++i) world.Frame(kFrame);
    }
    ~GameWorld() { rb::Log::SetEcho(true); }

    /** Loads a level and runs its first frame; the error, empty on success. */
    std::string LoadLevel(int index) {
        std::string e = scenes->LoadSceneNow(index);
        if (!e.empty()) return e;
        world.Frame(kFrame);
        return scenes->ActiveSceneIndex() == index ? "" : "the level did not stay loaded";
    }

    rb::World world;
    rb::SceneManager* scenes = nullptr;
    std::string error;
};

/**
 * The first level load of the process, with the level prefabs not yet read (they are kept once
 * read). Registered first, so that no other benchmark has read them; a single measurement.
 */
void BM_FirstLoadOfALevel(benchmark::State& state) {
    GameWorld game;
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    for (auto _ : state) {
        std::string error = game.LoadLevel(kLevel1);
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_FirstLoadOfALevel)->Iterations(1)->Unit(benchmark::kMillisecond);

/**
 * One frame of level 1 with the ball steered back and forth on the start platform (between x = 0
 * and about 1), so that the steering, the followers, the contacts and the camera all work.
 * range(0) is the frame length in microseconds: 16667 is the headless frame (five physics steps
 * in six frames), 20000 gives every frame one physics step.
 */
void BM_LevelFrame(benchmark::State& state) {
    GameWorld game;
    std::string error = game.error.empty() ? game.LoadLevel(kLevel1) : game.error;
    rb::Joystick* joystick = game.world.Get<rb::UiModule>()->ActiveJoystick();
    if (error.empty() && !joystick) error = "level 1 has no active joystick";
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    rb::SceneObject* ball = game.world.FindFirst<GameController>()->players.at(0).Get();
    rb::Vec3 start = ball->Position();
    double dt = static_cast<double>(state.range(0)) * 1e-6;
    long frame = 0;
    for (auto _ : state) {
        joystick->SetScriptedAxes(std::sin(static_cast<float>(frame) * 0.05f), 0);
        game.world.Frame(dt);
        ++frame;
    }
    joystick->ClearScriptedAxes();
    // The figure only counts if the ball rolled all along, alive, on the level.
    if (game.scenes->ActiveSceneIndex() != kLevel1 || PlayerCollisions::isDie ||
        !ball->SelfActive())
        state.SkipWithError("the ball died or the level was left during the run");
    else if (frame > 100 && ball->Position() == start)
        state.SkipWithError("the ball never moved");
}
BENCHMARK(BM_LevelFrame)->Arg(16667)->Arg(20000)->Unit(benchmark::kMicrosecond);

/**
 * One headless frame of level 1 with the ball rolling back and forth, with each trail in turn:
 * range(0) is the stored "MAGIC_INDEX" (0 none, 1 stars, 2 bubbles, 3 the flame). The trail's
 * cost is the difference from 0: its emitters, and its quads in the frame plan.
 */
void BM_LevelFrameWithTrail(benchmark::State& state) {
    GameWorld game;
    game.world.Prefs().SetInt("MAGIC_INDEX", static_cast<int32_t>(state.range(0)));
    std::string error = game.error.empty() ? game.LoadLevel(kLevel1) : game.error;
    rb::Joystick* joystick = game.world.Get<rb::UiModule>()->ActiveJoystick();
    if (error.empty() && !joystick) error = "level 1 has no active joystick";
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Two seconds first, so the trail runs at its full count when measuring starts.
    long frame = 0;
    for (; frame < 120; ++frame) {
        joystick->SetScriptedAxes(std::sin(static_cast<float>(frame) * 0.05f), 0);
        game.world.Frame(kFrame);
    }
    for (auto _ : state) {
        joystick->SetScriptedAxes(std::sin(static_cast<float>(frame) * 0.05f), 0);
        game.world.Frame(kFrame);
        ++frame;
    }
    joystick->ClearScriptedAxes();
    state.counters["particles"] = game.world.Get<rb::Renderer>()->LastFrameStats().particles;
    if (game.scenes->ActiveSceneIndex() != kLevel1 || PlayerCollisions::isDie)
        state.SkipWithError("the ball died or the level was left during the run");
}
BENCHMARK(BM_LevelFrameWithTrail)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

/** Loading a level, up to its first frame: parse, build, physics, navmesh. */
void BM_LoadLevel(benchmark::State& state) {
    GameWorld game;
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string error = game.LoadLevel(index);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_LoadLevel)->DenseRange(3, 5)->Unit(benchmark::kMillisecond);

/**
 * Levels 1 to 3 have nothing walkable (no chasers), so their navmesh step finds no geometry.
 * This builds the navmesh of level 3's whole course made walkable, the cost a level with
 * chasers adds to its load.
 */
void BM_NavmeshOfALevelCourse(benchmark::State& state) {
    GameWorld game;
    std::string error = game.error.empty() ? game.LoadLevel(5) : game.error;
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (rb::SceneObject* obj : game.world.Objects())
        for (auto& c : obj->Components())
            if (auto* collider = dynamic_cast<rb::Collider*>(c.get());
                collider && !collider->isTrigger && !collider->AttachedBody())
                collider->walkable = true;
    rb::NavWorld& nav = *game.world.Get<rb::NavWorld>();
    for (auto _ : state) {
        if (!nav.Build(game.world)) {
            state.SkipWithError("no navmesh came out");
            break;
        }
    }
    state.counters["polygons"] = nav.PolygonCount();
}
BENCHMARK(BM_NavmeshOfALevelCourse)->Unit(benchmark::kMillisecond);

}  // namespace
