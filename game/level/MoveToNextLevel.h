#pragma once
#include <cstdint>

#include "engine/core/Component.h"

/** The finish trigger: a ball entering it fades into the next build index and unlocks it. */
class MoveToNextLevel : public rb::Component {
  public:
    /** Build index of the scene after this one, set before the first frame. */
    int32_t nextSenceLoad = 0;

    void Reflect(rb::Reflector& r) override;
    void OnStart() override;
    void OnTriggerEnter(rb::Collider& other) override;
};
