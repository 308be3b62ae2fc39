/*
 * Declares a stateless component whose operations load a scene or request the quit.
 */
#pragma once
#include "engine/core/Component.h"

/** The main menu's buttons. */
class MainMenuController : public rb::Component {
  public:
    void Reflect(rb::Reflector& r) override;
    void StartGame();
    void ChoosePlayer();
    void Settings();
    void QuitGame();
};
