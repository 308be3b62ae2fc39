/*
 * Enters AdsManager in the global component registry under its name.
 */
#include "engine/core/Component.h"
#include "game/ads/AdsManager.h"

void RegisterGameAdsComponents() {
    rb::Registry::Global().Register<AdsManager>("AdsManager");
}
