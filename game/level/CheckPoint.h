#pragma once
#include "engine/core/Component.h"

namespace rb {
class AudioSource;
}

/** A checkpoint trigger: any body entering it makes it the respawn point, once per scene load. */
class CheckPoint : public rb::Component {
  public:
    rb::Ref<rb::AudioSource> checkPointSound;
    rb::Ref<rb::SceneObject> checkPointFx;

    void Reflect(rb::Reflector& r) override;
    void OnTriggerEnter(rb::Collider& other) override;
};
