#pragma once
#include "engine/core/Component.h"

/** The shopping menu: the player shop, the magic shop and back; shows the banner. */
class ShoppingMenuController : public rb::Component {
  public:
    void Reflect(rb::Reflector& r) override;
    void OnStart() override;
    void ChoosePlayer();
    void ChooseMagic();
    void BackToMenu();
};
