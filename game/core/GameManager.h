#pragma once
#include "engine/core/Component.h"

/** Persistent: logs the saved coin total when created and runs the first-run rule. */
class GameManager : public rb::Component {
  public:
    static inline rb::Ref<GameManager> Instance;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void OnStart() override;
};
