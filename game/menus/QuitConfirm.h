#pragma once
#include "engine/core/Component.h"

/** The main menu's quit: asks first; the dialog's quit button calls MainMenuController.QuitGame. */
class QuitConfirm : public rb::Component {
  public:
    /** The "Quit rollball?" dialog, inactive until asked. */
    rb::Ref<rb::SceneObject> dialog;

    void Reflect(rb::Reflector& r) override;
    void Ask();
    void Stay();
};
