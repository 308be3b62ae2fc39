#pragma once
#include "game/level/BallFollower.h"

/** A trail that follows the ball in use, dead or alive. */
class VfxFollowPlayer : public level::BallFollower {
  public:
    void Reflect(rb::Reflector& r) override;
    /** Moves the object onto the ball in use. */
    void OnPhysicsStep() override;
};
