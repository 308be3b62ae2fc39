#pragma once

namespace rb {
class ScenarioRunner;
class World;
}  // namespace rb

/**
 * Scenario commands for the scene flow: "fade index N" and "fade name NAME" start the scene
 * fader's transitions, "loader load N" the level loader's, as the game's own callers do.
 */
void AddSceneFlowScenarioCommands(rb::World& world, rb::ScenarioRunner& runner);
