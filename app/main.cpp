// The rollball executable: the engine's application with the game's components.
#include "engine/app/App.h"
#include "game/RegisterGame.h"
#include "game/autopilot/Autopilot.h"

int main(int argc, char** argv) {
    rb::AppConfig config;
    config.registerComponents = RegisterGameComponents;
    config.addScenarioCommands = AddGameScenarioCommands;
    config.autopilot = RunAutopilot;
    return rb::RunApp(argc, argv, std::move(config));
}
