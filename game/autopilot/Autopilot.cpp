#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiModule.h"
#include "game/autopilot/AutopilotRoute.h"
#include "game/autopilot/RoutePilot.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/level/CoinsCollisions.h"
#include "game/level/PlayerCollisions.h"

namespace {

constexpr double kTimeLimit = 180;
/** Frames beyond the time limit, so that a paused game cannot hang the run. */
constexpr double kGraceAfterRoute = 10;
constexpr double kFrame = 1.0 / 60;
/** How long a held direction is given to finish the level (it must not). */
constexpr double kHoldTime = 120;

/** What the run looked like from the outside: nothing here feeds the steering. */
struct RunWatch {
    int deaths = 0;
    int coins = 0;
    int coinsInScene = 0;
    /** Coins of the racing line (the scene's object "Coins"): taken and in all. */
    int lineCoins = 0;
    int lineCoinsInScene = 0;
    bool wasDead = false;
    bool finished = false;
    double finishTime = -1;
};

void Steer(rb::World& world, rb::Vec2 axes) {
    auto* ui = world.Get<rb::UiModule>();
    if (rb::Joystick* joystick = ui ? ui->ActiveJoystick() : nullptr)
        joystick->SetScriptedAxes(axes.x, axes.y);
}

/** Steering by the arrow keys, through the input module as the window's key events go. */
class KeySteering {
  public:
    explicit KeySteering(rb::World& world) : input_(world.Get<rb::InputModule>()) {}
    void Steer(rb::Vec2 axes) { Hold(keys_.Next(axes)); }
    void Release() { Hold({}); }

  private:
    void Hold(ArrowKeys::Held next) {
        Set("left", held_.left, next.left);
        Set("right", held_.right, next.right);
        Set("down", held_.down, next.down);
        Set("up", held_.up, next.up);
    }
    void Set(const char* key, bool& held, bool down) {
        if (input_ && held != down) input_->InjectKey(key, down);
        held = down;
    }
    rb::InputModule* input_;
    ArrowKeys keys_;
    ArrowKeys::Held held_;
};

void ReleaseJoystick(rb::World& world) {
    auto* ui = world.Get<rb::UiModule>();
    if (rb::Joystick* joystick = ui ? ui->ActiveJoystick() : nullptr) joystick->ClearScriptedAxes();
}

bool FadeStarted() {
    // A quiet look every frame: the run fails on its own if no fade ever starts.
    SceneFaderAnimation* fader = SceneFaderAnimation::Instance.Get();
    rb::SceneObject* panel = fader ? fader->fadePanel.Get() : nullptr;
    return panel && panel->ActiveInHierarchy();
}

void CountLineCoins(rb::World& world, RunWatch& watch) {
    const rb::SceneObject* line = world.FindPath("Coins");
    if (!line) return;
    watch.lineCoinsInScene = static_cast<int>(line->Children().size());
    watch.lineCoins = static_cast<int>(
        std::count_if(line->Children().begin(), line->Children().end(),
                      [](const rb::SceneObject* c) { return !c->ActiveInHierarchy(); }));
}

void Watch(rb::World& world, RunWatch& watch, int sceneIndex, int startLevelAt, double t) {
    const auto* scenes = world.Get<rb::SceneManager>();
    int active = scenes ? scenes->ActiveSceneIndex() : -1;
    if (active == sceneIndex) {
        bool dead = PlayerCollisions::isDie;
        if (dead && !watch.wasDead) ++watch.deaths;
        watch.wasDead = dead;
        watch.coins = CoinsCollisions::tCoin;
        CountLineCoins(world, watch);
    }
    // The goal starts the fade and unlocks the next level in the same step; a replay unlocks
    // nothing.
    if (watch.finishTime < 0 &&
        (FadeStarted() || world.Prefs().GetInt(keys::LevelAt, 0) > startLevelAt))
        watch.finishTime = t;
    if (active == sceneIndex + 1) {
        watch.finished = true;
        if (watch.finishTime < 0) watch.finishTime = t;
    }
}

std::optional<rb::Vec2> GroundOf(rb::SceneObject* o) {
    if (!o) return std::nullopt;
    rb::Vec3 p = o->Position();
    return rb::Vec2(p.x, p.z);
}

rb::Vec2 BallAt(rb::World& world, rb::Vec2 last) {
    std::optional<rb::Vec2> at = GroundOf(world.FindWithTag("Player"));
    return at ? *at : last;
}

void Report(const char* what, int level, double t, const RunWatch& watch) {
    std::printf("level %d: %s %.1f s, deaths %d, coins %d/%d (racing line %d/%d)\n", level, what, t,
                watch.deaths, watch.coins, watch.coinsInScene, watch.lineCoins,
                watch.lineCoinsInScene);
    std::fflush(stdout);
}

/** Holds (h, v) for kHoldTime seconds: 0 when that does not finish the level. */
int HoldCheck(rb::World& world, const std::function<void()>& runFrame, int sceneIndex,
              std::pair<float, float> hold) {
    int level = sceneIndex - 2;
    RunWatch watch;
    int startLevelAt = world.Prefs().GetInt(keys::LevelAt, 0);
    double start = world.GetTime().time, t = 0;
    long maxFrames = static_cast<long>(kHoldTime / kFrame) + 60;
    for (long frame = 0; frame < maxFrames && !watch.finished && t < kHoldTime; ++frame) {
        Steer(world, rb::Vec2(hold.first, hold.second));
        runFrame();
        t = world.GetTime().time - start;
        Watch(world, watch, sceneIndex, startLevelAt, t);
    }
    ReleaseJoystick(world);
    bool unlocked = world.Prefs().GetInt(keys::LevelAt, 0) > startLevelAt;
    std::printf("level %d: holding (%g, %g) for %.0f s %s\n", level, hold.first, hold.second, t,
                watch.finished || unlocked ? "finishes it" : "does not finish it");
    std::fflush(stdout);
    return watch.finished || unlocked ? 1 : 0;
}

}  // namespace

