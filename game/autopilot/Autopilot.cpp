#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiModule.h"
#include "game/autopilot/AutopilotRoute.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/level/CoinsCollisions.h"
#include "game/level/PlayerCollisions.h"

namespace {

constexpr double kTimeLimit = 180;
/** After the route's last step the ball has this long to roll into the finish and fade out. */
constexpr double kGraceAfterRoute = 10;
constexpr double kFrame = 1.0 / 60;

/** What the run looked like from the outside: nothing here feeds the steering. */
struct RunWatch {
    int deaths = 0;
    int coins = 0;
    int coinsInScene = 0;
    bool wasDead = false;
    bool finished = false;
    double finishTime = -1;
};

void Steer(rb::World& world, rb::Vec2 axes) {
    auto* ui = world.Get<rb::UiModule>();
    if (rb::Joystick* joystick = ui ? ui->ActiveJoystick() : nullptr)
        joystick->SetScriptedAxes(axes.x, axes.y);
}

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

void Watch(rb::World& world, RunWatch& watch, int sceneIndex, int startLevelAt, double t) {
    const auto* scenes = world.Get<rb::SceneManager>();
    int active = scenes ? scenes->ActiveSceneIndex() : -1;
    if (active == sceneIndex) {
        bool dead = PlayerCollisions::isDie;
        if (dead && !watch.wasDead) ++watch.deaths;
        watch.wasDead = dead;
        watch.coins = CoinsCollisions::tCoin;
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

}  // namespace

int RunAutopilot(rb::World& world, const std::function<void()>& runFrame, int sceneIndex) {
    int level = sceneIndex - 2;
    const auto* route = world.FindFirst<AutopilotRoute>(true);
    if (!route) {
        std::printf("level %d: no autopilot route in scene %d\n", level, sceneIndex);
        return 1;
    }
    AutopilotRoute plan;  // a copy: the scene and its route go away at the finish
    plan.steps = route->steps;

    RunWatch watch;
    watch.coinsInScene =
        static_cast<int>(world.FindAll(rb::Registry::Global().Of<CoinsCollisions>(), true).size());
    int startLevelAt = world.Prefs().GetInt(keys::LevelAt, 0);
    double start = world.GetTime().time;
    double deadline = std::min(kTimeLimit, static_cast<double>(plan.Duration()) + kGraceAfterRoute);
    // Frames, not game time, bound the run: a paused or suspended game must not hang it.
    long maxFrames = static_cast<long>((kTimeLimit + kGraceAfterRoute) / kFrame);

    double t = 0;
    for (long frame = 0; frame < maxFrames && !watch.finished && t < deadline; ++frame) {
        Steer(world, plan.AxesAt(t));
        runFrame();
        t = world.GetTime().time - start;
        Watch(world, watch, sceneIndex, startLevelAt, t);
    }
    ReleaseJoystick(world);

    if (watch.finished) {
        std::printf("level %d: finished in %.1f s, deaths %d, coins %d/%d\n", level,
                    watch.finishTime, watch.deaths, watch.coins, watch.coinsInScene);
        std::fflush(stdout);
        return 0;
    }
    std::printf("level %d: not finished after %.1f s, deaths %d, coins %d/%d\n", level, t,
                watch.deaths, watch.coins, watch.coinsInScene);
    std::fflush(stdout);
    return 1;
}
