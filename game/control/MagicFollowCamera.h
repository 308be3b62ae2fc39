#pragma once
#include "engine/core/Component.h"

/** The camera of the magic preview scenes: the previewed ball plus an offset, dead or alive. */
class MagicFollowCamera : public rb::Component {
  public:
    rb::Ref<rb::SceneObject> player;
    rb::Vec3 ofsset{0, 1.5f, -2};

    void Reflect(rb::Reflector& r) override;
    void OnPhysicsStep() override;
};
