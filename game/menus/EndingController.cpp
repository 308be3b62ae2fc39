/*
 * Fills the ending screen once, on creation, from the stored ball, trail and coins. Each stored
 * value first passes through a static function that turns out-of-range input into something
 * showable, and only then reaches the scene objects. The two buttons just navigate.
 */
#include "game/menus/EndingController.h"

#include "engine/core/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/level/BallRoster.h"
#include "game/level/SceneRefs.h"
#include "game/menus/MenuNavigation.h"

namespace {
constexpr int32_t kTrails = 3;
}

void EndingController::Reflect(rb::Reflector& r) {
    r.Field("balls", balls);
    r.Field("trails", trails);
    r.Field("coinsText", coinsText);
    r.Operation("BackToMenu", &EndingController::BackToMenu);
    r.Operation("ChooseLevels", &EndingController::ChooseLevels);
}

void EndingController::OnCreate() {
    ShowBall(ShownBall(level::BallRoster::StoredIndex(Prefs())));
    ShowTrail(ShownTrail(Prefs().GetInt(keys::MagicIndex, 0)));
    if (coinsText) coinsText->SetText(CoinsCaption(Prefs().GetInt(keys::Coins, 0)));
}

void EndingController::BackToMenu() {
    FadeToScene("MainMenu");
}

void EndingController::ChooseLevels() {
    // The same build index as MainMenuController::StartGame.
    LoadByLevelLoader(1);
}

int32_t EndingController::ShownBall(int32_t stored) {
    return stored >= 0 && stored < level::BallRoster::kBalls ? stored : 0;
}

// Trails count from 1, so 0 is free to mean none; a stored 4 or -1 also gives 0.
int32_t EndingController::ShownTrail(int32_t stored) {
    return stored >= 1 && stored <= kTrails ? stored : 0;
}

// Clamps before choosing the word: -5 gives "0 coins", 1 gives "1 coin".
std::string EndingController::CoinsCaption(int32_t stored) {
    int32_t coins = stored < 0 ? 0 : stored;
    return std::to_string(coins) + (coins == 1 ? " coin" : " coins");
}

void EndingController::ShowBall(int32_t index) {
    level::BallRoster(balls, index).ActivateOnlyActive();
}

void EndingController::ShowTrail(int32_t trail) {
    // Element i holds trail i + 1: trail 2 turns on element 1 only, and 0 matches no element.
    for (size_t i = 0; i < trails.size(); ++i)
        level::SetActive(trails[i], static_cast<int32_t>(i) + 1 == trail);
}
