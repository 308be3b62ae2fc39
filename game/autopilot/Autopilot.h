#pragma once
#include <functional>

namespace rb {
class World;
}

/**
 * Plays the loaded level at build index sceneIndex along its AutopilotRoute, through the
 * on-screen joystick alone, and prints one line: time, deaths and coins. The steering reads
 * only the route; deaths, coins and the finish are watched from the outside. Returns 0 when
 * the level was finished (the next build index became active), 1 otherwise.
 */
int RunAutopilot(rb::World& world, const std::function<void()>& runFrame, int sceneIndex);
