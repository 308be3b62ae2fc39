#pragma once
#include <functional>
#include <optional>
#include <utility>

namespace rb {
class World;
}

/**
 * Plays the loaded level at build index sceneIndex along its AutopilotRoute, through the
 * on-screen joystick alone, and prints one line: time, deaths and coins. The steering reads the
 * route, the ball's position and the watched objects (closed loop); deaths, coins and the finish
 * are watched from the outside. Returns 0 when the level was finished (the next build index
 * became active) without a death and with every coin of the racing line, 1 otherwise. With hold,
 * the joystick is held at (h, v) for 120 s instead, and 0 means that this did not finish the level.
 * With keys, the route is steered by holding the arrow keys (as a player would) instead.
 */
int RunAutopilot(rb::World& world, const std::function<void()>& runFrame, int sceneIndex,
                 std::optional<std::pair<float, float>> hold, bool keys);
