#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/level/BallRoster.h"

namespace level {

/**
 * Base of the components that keep their object on the ball in use. Each lists `player` and
 * `player_index` in its own Reflect and moves its object in its own physics step.
 */
class BallFollower : public rb::Component {
  public:
    /** The level's balls in ball order; the followed one is player[player_index]. */
    Balls player;
    /** Read from "PLAYER_INDEX" once, when created. */
    int32_t player_index = 0;

    /** Reads player_index. */
    void OnCreate() override;

  protected:
    BallRoster Roster() const { return {player, player_index}; }
};

}  // namespace level
