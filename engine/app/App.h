#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Options.h"

namespace rb {

class QualityAdapter;
class ScenarioRunner;
class Window;
class World;

/** What the game gives the application. */
struct AppConfig {
    /** Registers the game's component classes. */
    std::function<void()> registerComponents;
    /** Adds the game's scenario commands and autopilot (optional). */
    std::function<void(World&, ScenarioRunner&)> addScenarioCommands;
    /** Called once the store and the modules are there, before the first scene (saved settings). */
    std::function<void(World&)> onStarted;
    /** Plays the scene given with --autopilot (holding the joystick when given --hold, by the
     * arrow keys with --autopilot-keys); returns the exit code. */
    std::function<int(World&, const std::function<void()>& runFrame, int sceneIndex,
                      std::optional<std::pair<float, float>> hold, bool keys)>
        autopilot;
    /** The scene opened by name after the start-up scene (build index 0). */
    std::string firstScene = "MainMenu";
    std::string windowTitle = "rollball";
};

/**
 * The application: sets up the data folder, the store, the world and its modules from the
 * options, opens the start-up scene and runs frames until asked to stop.
 */
class App {
  public:
    App(Options options, AppConfig config);
    ~App();

    /** Runs to the end; returns the process exit code. */
    int Run();

    /** One frame: 1/60 s headless, the real time since the last frame otherwise. */
    void RunFrame();
    /** The same without presenting it (the start-up scene's frame, which nobody sees). */
    void RunUnseenFrame();
    World& GetWorld() { return *world_; }

  private:
    bool Start(std::string& error);
    bool OpenStore(std::string& error);
    /** The random source's seed: --seed, else fixed for counted runs, else the clock. */
    uint64_t Seed() const;
    void AddModules();
    bool OpenFirstScenes(std::string& error);
    int RunScenario();
    void RunLoop();
    bool Counted() const;
    std::string QualityChoice() const;
    void ApplyQuality(const std::string& choice);
    void FollowQuality(double now, double busy, double cpu);

    Options options_;
    AppConfig config_;
    std::string dataDir_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<World> world_;
    double lastFrameTime_ = 0;
    bool captureOnly_ = false;
    bool startErrorLogged_ = false;  // the failed start-up was logged, so it is not printed again
    std::unique_ptr<QualityAdapter> adapter_;
    std::string qualityChoice_;
    long framesRun_ = 0;
    double lastCpuTime_ = 0;
};

/** Parses the arguments and runs the application. */
int RunApp(int argc, char** argv, AppConfig config);

}  // namespace rb
