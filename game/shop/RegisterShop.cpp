/*
 * Enters the shop's component classes in the global registry, each under a string equal to its
 * class name.
 */
#include "engine/core/Component.h"
#include "game/shop/MagicController.h"
#include "game/shop/MagicPreviewController.h"
#include "game/shop/MagicPreviewScenes.h"
#include "game/shop/NoAdNotice.h"

void RegisterGameShopComponents() {
    auto& r = rb::Registry::Global();
    r.Register<MagicController>("MagicController");
    r.Register<MagicPreviewScenes>("MagicPreviewScenes");
    r.Register<MagicPreviewController>("MagicPreviewController");
    r.Register<NoAdNotice>("NoAdNotice");
}
