#include "game/menus/ShoppingMenuController.h"

#include "game/ads/AdsManager.h"
#include "game/menus/MenuNavigation.h"

void ShoppingMenuController::Reflect(rb::Reflector& r) {
    r.Operation("ChoosePlayer", &ShoppingMenuController::ChoosePlayer);
    r.Operation("ChooseMagic", &ShoppingMenuController::ChooseMagic);
    r.Operation("BackToMenu", &ShoppingMenuController::BackToMenu);
}

void ShoppingMenuController::OnStart() {
    AdsManager::Instance->ShowBannerAd();
}

void ShoppingMenuController::ChoosePlayer() {
    LoadByLevelLoader(*this, 2);
}

void ShoppingMenuController::ChooseMagic() {
    LoadByLevelLoader(*this, 64);
}

void ShoppingMenuController::BackToMenu() {
    FadeToScene("MainMenu");
}
