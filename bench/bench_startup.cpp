// Start-up of the game: a cold start of the headless executable to the first frame of the main
// menu, and loading the menu scenes in a running world.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessGame.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the child the
// current environment, including the audio driver set below.
extern char** environ;

namespace {

// Runs a program and waits for it. args must start with the path of the executable, which is not
// searched for in PATH. The result is the exit code, or -1 if the process could not be started or
// did not exit normally.
int RunProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change until the spawn; the list has
    // to end with a null pointer.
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
    // Set before the first spawn so that each child inherits it and SDL opens no real sound
    // device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        // All passes share one data folder, removed only after the loop, so later passes start
        // with whatever earlier ones left there.
        if (RunProcess({exe, "--headless", "--data-dir", data, "--frames", "1"}) != 0) {
            state.SkipWithError("rollball did not start");
            break;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

/** Loading a menu scene (parse and build) into the headless game's world, past its start-up. */
void BM_LoadMenuScene(benchmark::State& state, const char* scene) {
    bench::HeadlessGame game;
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    auto& scenes = *game.scenes;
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
}
BENCHMARK_CAPTURE(BM_LoadMenuScene, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, LevelSelection, "1")->Unit(benchmark::kMillisecond);

}  // namespace
