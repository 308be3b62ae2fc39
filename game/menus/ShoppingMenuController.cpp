/*
 * Shows the banner at start and leads on to the two shops or back to the main menu. Going forward
 * uses build indices through the level loader, going back uses a scene name through the fader.
 */
#include "game/menus/ShoppingMenuController.h"

#include "game/ads/AdsManager.h"
#include "game/core/Singleton.h"
#include "game/menus/MenuNavigation.h"

void ShoppingMenuController::Reflect(rb::Reflector& r) {
    r.Operation("ChoosePlayer", &ShoppingMenuController::ChoosePlayer);
    r.Operation("ChooseMagic", &ShoppingMenuController::ChooseMagic);
    r.Operation("BackToMenu", &ShoppingMenuController::BackToMenu);
}

void ShoppingMenuController::OnStart() {
    // Without a persistent ads manager the menu simply works with no banner.
    if (auto* ads = Persistent<AdsManager>()) ads->ShowBannerAd();
}

void ShoppingMenuController::ChoosePlayer() {
    LoadByLevelLoader(2);
}

void ShoppingMenuController::ChooseMagic() {
    LoadByLevelLoader(64);
}

void ShoppingMenuController::BackToMenu() {
    FadeToScene("MainMenu");
}
