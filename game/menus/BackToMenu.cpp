/*
 * Prepares ads and takes the banner down when its screen opens, then fades to the main menu on
 * request.
 */
#include "game/menus/BackToMenu.h"

#include "engine/ads/AdService.h"
#include "game/ads/AdsManager.h"
#include "game/menus/MenuNavigation.h"

void BackToMenu::Reflect(rb::Reflector& r) {
    r.Operation("BackMenu", &BackToMenu::BackMenu);
}

void BackToMenu::OnCreate() {
    // Initialization comes first because the next line already uses the ad service.
    EnsureAdsInitialized(*this);
    Ads(*this).DestroyBanner();
}

void BackToMenu::BackMenu() {
    FadeToScene("MainMenu");
}
