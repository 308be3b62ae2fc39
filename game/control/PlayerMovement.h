#pragma once
#include "engine/core/Component.h"

namespace rb {
class PhysicsBody;
}

/** Keyboard play: pushes the ball with forces along the world axes while "w", "s", "d", "a" are
 * held. */
class PlayerMovement : public rb::Component {
  public:
    rb::Ref<rb::PhysicsBody> rb;
    float forwardForce = 30;
    float dirForce = 30;

    void Reflect(rb::Reflector& r) override;
    void OnFrame() override;
};
