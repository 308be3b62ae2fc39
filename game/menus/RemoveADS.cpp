#include "game/menus/RemoveADS.h"

#include "engine/core/Platform.h"
#include "engine/core/World.h"

#ifndef ROLLBALL_STORE_PAGE_URL
#define ROLLBALL_STORE_PAGE_URL "https://play.google.com/store/apps/details?id=com.rollball.noads"
#endif

const char* RemoveADS::StorePageAddress() { return ROLLBALL_STORE_PAGE_URL; }

void RemoveADS::Reflect(rb::Reflector& r) {
    r.Field("URL", URL);
    r.Operation("Open", &RemoveADS::Open);
}

void RemoveADS::OnCreate() { URL = StorePageAddress(); }

void RemoveADS::Open() { GetWorld().Get<rb::Platform>()->OpenUrl(URL); }
