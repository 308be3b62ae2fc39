#pragma once
#include "engine/core/Component.h"

/** A back-to-main-menu button; removes the banner when its screen is created. */
class BackToMenu : public rb::Component {
  public:
    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void BackMenu();
};
