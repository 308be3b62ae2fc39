#pragma once

namespace rb {

class ScenarioRunner;
class World;

/**
 * The scenario commands that reach engine modules: loading scenes, buttons, taps, the
 * joystick, keys, teleports and velocities, and the scripted ad service.
 */
void AddEngineScenarioCommands(World& world, ScenarioRunner& runner);

}  // namespace rb
