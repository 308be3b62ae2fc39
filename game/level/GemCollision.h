#pragma once
#include "engine/core/Component.h"

namespace rb {
class AudioSource;
class ParticleEffect;
}  // namespace rb

/** A gem: any body touching it plays its sound, shows the door effect and destroys the gem. */
class GemCollision : public rb::Component {
  public:
    rb::Ref<rb::AudioSource> gemSounds;
    rb::Ref<rb::ParticleEffect> openDoorFX;

    void Reflect(rb::Reflector& r) override;
    void OnTriggerEnter(rb::Collider& other) override;
};
