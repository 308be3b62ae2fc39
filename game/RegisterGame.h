#pragma once

namespace rb {
class ScenarioRunner;
class World;
}  // namespace rb

/** Registers every component class of the game, folder by folder. */
void RegisterGameComponents();

/** Adds the game's own scenario commands (scene flow). */
void AddGameScenarioCommands(rb::World& world, rb::ScenarioRunner& runner);
