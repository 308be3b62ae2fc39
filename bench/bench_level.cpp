// A running level in a world with every module, as the headless game builds it: one frame of
// level 1 (every component and the physics step), one frame of each level played along its
// route, and loading each level scene (parse, build, physics, navmesh) up to its first frame.
// "Each level" is every build index from 3 to 49 whose scene is a level, not a placeholder card.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/SceneCatalogue.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiModule.h"
#include "game/RegisterGame.h"
#include "game/autopilot/AutopilotRoute.h"
#include "game/autopilot/RoutePilot.h"
#include "game/level/GameController.h"
#include "game/level/PlayerCollisions.h"

namespace {

using bench::kFrame;
constexpr int kLevel1 = 3;
constexpr int kLastLevel = 49;

/** True when the scene file under assets/scenes/ is a placeholder card (or cannot be read). */
bool IsPlaceholder(const std::string& file) {
    std::ifstream in(rb::AssetRoot() + "/scenes/" + file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.empty() || text.find("\"PlaceholderCard\"") != std::string::npos;
}

/** Gives a benchmark one argument per level of the catalogue: build indices 3 to 49. */
void EachLevel(benchmark::internal::Benchmark* bench) {
    rb::SceneCatalogue catalogue;
    std::string path = rb::AssetRoot() + "/scenes/catalogue.json";
    if (!catalogue.Load(path, path).empty()) return;
    for (int index = kLevel1; index <= kLastLevel; ++index)
        if (const rb::SceneEntry* entry = catalogue.ByIndex(index);
            entry && !IsPlaceholder(entry->file))
            bench->Arg(index);
}

/** The headless game with what these benchmarks do to it. */
class GameWorld : public bench::HeadlessGame {
  public:
    /** Loads a level and runs its first frame; the error, empty on success. */
    std::string LoadLevel(int index) {
        std::string e = scenes->LoadSceneNow(index);
        if (!e.empty()) return e;
        world.Frame(kFrame);
        return scenes->ActiveSceneIndex() == index ? "" : "the level did not stay loaded";
    }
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
BENCHMARK(BM_LoadLevel)->Apply(EachLevel)->Unit(benchmark::kMillisecond);

/** A level played by the route pilot, as the autopilot plays it; started again at its finish. */
class RouteRun {
  public:
    RouteRun(GameWorld& game, int index) : game_(game), index_(index) {}

    std::string Start() {
        std::string error = game_.LoadLevel(index_);
        const auto* route = game_.world.FindFirst<AutopilotRoute>(true);
        joystick_ = game_.world.Get<rb::UiModule>()->ActiveJoystick();
        if (error.empty() && (!route || !joystick_))
            error = "the level has no route or no joystick";
        if (!error.empty()) return error;
        watched_ = route->watched;
        pilot_ = std::make_unique<RoutePilot>(route->legs, Ball());
        t_ = 0;
        return "";
    }
    bool OnLevel() const { return game_.scenes->ActiveSceneIndex() == index_; }
    void Frame() {
        auto at = [this](int k) -> std::optional<rb::Vec2> {
            rb::SceneObject* o =
                k < static_cast<int>(watched_.size()) ? watched_[k].Get() : nullptr;
            return o ? std::optional(rb::Vec2(o->Position().x, o->Position().z)) : std::nullopt;
        };
        rb::Vec2 axes = pilot_->Steer(t_, Ball(), at);
        joystick_->SetScriptedAxes(axes.x, axes.y);
        game_.world.Frame(kFrame);
        t_ += kFrame;
    }
    int deaths = 0;

  private:
    rb::Vec2 Ball() const {
        rb::SceneObject* ball = game_.world.FindWithTag("Player");
        return ball ? rb::Vec2(ball->Position().x, ball->Position().z) : rb::Vec2(0);
    }
    GameWorld& game_;
    int index_;
    rb::Joystick* joystick_ = nullptr;
    std::vector<rb::Ref<rb::SceneObject>> watched_;
    std::unique_ptr<RoutePilot> pilot_;
    double t_ = 0;
};

/**
 * One headless frame of a level played along its route by the route pilot, the way the
 * autopilot plays it: every element of the level at work as the ball meets it. range(0) is the
 * build index; the level starts again (untimed) once finished.
 */
void BM_LevelAlongItsRoute(benchmark::State& state) {
    GameWorld game;
    RouteRun run(game, static_cast<int>(state.range(0)));
    std::string error = game.error.empty() ? run.Start() : game.error;
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    long restarts = 0;
    for (auto _ : state) {
        if (!run.OnLevel()) {
            state.PauseTiming();
            error = run.Start();
            ++restarts;
            state.ResumeTiming();
            if (!error.empty()) {
                state.SkipWithError(error.c_str());
                break;
            }
        }
        run.Frame();
    }
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_LevelAlongItsRoute)->Apply(EachLevel)->Unit(benchmark::kMicrosecond);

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
