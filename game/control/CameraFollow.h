#pragma once
#include "game/level/BallFollower.h"

/** The level camera: sits at the ball in use plus an offset every physics step, and holds still
 * while it is dead. */
class CameraFollow : public level::BallFollower {
  public:
    /** World-space offset from the ball: above and behind it along z. */
    rb::Vec3 ofsset{0, 1.5f, -2};

    void Reflect(rb::Reflector& r) override;
    /** Moves the object onto the ball in use. */
    void OnPhysicsStep() override;
};
