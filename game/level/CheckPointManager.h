#pragma once
#include "engine/core/Component.h"

/** One per level scene: the last checkpoint reached, where the ball comes back after a death. */
class CheckPointManager : public rb::Component {
  public:
    /** Empty until a checkpoint below this object is reached; only its position is used. */
    rb::Ref<rb::SceneObject> CurrentCheckPoint;

    void Reflect(rb::Reflector& r) override;
};
