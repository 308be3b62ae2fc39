/*
 * Gives scenario scripts their engine commands: some act on the running game (load, tap,
 * teleport), others compare its state with what the script expects. AddEngineScenarioCommands
 * binds each function here to its words, and the runner calls it with the split line. The args
 * start with the command's own words, so the first operand is args[1] after "load" but args[2]
 * after "expect scene". A function answers Bad with the usage for a malformed line, Fail with what
 * it found when the game does not comply, and Pass otherwise. References to objects are resolved
 * by the runner.
 */
#include "engine/app/ScenarioCommands.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/ads/LocalAdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/app/ScenarioMonkey.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCommands.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiModule.h"

namespace rb {

namespace {
using Args = ScenarioRunner::Args;
using Outcome = ScenarioRunner::Outcome;

/** A whole number that an int holds, the whole of s. */
bool ParseInt(const std::string& s, long& out) {
    // The range check lets callers cast to int: 2147483648 fits a 64-bit long but is refused here.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && out >= INT_MIN &&
           out <= INT_MAX;
}

/** A finite float, the whole of s. */
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // strtof also accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all
    // three.
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// Reads three numbers starting at args[from] and ignores anything after them, so callers check the
// total count themselves. On failure, out may already hold the first one or two.
bool ParseFloats(const Args& args, size_t from, Vec3& out) {
    if (args.size() < from + 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!ParseFloat(args[from + i], out[i])) return false;
    return true;
}

// A null obj gives false, so callers can pass a hit that found nothing.
bool IsSelfOrBelow(const SceneObject* obj, const SceneObject& top) {
    return obj && (obj == &top || obj->IsDescendantOf(top));
}

// Removes one pair of enclosing quotes. A lone quote character is shorter than 2 and comes back as
// it is, while "" becomes the empty string.
std::string Unquote(const std::string& s) {
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

// Takes three kinds of target: a .json file found by way of the script's path, a build index, or a
// scene name. The number test sees the word with its quotes, so a quoted "3" is a name.
Outcome Load(World& world, ScenarioRunner& runner, const Args& args) {
    if (args.size() != 2) return Outcome::Bad("load INDEX|NAME");
    SceneManager& scenes = *world.Get<SceneManager>();
    std::string name = Unquote(args[1]);
    if (name.size() > 5 && name.ends_with(".json")) {
        // A scene file outside the catalogue (engine samples and fixtures).
        std::string error = scenes.LoadSceneFileNow(runner.ScriptPath(name));
        return error.empty() ? Outcome::Pass() : Outcome::Fail(error);
    }
    long index;
    if (ParseInt(args[1], index)) {
        auto load = scenes.LoadSceneAsync(static_cast<int>(index));
        // The asynchronous load moves on while frames run, so frames are stepped until it is done.
        // 600 frames of 1/60 s make the 10 s of the message.
        for (int i = 0; i < 600 && !load->IsDone(); ++i) runner.RunFrames(1);
        if (!load->IsDone())
            return Outcome::Fail("scene " + args[1] + " did not finish loading in 10 s");
        if (!load->Error().empty()) return Outcome::Fail(load->Error());
        return Outcome::Pass();
    }
    scenes.LoadScene(Unquote(args[1]));
    // The request is given a frame to take effect; whether it worked is read from the active
    // scene's name.
    runner.RunFrames(1);
    if (scenes.ActiveSceneName() != Unquote(args[1])) return Outcome::Fail(scenes.LastError());
    return Outcome::Pass();
}

Outcome ExpectScene(World& world, const Args& args) {
    if (args.size() != 3) return Outcome::Bad("expect scene INDEX|NAME");
    SceneManager& scenes = *world.Get<SceneManager>();
    long index;
    bool match = ParseInt(args[2], index) ? scenes.ActiveSceneIndex() == index
                                          : scenes.ActiveSceneName() == Unquote(args[2]);
    if (!match)
        return Outcome::Fail("the scene is " + std::to_string(scenes.ActiveSceneIndex()) + " \"" +
                             scenes.ActiveSceneName() + "\"");
    return Outcome::Pass();
}

// Clicks the button component directly, with no look at what lies over it. Use tap to check that a
// player could reach it.
Outcome Press(ScenarioRunner& runner, const Args& args) {
    if (args.size() != 2) return Outcome::Bad("press Class.field");
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[1], error);
    if (!obj) return Outcome::Fail(error);
    Button* button = obj->GetComponent<Button>();
    if (!button) return Outcome::Fail(obj->Path() + " is not a button");
    button->Click();
    return Outcome::Pass();
}

// Sends a pointer press to the object's place on screen and checks who took it. With "blocked" the
// result is turned round, and a tap that hits nothing passes too.
Outcome Tap(World& world, ScenarioRunner& runner, const Args& args) {
    bool blocked = args.size() == 3 && args[2] == "blocked";
    if (args.size() != 2 && !blocked) return Outcome::Bad("tap REF [blocked]");
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[1], error);
    if (!obj) return Outcome::Fail(error);
    if (!obj->ActiveInHierarchy()) return Outcome::Fail(obj->Path() + " is inactive");
    // Like a finger: whatever is on top at the object's centre takes the press.
    SceneObject* hit = world.Get<UiModule>()->Tap(*obj);
    runner.RunFrames(1);
    // The hit may be the object, something inside it (a label on a button) or something that
    // contains it (the button, when the script names its label). A hit on a sibling or another
    // panel means the object is covered.
    bool reached = IsSelfOrBelow(hit, *obj) || (hit && IsSelfOrBelow(obj, *hit));
    if (blocked) {
        if (reached) return Outcome::Fail("the tap reached " + obj->Path());
        return Outcome::Pass();
    }
    if (!hit) return Outcome::Fail("nothing at " + obj->Path() + " takes the pointer");
    if (!reached) return Outcome::Fail(obj->Path() + " is covered by " + hit->Path());
    return Outcome::Pass();
}

Outcome Joy(World& world, const Args& args) {
    float h, v;
    if (args.size() != 3) return Outcome::Bad("joystick H V");
    if (!ParseFloat(args[1], h) || !ParseFloat(args[2], v)) return Outcome::Bad("joystick H V");
    Joystick* joystick = world.Get<UiModule>()->ActiveJoystick();
    if (!joystick) return Outcome::Fail("no active joystick");
    // Zero on both axes removes the scripted input instead of holding the stick at the centre.
    if (h == 0 && v == 0) {
        joystick->ClearScriptedAxes();
    } else {
        joystick->SetScriptedAxes(h, v);
    }
    return Outcome::Pass();
}

Outcome Key(World& world, const Args& args) {
    if (args.size() != 3 || (args[2] != "down" && args[2] != "up"))
        return Outcome::Bad("key NAME down|up");
    world.Get<InputModule>()->InjectKey(Unquote(args[1]), args[2] == "down");
    return Outcome::Pass();
}

// The destination is tried as three numbers, then as tag:TAG, then as a component class name, and
// last as an object reference. A class name therefore wins over a reference spelled the same.
Outcome TeleportCommand(World& world, ScenarioRunner& runner, const Args& args) {
    if (args.size() < 4 || args[2] != "to")
        return Outcome::Bad("teleport REF to Class|tag:TAG|X Y Z");
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[1], error);
    if (!obj) return Outcome::Fail(error);
    Vec3 target;
    // In "teleport REF to X Y Z" the numbers start at args[3]. If this fails, target may be partly
    // filled, but it is overwritten below with the position of the object found.
    if (!ParseFloats(args, 3, target)) {
        SceneObject* dest = nullptr;
        if (args[3].rfind("tag:", 0) == 0) {
            dest = world.FindWithTag(args[3].substr(4));
        } else if (const ClassInfo* info = Registry::Global().Find(args[3])) {
            // A class stands for the first component of it that the world finds, and the object
            // carrying that component is the destination.
            Component* c = world.FindFirst(*info);
            dest = c ? &c->Object() : nullptr;
        } else {
            dest = runner.ResolveObject(args[3], error);
        }
        if (!dest) return Outcome::Fail("no active " + args[3] + " to teleport to");
        target = dest->Position();
    }
    Teleport(*obj, target);
    return Outcome::Pass();
}

