/*
 * Plays the game with seeded random actions and stops at the first one after which a checked rule
 * no longer holds. The command builds a fresh run object for each call, whose loop pairs one
 * action with one check of the stored values and the active scene. Actions go through the UI,
 * input and ad modules, and those that need time to take effect let the runner play frames before
 * the check. All choices draw from one generator in sequence, so an added, dropped or reordered
 * draw changes what a known seed does from there on.
 */
#include "engine/app/ScenarioMonkey.h"

#include <climits>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/ScriptedAdService.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiModule.h"

namespace rb {

namespace {

using Args = ScenarioRunner::Args;
using Outcome = ScenarioRunner::Outcome;

// A screen that no run of this many actions leaves holds the player: a stuck screen.
constexpr long kStuckAfter = 1500;
constexpr long kMaxActions = 10000000;
const char* const kKeys[] = {"escape", "return", "up", "down", "left", "right", "space"};

/** One monkey run: the random source, the best values seen and where it has been. */
class Monkey {
  public:
    // Reads the starting values and scene, so the first check compares against the state before
    // any action. The body uses keys_ because the parameter has been moved from by then.
    Monkey(World& world, ScenarioRunner& runner, uint32_t seed, std::vector<std::string> keys)
        : world_(world), runner_(runner), random_(seed), keys_(std::move(keys)) {
        for (const std::string& key : keys_) best_[key] = Value(key);
        scene_ = Scene();
        seen_.insert(scene_);
    }

    /** Runs n actions; the first broken rule ends the run. */
    Outcome Run(long n) {
        for (long i = 0; i < n; ++i) {
            std::string action = Act();
            if (std::string broken = Check(); !broken.empty())
                return Outcome::Fail("action " + std::to_string(i + 1) + " (" + action +
                                     "): " + broken);
        }
        std::string visited;
        for (const std::string& scene : seen_) visited += (visited.empty() ? "" : ", ") + scene;
        Log::Write("monkey: " + std::to_string(n) + " actions, " + std::to_string(frames_) +
                   " frames, screens " + visited);
        return Outcome::Pass();
    }

  private:
    // A whole number from 0 to n - 1, both ends included; n must be at least 1, which is why
    // TapControl handles an empty list before it rolls.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float Unit() { return std::uniform_real_distribution<float>(0, 1)(random_); }

    // The thresholds are cumulative percentages: 45 in 100 tap a control, 10 tap anywhere, 10
    // press a key, 15 wait, 10 steer and 10 touch the ads. A roll of 60 passes 45 and 55 and
    // presses a key. The returned text names the action in a failure message.
    std::string Act() {
        int roll = Roll(100);
        if (roll < 45) return TapControl();
        if (roll < 55) return TapAnywhere();
        if (roll < 65) return PressKey();
        if (roll < 80) return Wait();
        if (roll < 90) return Steer();
        return Ad();
    }

    std::string TapControl() {
        const ClassInfo* info = Registry::Global().Find("Button");
        std::vector<Component*> buttons = info ? world_.FindAll(*info) : std::vector<Component*>{};
        if (buttons.empty()) return Wait();
        SceneObject& target =
            buttons[static_cast<size_t>(Roll(static_cast<int>(buttons.size())))]->Object();
        // The path is taken before the tap, since the tap or the frame after it may change the
        // scene and leave target pointing at nothing.
        std::string name = target.Path();
        world_.Get<UiModule>()->Tap(target);
        Frames(1);
        return "tap " + name;
    }

    std::string TapAnywhere() {
        Vec2 screen = world_.Get<UiModule>()->ScreenSize();
        Vec2 at(Unit() * screen.x, Unit() * screen.y);
        UiModule& ui = *world_.Get<UiModule>();
        ui.PointerDown(kMonkeyPointer, at);
        ui.PointerUp(kMonkeyPointer, at);
        Frames(1);
        return "tap at " + std::to_string(std::lround(at.x)) + " " +
               std::to_string(std::lround(at.y));
    }

    std::string PressKey() {
        const char* key = kKeys[Roll(static_cast<int>(std::size(kKeys)))];
        InputModule& input = *world_.Get<InputModule>();
        input.InjectKey(key, true);
        // A frame runs while the key is down and another after its release, so the game gets to
        // see both states.
        Frames(1);
        input.InjectKey(key, false);
        Frames(1);
        return std::string("key ") + key;
    }

    std::string Wait() {
        int n = 1 + Roll(90);
        Frames(n);
        return "frames " + std::to_string(n);
    }

