#pragma once
#include "engine/core/Component.h"

namespace rb {

class ParticleEffect;

/**
 * Plays a particle effect where a watched object was, at the moment it is deactivated or
 * destroyed: the pop of a pickup, which must outlive the pickup that switches itself off. The
 * effect sits on this object, outside the watched one.
 */
class PlayWhenDeactivated : public Component {
  public:
    Ref<SceneObject> watched;
    Ref<ParticleEffect> effect;

    void Reflect(Reflector& r) override;
    void OnStart() override;
    void OnFrame() override;

  private:
    bool wasActive_ = false;
    Vec3 lastPosition_{0, 0, 0};
};

}  // namespace rb
