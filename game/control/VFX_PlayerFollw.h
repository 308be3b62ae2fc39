#pragma once
#include "game/level/BallFollower.h"

/** A trail that follows the ball in use while it lives and shares its parent (a carrying platform).
 */
class VFX_PlayerFollw : public level::BallFollower {
  public:
    void Reflect(rb::Reflector& r) override;
    /** Moves the object onto the ball in use. */
    void OnPhysicsStep() override;
};
