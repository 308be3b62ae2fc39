#pragma once
#include "engine/core/Component.h"

namespace rb {
class AudioSource;
class ParticleEffect;
class PhysicsBody;
}  // namespace rb

/** On every ball: dies in a "RedArea" zone, brakes in the "WinArea" zone. */
class PlayerCollisions : public rb::Component {
  public:
    rb::Ref<rb::PhysicsBody> rb;
    /** True from the ball's death until the level controller brings it back; read by the followers.
     */
    static inline bool isDie = false;
    rb::Ref<rb::AudioSource> dieSound;
    rb::Ref<rb::AudioSource> winSounds;
    rb::Ref<rb::ParticleEffect> dieEffect;

    void Reflect(rb::Reflector& r) override;
    void OnTriggerEnter(rb::Collider& other) override;
    /** The death: effect, the ball deactivates itself, the flag goes up, the sound. */
    void PlayerDestroy();
};
