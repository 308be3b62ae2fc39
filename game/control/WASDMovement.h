#pragma once
#include "engine/core/Component.h"

/** Keyboard sliding of an object's position under "w", "s", "d", "a", with no physics at all. */
class WASDMovement : public rb::Component {
  public:
    /** World units per second. */
    float speed = 20;

    void Reflect(rb::Reflector& r) override;
    void OnFrame() override;
};
