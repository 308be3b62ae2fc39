// Start-up of the game: a cold start of the headless executable to the first frame of the main
// menu, and loading the menu scenes in a running world.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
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
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiModule.h"
#include "game/RegisterGame.h"

extern char** environ;

namespace {

int RunProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/** The process from exec to exit after its first frame at the main menu (one frame, then quit). */
void BM_ColdStartToMainMenu(benchmark::State& state) {
    std::string exe = std::string(ROLLBALL_BINARY_DIR) + "/rollball";
    std::string data = (std::filesystem::temp_directory_path() / "rollball-bench-start").string();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        if (RunProcess({exe, "--headless", "--data-dir", data, "--frames", "1"}) != 0) {
            state.SkipWithError("rollball did not start");
            break;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

/** Loading a menu scene (parse and build) into a world with every module. */
void BM_LoadMenuScene(benchmark::State& state, const char* scene) {
    static bool registered = false;
    if (!registered) {
        rb::RegisterEngineComponents();
        RegisterGameComponents();
        registered = true;
    }
    rb::Log::SetEcho(false);
    rb::World world;
    world.AddModule(std::make_unique<rb::InputModule>());
    world.AddModule(std::make_unique<rb::PhysicsWorld>());
    world.AddModule(std::make_unique<rb::AnimModule>());
    world.AddModule(std::make_unique<rb::AudioModule>(std::make_unique<rb::NullAudioBackend>()));
    world.AddModule(std::make_unique<rb::ScriptedAdService>());
    world.AddModule(std::make_unique<rb::RecordingPlatform>());
    world.AddModule(std::make_unique<rb::UiModule>());
    world.AddModule(rb::Renderer::CreateNull());
    world.AddModule(std::make_unique<rb::SceneManager>(world));
    auto& scenes = *world.Get<rb::SceneManager>();
    if (!scenes.LoadSceneNow(0).empty()) {
        state.SkipWithError("no start-up scene");
        return;
    }
    world.Frame(1.0 / 60);
    for (auto _ : state) {
        std::string name = scene;
        std::string error = name.find_first_not_of("0123456789") == std::string::npos
                                ? scenes.LoadSceneNow(std::stoi(name))
                                : scenes.LoadSceneNow(name);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    rb::Log::SetEcho(true);
}
BENCHMARK_CAPTURE(BM_LoadMenuScene, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, LevelSelection, "1")->Unit(benchmark::kMillisecond);

}  // namespace
