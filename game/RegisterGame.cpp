/*
 * Gathers the registration functions of the game's folders behind one call and forwards scenario
 * commands to the scene flow code.
 */
#include "game/RegisterGame.h"

#include "game/core/SceneFlowCommands.h"

// Declared here without a header, so each name and parameter list must match its definition
// elsewhere, or the link fails.
void RegisterGameCoreComponents();
void RegisterGameAdsComponents();
void RegisterGameMenuComponents();
void RegisterGameLevelComponents();
void RegisterGameControlComponents();
void RegisterGameElementsComponents();
void RegisterGameAutopilotComponents();
void RegisterGameShopComponents();

void RegisterGameComponents() {
    RegisterGameCoreComponents();
    RegisterGameAdsComponents();
    RegisterGameMenuComponents();
    RegisterGameLevelComponents();
    RegisterGameControlComponents();
    RegisterGameElementsComponents();
    RegisterGameAutopilotComponents();
    RegisterGameShopComponents();
}

void AddGameScenarioCommands(rb::World& world, rb::ScenarioRunner& runner) {
    AddSceneFlowScenarioCommands(world, runner);
}
