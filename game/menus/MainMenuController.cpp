/*
 * Sends each main menu button to a fixed build index, or asks the world to quit. The indices are
 * positions in the build's scene list, so reordering scenes means updating them here. The level
 * buttons use 3 to 49.
 */
#include "game/menus/MainMenuController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/menus/MenuNavigation.h"

void MainMenuController::Reflect(rb::Reflector& r) {
    r.Operation("StartGame", &MainMenuController::StartGame);
    r.Operation("ChoosePlayer", &MainMenuController::ChoosePlayer);
    r.Operation("Settings", &MainMenuController::Settings);
    r.Operation("QuitGame", &MainMenuController::QuitGame);
}

void MainMenuController::StartGame() {
    LoadByLevelLoader(1);
}

void MainMenuController::ChoosePlayer() {
    LoadByLevelLoader(63);
}

void MainMenuController::Settings() {
    LoadByLevelLoader(78);
}

void MainMenuController::QuitGame() {
    GetWorld().RequestQuit();
    rb::Log::Write("Quit Game :( ");
}
