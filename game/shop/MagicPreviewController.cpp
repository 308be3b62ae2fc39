/*
 * Gives a preview scene its way back, a fade by scene name to the magic shop.
 */
#include "game/shop/MagicPreviewController.h"

#include "game/menus/MenuNavigation.h"

void MagicPreviewController::Reflect(rb::Reflector& r) {
    r.Operation("BackToMagicShopping", &MagicPreviewController::BackToMagicShopping);
}

void MagicPreviewController::BackToMagicShopping() {
    FadeToScene("MagicShopping");
}
