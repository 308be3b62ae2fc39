#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/level/BallRoster.h"

/**
 * A chaser: its navigation agent walks it towards the ball in use, every frame, whether the
 * ball is up or down (so it heads for where the ball died, then for where it comes back).
 */
class EnemyFollowPlayer : public rb::Component {
  public:
    /** The level's balls in ball order. */
    level::Balls target;
    int32_t player_index = 0;

    void Reflect(rb::Reflector& r) override;
    /** Reads the ball in use. */
    void OnCreate() override;
    /** Sets the agent's destination to the ball's position. */
    void OnFrame() override;
};
