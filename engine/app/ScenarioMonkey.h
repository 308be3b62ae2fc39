#pragma once

namespace rb {

class ScenarioRunner;
class World;

/**
 * Adds the scenario command `monkey ACTIONS SEED [KEY...]`: that many random actions, as a
 * careless player would make them (taps on the controls in view and anywhere on the screen, keys
 * of the menus, the joystick, waits, ad readiness and ad results), checking after each one that
 * the integer store values KEY never go back and that no screen holds the player for long. The
 * same seed gives the same run.
 */
void AddMonkeyCommand(World& world, ScenarioRunner& runner);

}  // namespace rb
