// Scenario scripts as anyone may write them: any bytes run as a script against the whole game,
// headless, which answers with a pass, a failed line or a syntax error, never a crash. The game
// is built once; each script may run at most a few seconds of frames.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/ads/ScriptedAdService.h"
#include "engine/anim/AnimModule.h"
#include "engine/app/ScenarioCommands.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiModule.h"
#include "fuzz/FuzzSetup.h"

namespace {

constexpr long kFramesPerScript = 300;

/** The game as the headless executable builds it, started on the main menu. */
struct Game {
    rb::World world;
    long framesLeft = 0;
    rb::ScenarioRunner runner{world, [this] {
                                  if (framesLeft-- > 0) world.Frame(1.0 / 60);
                              }};

    Game() {
        std::freopen("/dev/null", "w", stdout);  // the runner's verdicts
        fuzz::RegisterComponentsQuietly();
        world.AddModule(std::make_unique<rb::InputModule>(false));
        std::string error;
        std::unique_ptr<rb::Renderer> renderer = rb::Renderer::Create(nullptr, error);
        auto ui = std::make_unique<rb::UiModule>();
        ui->SetSink(renderer.get());
        ui->SetScreenSize(renderer->ScreenSize());
        world.AddModule(std::make_unique<rb::PhysicsWorld>());
        world.AddModule(std::make_unique<rb::NavWorld>());
        world.AddModule(std::make_unique<rb::AnimModule>());
        world.AddModule(
            std::make_unique<rb::AudioModule>(std::make_unique<rb::NullAudioBackend>()));
        world.AddModule(std::make_unique<rb::ScriptedAdService>());
        world.AddModule(std::make_unique<rb::RecordingPlatform>());
        world.AddModule(std::move(ui));
        world.AddModule(std::move(renderer));
        auto scenes = std::make_unique<rb::SceneManager>(world);
        scenes->SetWaitForWorkers(true);
        rb::SceneManager& manager = *scenes;
        world.AddModule(std::move(scenes));
        rb::AddEngineScenarioCommands(world, runner);
        AddGameScenarioCommands(world, runner);
        manager.LoadSceneNow(0);
        world.Frame(1.0 / 60);
        manager.LoadSceneNow("MainMenu");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    game.framesLeft = kFramesPerScript;
    game.world.CancelQuit();
    game.runner.RunText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    // One more frame finishes what the script left loading on a worker thread, so that each
    // input ends with no thread of its own still at work.
    game.world.Frame(1.0 / 60);
    return 0;
}
