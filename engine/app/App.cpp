/*
 * Turns parsed options into a running game and a process exit code. RunApp parses the arguments
 * and builds an App; Run then calls Start, which opens the window, the store with the World, the
 * component classes, the modules and the first scenes, in that order because each step uses what
 * the earlier ones made. After that a scenario, the autopilot or RunLoop takes control, and all
 * three step the game through RunFrame. The World owns the modules, while App keeps the window,
 * the quality adapter and the frame clocks between frames.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/ads/LocalAdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/anim/AnimModule.h"
#include "engine/app/EngineRegistration.h"
#include "engine/app/ScenarioCommands.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/app/SdlPlatform.h"
#include "engine/app/StoreNotice.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Window.h"
#include "engine/render/QualityAdapter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDir.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/ui/UiModule.h"

namespace rb {

namespace fs = std::filesystem;

namespace {
// Also the step of windowed runs with --frames, of the first windowed frame and of the unseen
// start-up frame.
constexpr double kHeadlessFrame = 1.0 / 60;
/** Frames between looks at the saved quality setting (the settings screen may change it). */
constexpr long kQualitySettingFrames = 30;

// Seconds on a clock that is not moved by changes to the system time. Its zero point means
// nothing, so use differences between two calls.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

App::App(Options options, AppConfig config)
    : options_(std::move(options)), config_(std::move(config)) {}

// The world goes first because its platform module holds a reference to the window and its
// renderer was created from it. SDL is shut down last, after both have released what they hold;
// SDL_WasInit(0) returns the mask of every running subsystem, so a headless run that started none
// skips the call.
App::~App() {
    world_.reset();
    window_.reset();
    if (SDL_WasInit(0)) SDL_Quit();
}

bool App::OpenStore(std::string& error) {
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir_ + ": " + ec.message();
        return false;
    }
    // The folder must exist by now, as the log and the store are both created inside it.
    Log::SetFile(dataDir_ + "/rollball.log");
    std::string storePath = dataDir_ + "/prefs.db";
    // Has to happen before the store is opened. SQLite keeps recent writes in the -wal file with
    // its index in -shm, so these go along with the database. A file that is not there is no
    // error, and ec is not looked at again.
    if (options_.fresh)
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(storePath + suffix, ec);
    world_ = std::make_unique<World>(OpenSqlitePrefStore(storePath));
    world_->GetRandom().Seed(Seed());
    return true;
}