    std::string Steer() {
        Joystick* joystick = world_.Get<UiModule>()->ActiveJoystick();
        if (!joystick) return Wait();
        // Maps 0..1 to -1..1, so a draw of 0.25 becomes -0.5.
        float h = Unit() * 2 - 1, v = Unit() * 2 - 1;
        joystick->SetScriptedAxes(h, v);
        Frames(30);
        // The frames may have changed the scene, and the joystick with it.
        if (Joystick* still = world_.Get<UiModule>()->ActiveJoystick()) still->ClearScriptedAxes();
        return "joystick for 30 frames";
    }

    std::string Ad() {
        // With some other ad service the cast gives null and the turn becomes a wait. The two
        // readiness switches run no frame; they take effect on whatever asks for an ad later.
        auto* ads = dynamic_cast<ScriptedAdService*>(world_.Get<AdService>());
        if (!ads) return Wait();
        switch (Roll(4)) {
            case 0:
                ads->rewardedReady = !ads->rewardedReady;
                return std::string("rewarded ready ") + (ads->rewardedReady ? "yes" : "no");
            case 1:
                ads->interstitialReady = !ads->interstitialReady;
                return std::string("interstitial ready ") + (ads->interstitialReady ? "yes" : "no");
            case 2:
                ads->Complete();
                Frames(1);
                return "ad complete";
            default:
                ads->Skip();
                Frames(1);
                return "ad skip";
        }
    }

    // RunFrames stops at a quit request and would play nothing while one stands, so the request
    // has to be cancelled here for later actions to have any effect.
    void Frames(int n) {
        runner_.RunFrames(n);
        frames_ += n;
        // A quit button ends a player's session, not the monkey's: it plays on where it was.
        if (world_.QuitRequested()) {
            world_.CancelQuit();
            quits_++;
        }
    }

    // Returns an empty string while the rules hold. The scene counter restarts at 0 on a change,
    // so with a limit of 1500 the 1501st action in a row that stays on a scene fails.
    std::string Check() {
        for (const std::string& key : keys_) {
            int64_t now = Value(key);
            if (now < best_[key])
                return "\"" + key + "\" went back from " + std::to_string(best_[key]) + " to " +
                       std::to_string(now);
            best_[key] = now;
        }
        std::string scene = Scene();
        if (scene != scene_) {
            scene_ = scene;
            seen_.insert(scene);
            onScene_ = 0;
        } else if (++onScene_ > kStuckAfter) {
            return "stuck on scene \"" + scene + "\" for " + std::to_string(kStuckAfter) +
                   " actions";
        }
        return {};
    }

    // A missing key reads as the lowest possible value: its first appearance counts as a rise,
    // while a key that vanishes after being set counts as going back.
    int64_t Value(const std::string& key) const {
        return world_.Prefs().HasKey(key) ? world_.Prefs().GetInt(key, 0) : INT64_MIN;
    }
    std::string Scene() const {
        auto* scenes = world_.Get<SceneManager>();
        return scenes ? scenes->ActiveSceneName() : std::string();
    }

    static constexpr int kMonkeyPointer = 1001;
    World& world_;
    ScenarioRunner& runner_;
    std::mt19937 random_;
    std::vector<std::string> keys_;
    std::map<std::string, int64_t> best_;
    std::string scene_;
    long onScene_ = 0;
    long quits_ = 0;
    long frames_ = 0;
    std::set<std::string> seen_;
};

}  // namespace

// The command keeps pointers to both arguments, so the world and the runner must outlive it.
// args[0] is the command name itself, which makes three words the minimum and puts the watched
// keys from args[3] on. A count too large for strtol comes back as the largest long and fails the
// kMaxActions test.
void AddMonkeyCommand(World& world, ScenarioRunner& runner) {
    World* w = &world;
    ScenarioRunner* r = &runner;
    runner.AddCommand("monkey", [w, r](const Args& args) {
        char* end = nullptr;
        long actions = args.size() >= 3 ? std::strtol(args[1].c_str(), &end, 10) : -1;
        bool countOk = end && *end == '\0' && actions >= 0 && actions <= kMaxActions;
        end = nullptr;
        unsigned long seed = countOk ? std::strtoul(args[2].c_str(), &end, 10) : 0;
        if (!countOk || !end || *end != '\0' || seed > UINT32_MAX)
            return Outcome::Bad("monkey ACTIONS SEED [KEY...]");
        Monkey monkey(*w, *r, static_cast<uint32_t>(seed), {args.begin() + 3, args.end()});
        return monkey.Run(actions);
    });
}

}  // namespace rb
