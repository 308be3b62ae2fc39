/*
 * Stores the chosen steering side, then fades to the main menu.
 */
#include "game/menus/ControllController.h"

#include "engine/core/PrefStore.h"
#include "game/core/PrefKeys.h"
#include "game/menus/MenuNavigation.h"

void ControllController::Reflect(rb::Reflector& r) {
    r.Operation("RightControl", &ControllController::RightControl);
    r.Operation("LeftControl", &ControllController::LeftControl);
}

void ControllController::RightControl() {
    // Readers compare this text exactly, as SavedControlDisplay does with "Left", so spelling and
    // case matter.
    Prefs().SetString(keys::Control, "Right");
    FadeToScene("MainMenu");
}

void ControllController::LeftControl() {
    Prefs().SetString(keys::Control, "Left");
    FadeToScene("MainMenu");
}