Outcome Velocity(ScenarioRunner& runner, const Args& args) {
    Vec3 v;
    if (args.size() != 5 || !ParseFloats(args, 2, v)) return Outcome::Bad("velocity REF X Y Z");
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[1], error);
    if (!obj) return Outcome::Fail(error);
    if (!SetBodyVelocity(*obj, v)) return Outcome::Fail(obj->Path() + " has no physics body");
    return Outcome::Pass();
}

// Shows and closes work on any ad service, so that scripts run with the house ads (--ads) can
// put a full-screen ad on screen.
Outcome ShowOrClose(World& world, const Args& args) {
    // Ad calls this only with at least two args, so args[1] is there to read.
    AdService& service = *world.Get<AdService>();
    if (args[1] == "close") {
        auto* local = dynamic_cast<LocalAdService*>(&service);
        if (!local) return Outcome::Fail("ad close needs the built-in house ads (--ads always)");
        local->Close();
        return Outcome::Pass();
    }
    // Lets a script show an ad even if the game has not started the service yet.
    if (!service.IsInitialized()) service.Initialize();
    if (args.size() != 3 || (args[2] != "rewarded" && args[2] != "interstitial"))
        return Outcome::Bad("ad show rewarded|interstitial");
    bool rewarded = args[2] == "rewarded";
    if (!(rewarded ? service.IsRewardedReady() : service.IsInterstitialReady()))
        return Outcome::Fail("no " + args[2] + " ad is ready");
    rewarded ? service.ShowRewarded() : service.ShowInterstitial();
    return Outcome::Pass();
}

