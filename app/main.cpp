// The rollball executable: the engine's application with the game's components.
#include "engine/app/App.h"
#include "game/RegisterGame.h"
#include "game/autopilot/Autopilot.h"
#include "game/core/GameSettings.h"

int main(int argc, char** argv) {
    rb::AppConfig config;
    config.registerComponents = RegisterGameComponents;
    config.addScenarioCommands = AddGameScenarioCommands;
    config.autopilot = RunAutopilot;
    config.onStarted = settings::ApplySaved;
    return rb::RunApp(argc, argv, std::move(config));
}
