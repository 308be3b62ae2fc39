#pragma once
#include "game/level/BallFollower.h"

/** Stays on the ball in use while it lives, and at the place of its death until it comes back. */
class DieFollowPlayer : public level::BallFollower {
  public:
    void Reflect(rb::Reflector& r) override;
    /** Moves the object onto the ball in use. */
    void OnPhysicsStep() override;
};