// Show and close are split off first because they do not need the scripted service. The remaining
// forms set or finish ads by hand, which ScriptedAdService alone offers; App installs it for
// scenarios run without --ads.
Outcome Ad(World& world, const Args& args) {
    if (args.size() >= 2 && (args[1] == "show" || args[1] == "close"))
        return ShowOrClose(world, args);
    auto* ads = dynamic_cast<ScriptedAdService*>(world.Get<AdService>());
    if (!ads) return Outcome::Fail("the ad service is not the scripted one");
    if (args.size() == 4 && args[1] == "ready" && (args[3] == "yes" || args[3] == "no")) {
        bool ready = args[3] == "yes";
        if (args[2] == "rewarded")
            ads->rewardedReady = ready;
        else if (args[2] == "interstitial")
            ads->interstitialReady = ready;
        else
            return Outcome::Bad("ad ready rewarded|interstitial yes|no");
        return Outcome::Pass();
    }
    if (args.size() == 2 && args[1] == "complete") {
        ads->Complete();
        return Outcome::Pass();
    }
    if (args.size() == 2 && args[1] == "skip") {
        ads->Skip();
        return Outcome::Pass();
    }
    return Outcome::Bad("ad ready rewarded|interstitial yes|no, ad complete or ad skip");
}

Outcome ExpectBanner(World& world, const Args& args) {
    if (args.size() != 3 || (args[2] != "shown" && args[2] != "hidden"))
        return Outcome::Bad("expect banner shown|hidden");
    bool shown = world.Get<AdService>()->IsBannerShown();
    if (shown != (args[2] == "shown"))
        return Outcome::Fail(std::string("the banner is ") + (shown ? "shown" : "hidden"));
    return Outcome::Pass();
}
Outcome ProgressCap(World& world, const Args& args) {
    float cap = 0;
    // Registered under the single word "progress", so the second word has to be checked here.
    if (args.size() != 3 || args[1] != "cap" || !ParseFloat(args[2], cap))
        return Outcome::Bad("progress cap VALUE");
    world.Get<SceneManager>()->SetProgressCap(cap);
    return Outcome::Pass();
}

// 0 is a valid scale: it makes animators stand still, except those with unscaledTime.
Outcome TimeScale(World& world, const Args& args) {
    float scale = 0;
    if (args.size() != 2 || !ParseFloat(args[1], scale) || scale < 0)
        return Outcome::Bad("timescale takes a finite number of 0 or more");
    world.SetTimeScale(scale);
    return Outcome::Pass();
}

Outcome ExpectCount(World& world, const Args& args) {
    long expected;
    if (args.size() != 4 || !ParseInt(args[3], expected))
        return Outcome::Bad("expect count Class N");
    const ClassInfo* info = Registry::Global().Find(args[2]);
    // An unknown class is a fault in the script, not a count of 0. Otherwise a misspelt name with
    // "expect count Class 0" would pass.
    if (!info) return Outcome::Bad("no component class \"" + args[2] + "\"");
    size_t found = world.FindAll(*info, true).size();
    if (static_cast<long>(found) != expected)
        return Outcome::Fail(std::to_string(found) + " found");
    return Outcome::Pass();
}