uint64_t App::Seed() const {
    // Tests whether a seed was given and not its value, so --seed 0 is used as 0.
    if (options_.seed) return *options_.seed;
    // Counted and scripted runs make the same choices on every run; play differs each time.
    if (options_.headless || options_.frames || !options_.scenario.empty())
        return Random::kDefaultSeed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void App::AddModules() {
    World& world = *world_;
    bool sdl = window_ != nullptr;
    world.AddModule(std::make_unique<InputModule>(sdl));
    std::string error;
    std::unique_ptr<Renderer> renderer = Renderer::Create(window_.get(), error);
    auto ui = std::make_unique<UiModule>();
    // The UI keeps a plain pointer to the renderer. It stays good when both are moved into the
    // world further down, because moving a unique_ptr does not move the object it owns.
    ui->SetSink(renderer.get());
    ui->SetScreenSize(renderer->ScreenSize());
    world.AddModule(std::make_unique<PhysicsWorld>());
    world.AddModule(std::make_unique<NavWorld>());
    world.AddModule(std::make_unique<AnimModule>());
    std::unique_ptr<AudioBackend> audio;
    if (!options_.headless) audio = MixerAudioBackend::Create();
    // Covers headless runs and also a mixer that could not be created, so the game runs silently
    // when there is no sound.
    if (!audio) audio = std::make_unique<NullAudioBackend>();
    world.AddModule(std::make_unique<AudioModule>(std::move(audio)));
    if (!options_.scenario.empty() &&
        options_.ads.empty()) {  // --ads: scripts that show the house ads
        world.AddModule(std::make_unique<ScriptedAdService>());
    } else {
        // With neither value given, fill keeps the default that LocalAdSettings sets.
        LocalAdSettings settings;
        if (options_.ads == "always") settings.fill = 1;
        if (options_.ads == "never") settings.fill = 0;
        world.AddModule(std::make_unique<LocalAdService>(world, settings));
    }
    if (sdl) {
        // The platform module refers to the window itself, which is why the destructor drops the
        // world before the window.
        world.AddModule(std::make_unique<SdlPlatform>(*window_));
    } else {
        world.AddModule(std::make_unique<RecordingPlatform>());
    }
    world.AddModule(std::make_unique<StoreNotice>());
    world.AddModule(std::move(ui));
    world.AddModule(std::move(renderer));
    auto scenes = std::make_unique<SceneManager>(world);
    // Counted runs must not depend on thread timing: an index load completes at the end of the
    // frame that asked for it (the file is still read on the worker thread).
    scenes->SetWaitForWorkers(options_.headless || options_.frames || !options_.scenario.empty());
    // NavWorld has to be in the world before this lookup. The listener keeps the pointer and the
    // world reference; the scene manager that holds the listener belongs to that same world.
    // Navigation is rebuilt whenever the scene manager reports a loaded scene.
    NavWorld* nav = world.Get<NavWorld>();
    scenes->AddSceneLoadedListener([nav, &world] { nav->Build(world); });
    world.AddModule(std::move(scenes));
}

// Returns false with the reason in error. The window comes first, so when it cannot be opened no
// data folder has been created and --fresh has deleted nothing. OpenStore creates the world that
// AddModules fills, and the component classes are registered before OpenFirstScenes loads objects
// that use them.
bool App::Start(std::string& error) {
    if (!options_.headless) {
        window_ = Window::Open(config_.windowTitle, options_.width, options_.height, error);
        if (!window_) return false;
        // Counted runs (captures, scripted checks) go as fast as the machine allows.
        if (options_.frames || !options_.scenario.empty()) window_->SetFramePacing(false);
        // Offscreen captures draw only the frames they keep: software GL is slow.
        captureOnly_ = window_->IsOffscreen() && (options_.frames || !options_.scenario.empty());
    }
    if (!OpenStore(error)) return false;
    RegisterEngineComponents();
    if (config_.registerComponents) config_.registerComponents();
    AddModules();
    if (captureOnly_) world_->Get<Renderer>()->SetDrawing(false);
    world_->Get<Renderer>()->SetKeepFrames(Counted());  // only counted runs take screenshots
    // Needs the saved settings from the store and the renderer from AddModules, so it cannot move
    // further up.
    ApplyQuality(QualityChoice());
    if (config_.onStarted) config_.onStarted(*world_);
    return OpenFirstScenes(error);
}

// True for --frames, even --frames 0, and for --scenario. A headless run with neither is not
// counted, though Seed and the scene manager's waiting treat it the same way.
bool App::Counted() const {
    return options_.frames.has_value() || !options_.scenario.empty();
}

/** --quality, else the saved setting; counted runs (captures, checks) draw at high unless told. */
std::string App::QualityChoice() const {
    if (!options_.quality.empty()) return options_.quality;
    if (Counted()) return QualityName(QualityLevel::High);
    return world_->Prefs().GetString(kRenderQualityKey, "auto");
}

/** A named level is kept; "auto" (or anything else) starts from the device and adapts. */
void App::ApplyQuality(const std::string& choice) {
    // Remembered as written, so that FollowQuality can tell a changed setting from the one already
    // applied.
    qualityChoice_ = choice;
    Renderer& renderer = *world_->Get<Renderer>();
    std::optional<QualityLevel> fixed = ParseQualityLevel(choice);
    QualityLevel level = fixed ? *fixed : InitialQualityFor(renderer.DeviceName());
    // An adapter left from an earlier "auto" would go on changing the level after a fixed one was
    // chosen. Counted runs get none, so their pictures do not depend on the speed of the machine.
    adapter_.reset();
    if (!fixed && window_ && !Counted()) adapter_ = std::make_unique<QualityAdapter>(level);
    renderer.SetQuality(level);
    if (window_)
        Log::Write(std::string("render quality: ") + QualityName(level) +
                   (fixed ? "" : " (auto on " + renderer.DeviceName() + ")"));
}

// Called after each windowed frame with the time at its end, the seconds spent working and the
// processor seconds used. It first picks up a changed setting, then lets the adapter judge the
// frame and passes a new level on to the renderer.
void App::FollowQuality(double now, double busy, double cpu) {
    // The increment stands first so that it happens on each call, whatever the other conditions
    // say. The setting is read at frames 30, 60, 90 and so on; a level given with --quality holds
    // for the whole run.
    if (++framesRun_ % kQualitySettingFrames == 0 && options_.quality.empty() && !Counted()) {
        std::string choice = world_->Prefs().GetString(kRenderQualityKey, "auto");
        if (choice != qualityChoice_) ApplyQuality(choice);
    }
    // Checked after the setting, because ApplyQuality may just have made or removed the adapter.
    if (!adapter_) return;
    QualityLevel before = adapter_->Level();
    adapter_->OnFrame(now, busy, cpu);
    if (adapter_->Level() == before) return;
    world_->Get<Renderer>()->SetQuality(adapter_->Level());
    Log::Write(std::string("render quality: ") + QualityName(adapter_->Level()) + " (frames " +
               (adapter_->Level() < before ? "missed 60 fps)" : "had room to spare)"));
}

// Loads build index 0, runs one frame of it, then loads the scene asked for by index or by name. A
// failure of either load stops the start-up.
bool App::OpenFirstScenes(std::string& error) {
    SceneManager& scenes = *world_->Get<SceneManager>();
    error = scenes.LoadSceneNow(0);
    startErrorLogged_ = !error.empty();
    if (!error.empty()) return false;
    RunUnseenFrame();  // the persistent components are created and started
    const std::string& target = options_.scene.empty() ? config_.firstScene : options_.scene;
    long index = 0;
    auto [end, ec] = std::from_chars(target.data(), target.data() + target.size(), index);
    // The text is an index when from_chars consumes all of it: "12" is one, "12a" is a name.
    // Digits too large for a long are also consumed in full but set ec, so they are reported as a
    // bad index and not looked up as a name.
    bool number = !target.empty() && end == target.data() + target.size();
    if (number && (ec != std::errc() || index < INT_MIN || index > INT_MAX)) {
        // This message has not been logged, and startErrorLogged_ is still false here, so Run
        // prints it.
        error = "scene " + target + ": no such build index";
        return false;
    }
    error = number ? scenes.LoadSceneNow(static_cast<int>(index)) : scenes.LoadSceneNow(target);
    // The scene manager has logged the fault already (the log echoes to stderr).
    startErrorLogged_ = !error.empty();
    return error.empty();
}

void App::RunUnseenFrame() {
    Renderer& renderer = *world_->Get<Renderer>();
    // The old state is put back instead of true, since a capture-only run has drawing switched off
    // already. lastFrameTime_ is not touched, so the first visible frame still takes the fixed
    // step.
    bool drawing = renderer.IsDrawing();
    renderer.SetDrawing(false);
    world_->Frame(kHeadlessFrame);
    renderer.SetDrawing(drawing);
}

void App::RunFrame() {
    World& world = *world_;
    double dt = kHeadlessFrame;
    double now = 0;
    if (window_) {
        now = Now();
        // Counted runs (captures, screenshot checks) step fixed frames, so that frame N shows
        // the same moment however fast the machine draws.
        if (!options_.frames)
            dt = lastFrameTime_ > 0 ? std::min(now - lastFrameTime_, 0.1) : kHeadlessFrame;
        lastFrameTime_ = now;
        if (auto* ui = world.Get<UiModule>()) {
            // Repeated on each frame so that the layout follows a window that changes size or
            // pixel ratio.
            ui->SetScreenSize(world.Get<Renderer>()->ScreenSize());
            ui->SetPixelRatio(window_->PixelRatio());
        }
    }
    world.Frame(dt);
    if (!window_) return;
    window_->Swap();
    double end = Now();
    double cpu = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    // Waiting for the frame rate is not work: a frame of 16 ms that waited 10 ms counts as 6 ms
    // busy.
    FollowQuality(end, end - now - window_->LastPaceWait(), cpu - lastCpuTime_);
    lastCpuTime_ = cpu;
}

// The runner steps the game through RunFrame, so scripted frames take the same path as played
// ones. RunLoop is not involved, so --frames does not limit a script's length. The runner's result
// becomes the exit code.
int App::RunScenario() {
    ScenarioRunner runner(*world_, [this] { RunFrame(); });
    AddEngineScenarioCommands(*world_, runner);
    if (config_.addScenarioCommands) config_.addScenarioCommands(*world_, runner);
    return runner.RunFile(options_.scenario);
}

void App::RunLoop() {
    long frames = 0;
    while (!world_->QuitRequested()) {
        if (options_.frames && frames >= *options_.frames) break;
        // With --frames 10 drawing comes on when 9 frames are done, just before the tenth. Reading
        // options_.frames is valid here: captureOnly_ needs --frames or a scenario, and Run sends
        // scenarios elsewhere.
        if (captureOnly_ && frames + 1 == *options_.frames)
            world_->Get<Renderer>()->SetDrawing(true);
        RunFrame();
        ++frames;
    }
}

// Returns 1 when the start-up or the screenshot fails, otherwise the result of the scenario or
// autopilot, or 0 after the plain loop. Without an autopilot function from the game, --autopilot
// falls through to that loop.
int App::Run() {
    std::string error;
    if (!Start(error)) {
        if (!startErrorLogged_) std::fprintf(stderr, "rollball: %s\n", error.c_str());
        return 1;
    }
    if (!options_.scenario.empty()) return RunScenario();
    if (options_.autopilot && config_.autopilot) {
        SceneManager& scenes = *world_->Get<SceneManager>();
        return config_.autopilot(
            *world_, [this] { RunFrame(); }, scenes.ActiveSceneIndex(), options_.hold,
            options_.autopilotKeys);
    }
    RunLoop();
    if (!options_.screenshot.empty()) {
        Renderer* renderer = world_->Get<Renderer>();
        if (!renderer || renderer->IsNull() || !renderer->SaveScreenshot(options_.screenshot)) {
            std::fprintf(stderr,
                         "rollball: cannot write the screenshot %s (it needs a window; try "
                         "SDL_VIDEODRIVER=offscreen without --headless)\n",
                         options_.screenshot.c_str());
            return 1;
        }
    }
    return 0;
}

// Bad arguments exit with 2, apart from the 1 of a failed run. The whole line is parsed before
// help is looked at, so --help beside an unknown option still gives the error.
int RunApp(int argc, char** argv, AppConfig config) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "rollball: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    App app(std::move(options), std::move(config));
    return app.Run();
}

}  // namespace rb
