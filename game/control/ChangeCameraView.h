#pragma once
#include "engine/core/Component.h"

/** A zone that moves the level camera closer to the ball, once, when the ball reaches it. */
class ChangeCameraView : public rb::Component {
  public:
    static constexpr rb::Vec3 kCloserOffset{0, 0.41f, -0.69f};

    void Reflect(rb::Reflector& r) override;
    void OnTriggerEnter(rb::Collider& other) override;
};