Outcome ExpectAdShowing(World& world, const Args& args) {
    // Indexed by the numeric value of what CurrentlyShowing returns, so the order of these names
    // must match the order of that enum.
    static const char* kNames[] = {"none", "interstitial", "rewarded"};
    if (args.size() != 4 || args[2] != "showing")
        return Outcome::Bad("expect ad showing none|interstitial|rewarded");
    auto* local = dynamic_cast<LocalAdService*>(world.Get<AdService>());
    if (!local) return Outcome::Fail("expect ad showing needs the built-in house ads (--ads)");
    const char* now = kNames[static_cast<int>(local->CurrentlyShowing())];
    if (args[3] == now) return Outcome::Pass();
    return Outcome::Fail(std::string("showing: ") + now);
}

Outcome ExpectVolume(World& world, const Args& args) {
    if (args.size() != 4 || (args[2] != "sfx" && args[2] != "music"))
        return Outcome::Bad("expect volume sfx|music V");
    AudioModule& audio = *world.Get<AudioModule>();
    // In scripts "sfx" stands for the audio module's master volume; the music volume is separate.
    float now = args[2] == "sfx" ? audio.MasterVolume() : audio.MusicVolume();
    // The small tolerance absorbs float rounding: 0.7995 passes for 0.8, while 0.79 does not.
    if (std::abs(now - std::strtof(args[3].c_str(), nullptr)) <= 0.001f) return Outcome::Pass();
    return Outcome::Fail(args[2] + " volume is " + std::to_string(now));
}

Outcome ExpectMusic(World& world, const Args& args) {
    if (args.size() != 3) return Outcome::Bad("expect music TRACK|none");
    const std::string& now = world.Get<AudioModule>()->MusicTrack();
    // The bare word none means that no track is set, which the module reports as an empty name. A
    // track that is really called none can still be given in quotes.
    if (now == (args[2] == "none" ? std::string() : Unquote(args[2]))) return Outcome::Pass();
    return Outcome::Fail("the music is " + (now.empty() ? std::string("none") : now));
}

Outcome Focus(World& world, const Args& args) {
    if (args.size() != 2 || (args[1] != "lost" && args[1] != "back"))
        return Outcome::Bad("focus lost|back");
    world.Get<InputModule>()->InjectFocus(args[1] == "back");
    return Outcome::Pass();
}

Outcome ExpectSelected(World& world, ScenarioRunner& runner, const Args& args) {
    if (args.size() != 3) return Outcome::Bad("expect selected REF|none");
    // Null when nothing is selected. The match below must be exact: unlike tap, a parent or child
    // of the named object does not count.
    SceneObject* selected = world.Get<UiModule>()->CurrentSelected();
    if (args[2] == "none")
        return selected ? Outcome::Fail("selected: " + selected->Name()) : Outcome::Pass();
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[2], error);
    if (!obj) return Outcome::Fail(error);
    if (selected == obj) return Outcome::Pass();
    return Outcome::Fail("selected: " + (selected ? selected->Name() : std::string("nothing")));
}

Outcome ExpectFullscreen(World& world, const Args& args) {
    if (args.size() != 3 || (args[2] != "on" && args[2] != "off"))
        return Outcome::Bad("expect fullscreen on|off");
    bool on = world.Get<Platform>()->IsFullscreen();
    if (on == (args[2] == "on")) return Outcome::Pass();
    return Outcome::Fail(std::string("fullscreen is ") + (on ? "on" : "off"));
}

Outcome ExpectQuit(World& world, const Args& args) {
    if (args.size() != 2) return Outcome::Bad("expect quit");
    // Reads the same flag that ends App::RunLoop.
    if (!world.QuitRequested()) return Outcome::Fail("nothing asked to quit");
    return Outcome::Pass();
}

Outcome ExpectOpened(World& world, const Args& args) {
    if (args.size() != 3) return Outcome::Bad("expect opened \"ADDRESS\"");
    // App installs the recording platform in headless runs, so this check fails in a windowed one.
    // Only the latest address is compared; earlier ones do not matter.
    auto* platform = dynamic_cast<RecordingPlatform*>(world.Get<Platform>());
    if (!platform) return Outcome::Fail("web addresses are not recorded in this run");
    std::string last = platform->opened.empty() ? "nothing" : "\"" + platform->opened.back() + "\"";
    if (platform->opened.empty() || platform->opened.back() != Unquote(args[2]))
        return Outcome::Fail("the last address opened is " + last);
    return Outcome::Pass();
}

