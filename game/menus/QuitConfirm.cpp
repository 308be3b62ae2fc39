/*
 * Opens and closes the quit dialog by switching its object on and off; without a dialog, neither
 * does anything.
 */
#include "game/menus/QuitConfirm.h"

#include "game/level/SceneRefs.h"

void QuitConfirm::Reflect(rb::Reflector& r) {
    r.Field("dialog", dialog);
    r.Operation("Ask", &QuitConfirm::Ask);
    r.Operation("Stay", &QuitConfirm::Stay);
}

void QuitConfirm::Ask() {
    level::SetActive(dialog, true);
}

void QuitConfirm::Stay() {
    level::SetActive(dialog, false);
}
