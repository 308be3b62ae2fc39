#pragma once
#include "engine/core/Component.h"

/** The settings screen: puts the steering controls on the right or the left. */
class ControllController : public rb::Component {
  public:
    void Reflect(rb::Reflector& r) override;
    void RightControl();
    void LeftControl();
};