int RunAutopilot(rb::World& world, const std::function<void()>& runFrame, int sceneIndex,
                 std::optional<std::pair<float, float>> hold, bool keys) {
    if (hold) return HoldCheck(world, runFrame, sceneIndex, *hold);
    int level = sceneIndex - 2;
    const auto* route = world.FindFirst<AutopilotRoute>(true);
    if (!route) {
        std::printf("level %d: no autopilot route in scene %d\n", level, sceneIndex);
        return 1;
    }
    // The watched objects are looked up by the scene's own references until the scene goes.
    std::vector<rb::Ref<rb::SceneObject>> watched = route->watched;
    rb::Vec2 ball = BallAt(world, rb::Vec2(0));
    RoutePilot pilot(route->legs, ball);
    auto watchedAt = [&](int k) {
        return k >= 0 && k < static_cast<int>(watched.size()) ? GroundOf(watched[k].Get())
                                                              : std::nullopt;
    };

    RunWatch watch;
    watch.coinsInScene =
        static_cast<int>(world.FindAll(rb::Registry::Global().Of<CoinsCollisions>(), true).size());
    int startLevelAt = world.Prefs().GetInt(keys::LevelAt, 0);
    double start = world.GetTime().time;
    // Frames, not game time, bound the run: a paused or suspended game must not hang it.
    long maxFrames = static_cast<long>((kTimeLimit + kGraceAfterRoute) / kFrame);

    double t = 0;
    KeySteering arrows(world);
    for (long frame = 0; frame < maxFrames && !watch.finished && t < kTimeLimit; ++frame) {
        if (world.Get<rb::SceneManager>()->ActiveSceneIndex() == sceneIndex)
            ball = BallAt(world, ball);
        rb::Vec2 axes = pilot.Steer(t, ball, watchedAt);
        keys ? arrows.Steer(axes) : Steer(world, axes);
        runFrame();
        t = world.GetTime().time - start;
        Watch(world, watch, sceneIndex, startLevelAt, t);
    }
    keys ? arrows.Release() : ReleaseJoystick(world);

    if (watch.finished) {
        Report("finished in", level, watch.finishTime, watch);
        // A clean run: no death and every coin of the racing line.
        return watch.deaths == 0 && watch.lineCoins == watch.lineCoinsInScene ? 0 : 1;
    }
    Report("not finished after", level, t, watch);
    return 1;
}