Outcome Screenshot(World& world, const Args& args) {
    if (args.size() != 2) return Outcome::Bad("screenshot FILE.png");
    Renderer* renderer = world.Get<Renderer>();
    if (!renderer || renderer->IsNull())
        return Outcome::Fail("screenshots need a window (not --headless)");
    if (!renderer->IsDrawing()) {
        // Runs that only capture draw just this frame, from the state the last frame left.
        renderer->SetDrawing(true);
        // The UI draws first because the renderer is its sink: what it hands over has to be there
        // when the renderer draws the picture.
        if (auto* ui = world.Get<UiModule>()) ui->Draw(world);
        renderer->Draw(world);
        // Switched off again so that the frames after the capture stay undrawn, as App::Start
        // arranged.
        renderer->SetDrawing(false);
    }
    if (!renderer->SaveScreenshot(Unquote(args[1])))
        return Outcome::Fail("cannot write " + args[1]);
    return Outcome::Pass();
}
/** A clip played since the previous `expect played` (headless runs record every play). */
Outcome ExpectPlayed(World& world, const Args& args, size_t& mark) {
    if (args.size() != 3) return Outcome::Bad("expect played CLIP");
    auto* audio = world.Get<AudioModule>();
    auto* backend = audio ? dynamic_cast<NullAudioBackend*>(&audio->Backend()) : nullptr;
    if (!backend) return Outcome::Fail("plays are only recorded in headless runs");
    std::string clip = Unquote(args[2]);
    const auto& plays = backend->Plays();
    std::string heard;
    // Searches from mark, the index after the last match. With plays a, b, c and mark 0, expecting
    // b sets mark to 2, and a later check for a then sees only c and fails. A failed check leaves
    // mark where it was.
    for (size_t i = mark; i < plays.size(); ++i) {
        // A clip may be named without its extension: "jump" matches "jump" and "jump.wav" but not
        // "jump2.wav", because the dot is part of the prefix.
        if (plays[i].clip == clip || plays[i].clip.rfind(clip + ".", 0) == 0) {
            mark = i + 1;
            return Outcome::Pass();
        }
        heard += " " + plays[i].clip;
    }
    return Outcome::Fail("not played since the last expect played" +
                         (heard.empty() ? "" : "; played:" + heard));
}
Outcome ExpectLine(ScenarioRunner& runner, const Args& args) {
    long index;
    Vec3 want;
    char* end = nullptr;
    // end stays null when no tolerance is given, so the check for trailing characters below
    // applies only to one that was written.
    float tol = args.size() == 8 ? std::strtof(args[7].c_str(), &end) : 0.01f;
    // The count is tested first, so args[3] and the coordinates are read only once they are known
    // to exist. A negative index is refused here, before the casts to size_t.
    if (args.size() < 7 || args.size() > 8 || !ParseInt(args[3], index) || index < 0 ||
        !ParseFloats(args, 4, want) || (end && *end != '\0'))
        return Outcome::Bad("expect line REF I X Y Z [TOL]");
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[2], error);
    if (!obj) return Outcome::Fail(error);
    auto* line = obj->GetComponent<LineRenderer>();
    if (!line) return Outcome::Fail(obj->Path() + " has no line renderer");
    if (static_cast<size_t>(index) >= line->points.size())
        return Outcome::Fail(obj->Path() + "'s line has " + std::to_string(line->points.size()) +
                             " points");
    Vec3 at = line->WorldPoint(static_cast<size_t>(index));
    // The tolerance is a straight-line distance and not a limit per axis: being off by 0.008 on
    // two axes gives about 0.0113, which fails at the default 0.01.
    if (glm::length(at - want) > tol) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.4g %.4g %.4g", at.x, at.y, at.z);
        return Outcome::Fail("point " + args[3] + " is at " + buf);
    }
    return Outcome::Pass();
}

Outcome SetActive(ScenarioRunner& runner, const Args& args) {
    if (args.size() != 3 || (args[2] != "true" && args[2] != "false"))
        return Outcome::Bad("active REF true|false");
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[1], error);
    if (!obj) return Outcome::Fail(error);
    obj->SetActive(args[2] == "true");
    return Outcome::Pass();
}

