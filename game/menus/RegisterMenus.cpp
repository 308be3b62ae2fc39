/*
 * Fills the global component registry with the menu components, pairing each class with a string
 * name. The function has to be called before anything looks these names up.
 */
#include "engine/core/Component.h"
#include "game/menus/BackToMenu.h"
#include "game/menus/ChooseLevels.h"
#include "game/menus/ControllController.h"
#include "game/menus/EndingController.h"
#include "game/menus/LevelGridRecords.h"
#include "game/menus/LockedCell.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/QuitConfirm.h"
#include "game/menus/RemoveADS.h"
#include "game/menus/SavedControlDisplay.h"
#include "game/menus/SettingsOptions.h"
#include "game/menus/ShoppingMenuController.h"

// A new menu component needs its header above and a line here. The string is independent of the
// class name, so a renamed class can keep its registered name.
void RegisterGameMenuComponents() {
    auto& r = rb::Registry::Global();
    r.Register<MainMenuController>("MainMenuController");
    r.Register<ShoppingMenuController>("ShoppingMenuController");
    r.Register<ControllController>("ControllController");
    r.Register<BackToMenu>("BackToMenu");
    r.Register<RemoveADS>("RemoveADS");
    r.Register<ChooseLevels>("ChooseLevels");
    r.Register<SavedControlDisplay>("SavedControlDisplay");
    r.Register<SettingsOptions>("SettingsOptions");
    r.Register<LevelGridRecords>("LevelGridRecords");
    r.Register<LockedCell>("LockedCell");
    r.Register<QuitConfirm>("QuitConfirm");
    r.Register<EndingController>("EndingController");
}
