#include "game/menus/RemoveADS.h"

#include "engine/core/Platform.h"
#include "engine/core/World.h"

// ROLLBALL_STORE_PAGE_URL is a build setting (CMake cache variable of the same name).

const char* RemoveADS::StorePageAddress() {
    return ROLLBALL_STORE_PAGE_URL;
}

void RemoveADS::Reflect(rb::Reflector& r) {
    r.Field("URL", URL);
    r.Operation("Open", &RemoveADS::Open);
}

void RemoveADS::OnCreate() {
    URL = StorePageAddress();
}

void RemoveADS::Open() {
    GetWorld().Get<rb::Platform>()->OpenUrl(URL);
}