// Follows the pattern of ExpectLine without the index, so the numbers start at args[3] and the
// tolerance is args[6]. It bounds the length of the difference between the two vectors, so
// direction counts as well as speed.
Outcome ExpectVelocity(ScenarioRunner& runner, const Args& args) {
    Vec3 want;
    char* end = nullptr;
    float tol = args.size() == 7 ? std::strtof(args[6].c_str(), &end) : 0.01f;
    if (args.size() < 6 || args.size() > 7 || !ParseFloats(args, 3, want) || (end && *end != '\0'))
        return Outcome::Bad("expect velocity REF X Y Z [TOL]");
    std::string error;
    SceneObject* obj = runner.ResolveObject(args[2], error);
    if (!obj) return Outcome::Fail(error);
    auto* body = obj->GetComponent<PhysicsBody>();
    if (!body) return Outcome::Fail(obj->Path() + " has no physics body");
    Vec3 v = body->Velocity();
    if (glm::length(v - want) > tol) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.4g %.4g %.4g", v.x, v.y, v.z);
        return Outcome::Fail(obj->Path() + " moves at " + buf);
    }
    return Outcome::Pass();
}

// Restarts the world's random source in the middle of a run, replacing the seed set by App at
// start-up. The number must fit an int, a narrower range than --seed accepts.
Outcome Seed(World& world, const Args& args) {
    long seed;
    if (args.size() != 2 || !ParseInt(args[1], seed) || seed < 0) return Outcome::Bad("seed N");
    world.GetRandom().Seed(static_cast<uint64_t>(seed));
    return Outcome::Pass();
}
}  // namespace

// The commands keep plain pointers to the world and the runner, so both must stay alive and in
// place for as long as the commands can be called. App::RunScenario adds these before the game's
// own.
void AddEngineScenarioCommands(World& world, ScenarioRunner& runner) {
    World* w = &world;
    ScenarioRunner* r = &runner;
    runner.AddCommand("load", [w, r](const Args& a) { return Load(*w, *r, a); });
    AddMonkeyCommand(world, runner);
    runner.AddCommand("expect scene", [w](const Args& a) { return ExpectScene(*w, a); });
    runner.AddCommand("press", [r](const Args& a) { return Press(*r, a); });
    runner.AddCommand("tap", [w, r](const Args& a) { return Tap(*w, *r, a); });
    runner.AddCommand("joystick", [w](const Args& a) { return Joy(*w, a); });
    runner.AddCommand("key", [w](const Args& a) { return Key(*w, a); });
    runner.AddCommand("teleport", [w, r](const Args& a) { return TeleportCommand(*w, *r, a); });
    runner.AddCommand("velocity", [r](const Args& a) { return Velocity(*r, a); });
    runner.AddCommand("ad", [w](const Args& a) { return Ad(*w, a); });
    // The position in the list of plays has to last from one "expect played" line to the next.
    // Being shared, it stays a single counter even if the stored command is copied. It starts at
    // 0, so the first check also sees clips played before the script began.
    auto playedMark = std::make_shared<size_t>(0);
    runner.AddCommand("expect played",
                      [w, playedMark](const Args& a) { return ExpectPlayed(*w, a, *playedMark); });
    runner.AddCommand("expect banner", [w](const Args& a) { return ExpectBanner(*w, a); });
    runner.AddCommand("progress", [w](const Args& a) { return ProgressCap(*w, a); });
    runner.AddCommand("timescale", [w](const Args& a) { return TimeScale(*w, a); });
    runner.AddCommand("expect count", [w](const Args& a) { return ExpectCount(*w, a); });
    runner.AddCommand("expect ad", [w](const Args& a) { return ExpectAdShowing(*w, a); });
    runner.AddCommand("expect volume", [w](const Args& a) { return ExpectVolume(*w, a); });
    runner.AddCommand("expect music", [w](const Args& a) { return ExpectMusic(*w, a); });
    runner.AddCommand("focus", [w](const Args& a) { return Focus(*w, a); });
    runner.AddCommand("expect selected",
                      [w, r](const Args& a) { return ExpectSelected(*w, *r, a); });
    runner.AddCommand("expect fullscreen", [w](const Args& a) { return ExpectFullscreen(*w, a); });
    runner.AddCommand("expect quit", [w](const Args& a) { return ExpectQuit(*w, a); });
    runner.AddCommand("expect opened", [w](const Args& a) { return ExpectOpened(*w, a); });
    runner.AddCommand("screenshot", [w](const Args& a) { return Screenshot(*w, a); });
    runner.AddCommand("expect line", [r](const Args& a) { return ExpectLine(*r, a); });
    runner.AddCommand("seed", [w](const Args& a) { return Seed(*w, a); });
    runner.AddCommand("active", [r](const Args& a) { return SetActive(*r, a); });
    runner.AddCommand("expect velocity", [r](const Args& a) { return ExpectVelocity(*r, a); });
}

}  // namespace rb
